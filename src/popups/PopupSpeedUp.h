#pragma once
// The confirmation that the speed-up boost has just started; closes by itself.
#include "platform/Routine.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Animator;
}

namespace dino {

class PopupSpeedUp : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupSpeedUp";
    static constexpr float ShowTime = 1.5f;

    // Set by the template.
    platform::Animator* AnimatorSpeedUp = nullptr;

    static void PopShow(const PopupArgs& parameters);
    void OnDestroy() override { hideTimer_.Dispose(); }
    void Show() override;
    void Hide() override;

private:
    platform::Disposable hideTimer_;
};

}  // namespace dino
