#pragma once
// The game's name on its logo: the localized title when the table has one, else the
// name the game ships with, in the language's font. Looked up when it starts and again
// when asked (the loading screen starts before the player's language is known).
#include <string_view>

#include "platform/Component.h"
#include "ui/GameSettings.h"

namespace dino::platform {
class Text;
}

namespace dino {

class GameTitle : public platform::Behaviour, public ITextSettingsObserver {
public:
    static constexpr std::string_view TextId = "AppName";
    static constexpr std::string_view Fallback = "Dino Laps";

    // Set by the builder: the letters and their shadow.
    platform::Text* Title = nullptr;
    platform::Text* Shadow = nullptr;

    void Awake() override { GameSettings::Register(this); }
    void OnDestroy() override { GameSettings::UnRegister(this); }
    void Start() override { Refresh(); }
    void OnTextSettingsChange() override { Refresh(); }
    void Refresh();
};

}  // namespace dino
