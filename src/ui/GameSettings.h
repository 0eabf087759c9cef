#pragma once
// The player's settings of the options popup: each stored in the preferences and
// applied at once to the systems that show it. Texts on screen (labels, money) are
// written again through the observers when the language or the notation changes.
#include "core/Notation.h"
#include "data/Language.h"
#include "economy/ObserverList.h"

namespace dino {

// Something that wrote texts in the language or the notation of the moment.
class ITextSettingsObserver {
public:
    virtual ~ITextSettingsObserver() = default;
    virtual void OnTextSettingsChange() = 0;
};

class GameSettings {
public:
    // The stored settings onto the systems, at start-up.
    static void Apply();

    static void SetNotation(Notation notation);
    // The player's pick: stored, kept over the device language from now on.
    static void SetLanguage(Language language);
    static void SetReducedMotion(bool reduced);

    static void Register(ITextSettingsObserver* observer) { Observers().Add(observer); }
    static void UnRegister(ITextSettingsObserver* observer) { Observers().Remove(observer); }
    static void NotifyTextSettings();

    // The next setting of a cycle through the choices (the options' buttons).
    static Notation Next(Notation notation);
    static Language Next(Language language);

    // Clears the systems back to their defaults (the harness' ResetAll).
    static void ResetForTests();

private:
    static ObserverList<ITextSettingsObserver>& Observers();
};

}  // namespace dino
