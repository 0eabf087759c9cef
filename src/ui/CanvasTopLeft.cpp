/*
 * Shows the player's level and experience from the values that ValueSystem reports. The level text
 * and the bar's value change at once, while the bar's new maximum and the level animation wait for
 * Delay. Start and OnDestroy pair the registrations.
 */
#include "ui/CanvasTopLeft.h"

#include <string>

#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "data/ExpTable.h"
#include "economy/ValueSystem.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/ui/Slider.h"
#include "ui/DpiPlacement.h"

namespace dino {

void CanvasTopLeft::Start() {
    DpiSystem::Instance().Register(this);
    ValueSystem& values = ValueSystem::Instance();
    values.RegisterLevel(this);
    values.RegisterExp(this);
    values.RegisterShowExp(this);
}

void CanvasTopLeft::OnDestroy() {
    // The timers' callbacks capture this, so both are stopped before the object goes.
    maxExpTimer_.Dispose();
    loopTimer_.Dispose();
    DpiSystem::UnRegisterIfAlive(this);
    if (ValueSystem::HasInstance()) {
        ValueSystem& values = ValueSystem::Instance();
        values.UnRegisterLevel(this);
        values.UnRegisterExp(this);
        values.UnRegisterShowExp(this);
    }
}

void CanvasTopLeft::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformLevel, v.ImageLevelY);
    SetAnchoredY(RectTransformExp, v.SliderExpY);
}

void CanvasTopLeft::OnLevelChange(int level) {
    if (TextLevel) TextLevel->SetText(std::to_string(level));
    SetMaxExp(level);
}

void CanvasTopLeft::SetMaxExp(int level) {
    if (!expTable_) expTable_ = ResourceStation::Instance().LoadJson<ExpTable>();
    if (!expTable_) return;
    // Dropping the waiting timer lets the last level win: going from 3 to 4 within Delay sets the
    // maximum of level 4 once, and that of level 3 is never set.
    maxExpTimer_.Dispose();
    maxExpTimer_ = Common::Timer(Delay, [this, level] {
        if (SliderExp)
            SliderExp->SetMaxValue(static_cast<float>(expTable_->Exp(std::to_string(level))));
    });
}

void CanvasTopLeft::OnExpChange(int) {
    // Restarts the wait, so several gains in quick succession play the animation once, Delay after
    // the last.
    loopTimer_.Dispose();
    loopTimer_ = Common::Timer(Delay, [this] {
        if (AnimatorLevel) AnimatorLevel->Play("LV_Loop");
    });
}

void CanvasTopLeft::OnShowExpChange(float showExp) {
    if (SliderExp) SliderExp->SetValue(showExp);
}

}  // namespace dino
