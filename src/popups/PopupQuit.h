#pragma once
// Asks before leaving the game; opened by the back key when no popup is open.
#include <optional>

#include "platform/Action.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Button;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class PopupQuit : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupQuit";

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::Button* ButtonQuit = nullptr;
    platform::Button* ButtonClose = nullptr;
    // Set by whoever opens it: saves (and schedules the reminders) before the loop ends.
    platform::Action<void()> SaveBeforeQuit;

    void Start() override;
    void Show() override;
    void Quit();
    void Close() { GUIBase::Hide(); }

private:
    std::optional<float> stayX_;  // the stay button's place beside the quit button
};

}  // namespace dino
