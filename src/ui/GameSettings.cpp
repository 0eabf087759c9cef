/*
 * Changes a setting in the preferences and in the running system together, so that a later Apply
 * brings back the same state. Notation and language changes then notify the observers, which write
 * their texts again; reduced motion has no text to renew. The notification comes last, because
 * observers read the new values while they handle it.
 */
#include "ui/GameSettings.h"

#include "core/Common.h"
#include "core/Singleton.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReducedMotion.h"
#include "platform/World.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::Log;

namespace {

// Its initializer runs during static initialization and adds the reset to the registry; the comma
// expression only supplies a value for the constant.
[[maybe_unused]] const bool registeredReset =
    (SingletonRegistry::Add(&GameSettings::ResetForTests), true);

}  // namespace

ObserverList<ITextSettingsObserver>& GameSettings::Observers() {
    // Built on first use, so an observer can register without depending on the order of static
    // initialization across files.
    static ObserverList<ITextSettingsObserver> observers;
    return observers;
}

void GameSettings::Apply() {
    Common::SetNotation(PreferenceSystem::GetNotation());
    platform::ReducedMotion::Set(PreferenceSystem::IsReducedMotion());
}

void GameSettings::SetNotation(Notation notation) {
    PreferenceSystem::SetNotation(notation);
    Common::SetNotation(notation);
    Log::Info("Settings: notation {}", ToString(notation));
    NotifyTextSettings();
}

void GameSettings::SetLanguage(Language language) {
    PreferenceSystem::SetNowLanguage(language);
    PreferenceSystem::SetIsLanguageChosen(true);
    // An owned copy of the old font's name, taken before the language changes, because DefaultFont
    // answers for the current language.
    const std::string before(LocalizationTable::DefaultFont());
    LocalizationTable::language = language;
    // Texts that code wrote in the language's font (names, counts) change font here;
    // their words follow through the observers or when they are written next.
    const std::string_view after = LocalizationTable::DefaultFont();
    // Only texts still in the old default font are switched; one with a font of its own keeps it.
    // Languages that share a font skip the walk over all objects.
    if (before != after && platform::World::Exists()) {
        for (const auto& object : platform::World::Get().objects())
            if (auto* text = object->GetComponent<platform::Text>(); text && text->font() == before)
                text->SetFont(after);
    }
    Log::Info("Settings: language {}", ToString(language));
    NotifyTextSettings();
}

void GameSettings::SetReducedMotion(bool reduced) {
    PreferenceSystem::SetIsReducedMotion(reduced);
    platform::ReducedMotion::Set(reduced);
    Log::Info("Settings: reduced motion {}", reduced ? "on" : "off");
}

void GameSettings::NotifyTextSettings() {
    Observers().Notify([](ITextSettingsObserver& o) { o.OnTextSettingsChange(); });
}

Notation GameSettings::Next(Notation notation) {
    // Relies on the values running from 0 without gaps. The last one wraps around: with a count of
    // 3, value 2 gives (2 + 1) % 3 = 0.
    return static_cast<Notation>((static_cast<int>(notation) + 1) % NotationCount);
}

Language GameSettings::Next(Language language) {
    // The order is written out, so it doesn't depend on the enum's values; JP leaves the switch
    // and starts again at EN.
    switch (language) {
        case Language::EN:
            return Language::ZH_TW;
        case Language::ZH_TW:
            return Language::ZH_CH;
        case Language::ZH_CH:
            return Language::JP;
        case Language::JP:
            break;
    }
    return Language::EN;
}

// Resets the running systems only; the stored preferences and the observers stay as they are.
void GameSettings::ResetForTests() {
    Common::SetNotation(Notation::Standard);
    platform::ReducedMotion::Set(false);
}

}  // namespace dino
