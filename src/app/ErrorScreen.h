#pragma once
// Shown instead of the game when it cannot start safely: the saved game cannot
// be read from either slot, or a game file is broken. It says what happened and
// where the data is, and lets the player quit (its button or the Back key). Quitting
// writes nothing, so the player's data stays as it was. Over an unreadable saved game
// the player may also start a new game: the damaged data is first copied aside, the
// screen names the copy, and the game then starts afresh.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino {

namespace platform {
class Text;
}

class ErrorScreen : public platform::Behaviour {
public:
    static ErrorScreen& ShowUnreadableSave(const std::vector<std::string>& dataLocations);
    static ErrorScreen& ShowBrokenFiles(const std::string& reason);

    platform::GameObject* quitButton() const { return quit_; }
    // Null on the broken-files screen.
    platform::GameObject* newGameButton() const { return newGame_; }

private:
    struct Texts {
        std::string_view titleId, bodyId;
        std::string titleFallback, bodyFallback;
    };
    // Texts in the device language, the body's {0} filled with the detail.
    static ErrorScreen& Show(const Texts& texts, const std::string& detail, bool offerNewGame);
    static void Quit();
    // The first press copies the damaged data aside; once it is kept, the next starts.
    void OnNewGame();

    platform::GameObject* quit_ = nullptr;
    platform::GameObject* newGame_ = nullptr;
    platform::Text* body_ = nullptr;
    platform::Text* newGameLabel_ = nullptr;
    bool setAside_ = false;
    platform::Disposable back_;
};

}  // namespace dino
