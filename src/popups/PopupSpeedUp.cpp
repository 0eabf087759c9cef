/*
 * Shows the speed-up animation, hides itself after ShowTime and then gives its place in the UI
 * queue back.
 */
#include "popups/PopupSpeedUp.h"

#include "core/Common.h"
#include "platform/Animator.h"
#include "ui/UIStation.h"

namespace dino {

void PopupSpeedUp::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupSpeedUp>();
}

void PopupSpeedUp::Show() {
    GUIBase::Show();
    if (AnimatorSpeedUp) AnimatorSpeedUp->Play("SpeedUpShow");
    // A second Show restarts the full time instead of being cut short by the earlier timer.
    hideTimer_.Dispose();
    hideTimer_ = Common::Timer(ShowTime, [this] { Hide(); });
}

void PopupSpeedUp::Hide() {
    hideTimer_.Dispose();
    GUIBase::Hide();
    UIStation::Instance().RemoveAction(UI::SpeedUp);
}

}  // namespace dino
