#pragma once
// Shown instead of the game when it cannot start safely: the saved game cannot
// be read from either slot, or a game file is broken. It says what happened and
// where the data is, and lets the player quit (its button or the Back key). It
// writes nothing on any way out, so the player's data stays as it was.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino {

class ErrorScreen : public platform::Behaviour, public platform::IPointerHandler {
public:
    static ErrorScreen& ShowUnreadableSave(const std::vector<std::string>& dataLocations);
    static ErrorScreen& ShowBrokenFiles(const std::string& reason);

    void OnPointerClick(platform::PointerEventData& e) override;
    platform::GameObject* quitButton() const { return quit_; }

private:
    struct Texts {
        std::string_view titleId, bodyId;
        std::string titleFallback, bodyFallback;
    };
    // Texts in the device language, the body's {0} filled with the detail.
    static ErrorScreen& Show(const Texts& texts, const std::string& detail);
    static void Quit();

    platform::GameObject* quit_ = nullptr;
    platform::Disposable back_;
};

}  // namespace dino
