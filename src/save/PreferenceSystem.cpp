/*
 * Reads and writes the player's settings as integer and string entries of one process-wide
 * preference store, and works out the start-up language. The accessors go through Store(), which
 * opens a store on first use, so no set-up call is needed before them. Flags are kept as 0 or 1
 * through GetFlag and SetFlag; notation and language are kept by name and parsed back, with a
 * logged default for an unknown name. The language comes from the stored choice if the player made
 * one, else from an in-memory override, else from the locale variables of the environment.
 */
#include "save/PreferenceSystem.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "core/Singleton.h"
#include "platform/Log.h"
#include "save/DataFolder.h"

namespace dino {

using platform::Log;

namespace {

// The function-local static is built on the first call, so the override can be used at any point
// of program start-up. An empty optional means that there is no override and the desktop locale
// decides.
std::optional<Language>& DeviceLanguageOverride() {
    static std::optional<Language> language;
    return language;
}

// The harness resets the run-time flags with the singletons.
[[maybe_unused]] const bool registeredReset =
    (SingletonRegistry::Add(&PreferenceSystem::ResetForTests), true);

}  // namespace

platform::IPreferenceStore& PreferenceSystem::Store() {
    // A store that was installed beforehand is kept, and the data folder is then not even asked
    // for. Only an empty slot leads to opening one.
    if (!platform::PreferenceStore::Current()) {
        platform::PreferenceStore::SetCurrent(platform::OpenPreferenceStore(DataFolder::Get()));
    }
    return *platform::PreferenceStore::Current();
}

bool PreferenceSystem::GetFlag(const char* key) {
    // A key that was never written reads as 0, so each flag starts out false. Any integer other
    // than 0 counts as true.
    return Store().GetInt(key, 0) != 0;
}

void PreferenceSystem::SetFlag(const char* key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

bool PreferenceSystem::IsMuteBGM() {
    return GetFlag(KeyIsMuteBGM);
}
void PreferenceSystem::SetIsMuteBGM(bool value) {
    SetFlag(KeyIsMuteBGM, value);
}
bool PreferenceSystem::IsMuteSound() {
    return GetFlag(KeyIsMuteSound);
}
void PreferenceSystem::SetIsMuteSound(bool value) {
    SetFlag(KeyIsMuteSound, value);
}
bool PreferenceSystem::IsLoadBackupData() {
    return GetFlag(KeyIsLoadBackupData);
}
void PreferenceSystem::SetIsLoadBackupData(bool value) {
    SetFlag(KeyIsLoadBackupData, value);
}
bool PreferenceSystem::IsRate() {
    return GetFlag(KeyIsRate);
}
void PreferenceSystem::SetIsRate(bool value) {
    SetFlag(KeyIsRate, value);
}
bool PreferenceSystem::IsClickCrossPromoAds() {
    // The presence of the new key decides, not its value: with the new key at 0 and the old one at
    // 1 the answer is false. The setter writes the new key alone, so after its first write the old
    // key no longer matters.
    if (Store().HasKey(KeyIsClickCrossPromoAds)) return GetFlag(KeyIsClickCrossPromoAds);
    return GetFlag(KeyIsClickCrossPromoAdsBefore);
}
void PreferenceSystem::SetIsClickCrossPromoAds(bool value) {
    SetFlag(KeyIsClickCrossPromoAds, value);
}

bool PreferenceSystem::IsLanguageChosen() {
    return GetFlag(KeyIsLanguageChosen);
}
void PreferenceSystem::SetIsLanguageChosen(bool value) {
    SetFlag(KeyIsLanguageChosen, value);
}
bool PreferenceSystem::IsReducedMotion() {
    return GetFlag(KeyIsReducedMotion);
}
void PreferenceSystem::SetIsReducedMotion(bool value) {
    SetFlag(KeyIsReducedMotion, value);
}

Notation PreferenceSystem::GetNotation() {
    const std::string name = Store().GetString(KeyNotation, ToString(Notation::Standard));
    // The fallback is not written back, so an unknown name stays in the store and is warned about
    // on each read until SetNotation replaces it.
    if (const auto notation = ParseNotation(name)) return *notation;
    Log::Warning("Preferences: \"{}\" holds \"{}\", which names no notation; using Standard",
                 KeyNotation, name);
    return Notation::Standard;
}

void PreferenceSystem::SetNotation(Notation notation) {
    Store().SetString(KeyNotation, ToString(notation));
}

Language PreferenceSystem::NowLanguage() {
    const std::string name = Store().GetString(KeyNowLanguage, ToString(Language::ZH_TW));
    if (const auto language = ParseLanguage(name)) return *language;
    Log::Warning("Preferences: \"{}\" holds \"{}\", which names no language; using ZH_TW",
                 KeyNowLanguage, name);
    return Language::ZH_TW;
}

void PreferenceSystem::SetNowLanguage(Language language) {
    Store().SetString(KeyNowLanguage, ToString(language));
}

void PreferenceSystem::SwitchLanguage() {
    // Without this return the device language would overwrite the player's choice.
    if (IsLanguageChosen()) return;
    SetNowLanguage(DeviceLanguage());
}

Language PreferenceSystem::StartLanguage() {
    // Unlike SwitchLanguage this stores nothing. Without a choice the stored NowLanguage is
    // ignored, so a changed device language takes effect at once.
    return IsLanguageChosen() ? NowLanguage() : DeviceLanguage();
}

void PreferenceSystem::DeleteAll() {
    // A new preference key has to be added to this list too, or it survives the reset. Dropping
    // IsLoadBackupData makes slot 1 the one that is read first again.
    static constexpr std::array keys{
        KeyIsMuteBGM, KeyIsMuteSound,          KeyIsLoadBackupData,           KeyNowLanguage,
        KeyIsRate,    KeyIsClickCrossPromoAds, KeyIsClickCrossPromoAdsBefore, KeyIsLanguageChosen,
        KeyNotation,  KeyIsReducedMotion};
    std::array<platform::PreferenceWrite, keys.size()> changes;
    for (size_t i = 0; i < keys.size(); ++i)
        changes[i] = platform::PreferenceWrite::Delete(keys[i]);
    Store().Write(changes);
    IsDelete = true;
    Log::Info("Delete All Preferences");
}

void PreferenceSystem::SetDeviceLanguage(std::optional<Language> language) {
    DeviceLanguageOverride() = language;
}

Language PreferenceSystem::DeviceLanguage() {
    if (DeviceLanguageOverride()) return *DeviceLanguageOverride();
    // The lookup is handed over as a function, so DesktopLocale can be run on any set of
    // variables. With none of them set the locale is "" and the language EN.
    return LanguageFromLocale(DesktopLocale([](const char* name) { return std::getenv(name); }));
}

std::string PreferenceSystem::DesktopLocale(
    const std::function<const char*(const char*)>& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        // The null test must come first, since getenv gives null for an unset variable. An empty
        // LC_ALL counts as unset and the search goes on to the next name.
        if (value && value[0] != '\0') return value;
    }
    return {};
}

Language PreferenceSystem::LanguageFromLocale(std::string_view locale) {
    std::string text;
    // Codeset and modifier are cut off and the rest is lowered, so "zh_Hant_HK.UTF-8" becomes
    // "zh_hant_hk", with language "zh" and rest "hant_hk". The cast to unsigned char is needed
    // because tolower is undefined for negative values.
    for (char c : locale.substr(0, locale.find_first_of(".@")))
        text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view view = text;
    const std::string_view language = view.substr(0, view.find_first_of("_-"));
    // For a bare "zh" there is no separator, and substr at size + 1 would throw; the size test
    // gives an empty rest instead.
    const std::string_view rest =
        language.size() < view.size() ? view.substr(language.size() + 1) : std::string_view();
    if (language == "ja") return Language::JP;
    if (language != "zh") return Language::EN;
    // Simplified by script or by the regions that write it; Chinese without either,
    // and every other region, is traditional.
    if (rest.find("hans") != std::string_view::npos) return Language::ZH_CH;
    // The script is tested before the region and wins over it: "zh_hant_cn" is ZH_TW although its
    // region is "cn".
    if (rest.find("hant") != std::string_view::npos) return Language::ZH_TW;
    // The region is the last part. With a single part find_last_of gives npos, and npos + 1 wraps
    // to 0, so the whole rest is taken: "cn" stays "cn".
    const std::string_view region = rest.substr(rest.find_last_of("_-") + 1);
    if (region == "cn" || region == "sg" || region == "my") return Language::ZH_CH;
    return Language::ZH_TW;
}

void PreferenceSystem::ResetForTests() {
    IsDelete = false;
    DeviceLanguageOverride().reset();
    // The next game opens the store of its own data folder.
    platform::PreferenceStore::ResetCurrent();
}

}  // namespace dino
