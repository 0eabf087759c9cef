#pragma once
// Static labels of the screens: a text id set in the layout, looked up once when the
// label starts, in the current language and its font.
#include <string>

#include "platform/Component.h"
#include "ui/GameSettings.h"

namespace dino {

// On an object with a plain Text. Looked up again when the player picks a language,
// shown or not.
class TextLocalization : public platform::Behaviour, public ITextSettingsObserver {
public:
    std::string LocalizationID;
    void Awake() override { GameSettings::Register(this); }
    void OnDestroy() override { GameSettings::UnRegister(this); }
    void Start() override;
    void OnTextSettingsChange() override { Start(); }
};

// On an object with a RichText; IsAutoAssign false leaves the text to code.
class RichTextLocalization : public platform::Behaviour, public ITextSettingsObserver {
public:
    std::string LocalizationID;
    bool IsAutoAssign = true;
    void Awake() override { GameSettings::Register(this); }
    void OnDestroy() override { GameSettings::UnRegister(this); }
    void Start() override;
    void OnTextSettingsChange() override { Start(); }
};

// On an object with a plain Text: the version of the build.
class TextAppVersion : public platform::Behaviour {
public:
    void Start() override;
};

}  // namespace dino
