/*
 * Shows the state of the speed-up boost and starts it after an ad. The cooldown reports through
 * two callbacks, one for start and end and one for the time left; each passes on only the SpeedUp
 * type to the method that updates the screen.
 */
#include "ui/CanvasBottomLeft.h"

#include "actions/GameActions.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "economy/Boosts.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"

namespace dino {

void CanvasBottomLeft::Start() {
    DpiSystem::Instance().Register(this);
    Boosts::Instance().speedUp().RegisterCD(this);
    Boosts::Instance().speedUp().RegisterCDTime(this);
    if (ButtonSpeedUp) ButtonSpeedUp->AddListener([this] { SpeedUp(); });
    // Sets the idle look: the time is hidden and the "Tips" animation plays.
    OnSpeedUp(false);
}

void CanvasBottomLeft::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
    if (Boosts::HasInstance()) {
        Boosts::Instance().speedUp().UnRegisterCD(this);
        Boosts::Instance().speedUp().UnRegisterCDTime(this);
    }
}

void CanvasBottomLeft::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformSpeedUp, v.ButtonSpeedUpY);
}

// Visibility is read from the tutorial at the moment of the call, so this must be called again
// once DinosaurLv4 is done.
void CanvasBottomLeft::ActiveButtons() {
    if (RectTransformSpeedUp)
        RectTransformSpeedUp->gameObject().SetActive(
            TutorialSystem::Instance().HadTip(FeatureTip::DinosaurLv4));
}

void CanvasBottomLeft::OnSpeedUp(bool isRunning) {
    if (TextSpeedUpTime) TextSpeedUpTime->gameObject().SetActive(isRunning);
    if (AnimatorSpeedUp) AnimatorSpeedUp->Play(isRunning ? "Loop" : "Tips");
}

void CanvasBottomLeft::OnSpeedUpTime(int second) {
    timeLeft_.Show(TextSpeedUpTime, second);
}

void CanvasBottomLeft::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::SpeedUp) OnSpeedUp(isRunning);
}

void CanvasBottomLeft::OnCDTime(double second, CoolDownType type) {
    if (type == CoolDownType::SpeedUp) OnSpeedUpTime(Common::ClampToInt(second));
}

// A press during a drag is ignored. The boost starts in the callback given to WatchAd, not at the
// press, and that callback captures nothing, so it does not depend on this component still
// existing.
void CanvasBottomLeft::SpeedUp() {
    if (Board && Board->IsDragDinosaur) return;
    GameActions::Instance().PressButton(ButtonKind::Yes);
    GameActions::Instance().WatchAd(
        RewardKind::SpeedUp, [] { GameActions::Instance().StartBoost(CoolDownType::SpeedUp); });
}

}  // namespace dino
