#include "ui/CanvasBottomLeft.h"

#include "core/Common.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/DpiPlacement.h"
#include "ui/DpiSystem.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

void CanvasBottomLeft::Start() {
    DpiSystem::Instance().Register(this);
    OnSpeedUp(false);
}

void CanvasBottomLeft::OnDestroy() { DpiSystem::UnRegisterIfAlive(this); }

void CanvasBottomLeft::UpdateDPI(const DpiValue& v) { SetAnchoredY(RectTransformSpeedUp, v.ButtonSpeedUpY); }

void CanvasBottomLeft::ActiveButtons() {
    if (RectTransformSpeedUp) RectTransformSpeedUp->gameObject().SetActive(TutorialSystem::Instance().HadTip(eFeatureTip::DinosaurLv4));
}

void CanvasBottomLeft::OnSpeedUp(bool isCD) {
    if (TextSpeedUpTime) TextSpeedUpTime->gameObject().SetActive(isCD);
    if (AnimatorSpeedUp) AnimatorSpeedUp->Play(isCD ? "Loop" : "Tips");
}

void CanvasBottomLeft::OnSpeedUpTime(int second) {
    if (TextSpeedUpTime) TextSpeedUpTime->SetText(Common::TimeString(second));
}

}  // namespace dino
