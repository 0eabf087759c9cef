#pragma once
// The settings and flags kept directly in the preference store, each under its own
// key with its default; the start-up language; and the run-time flag that stops all
// writing of the saved game.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Notation.h"
#include "data/Language.h"
#include "platform/PreferenceStore.h"

namespace dino {

class PreferenceSystem {
public:
    static constexpr const char* KeyIsMuteBGM = "IsMuteBGM";
    static constexpr const char* KeyIsMuteSound = "IsMuteSound";
    static constexpr const char* KeyIsLoadBackupData = "IsLoadBackupData";
    static constexpr const char* KeyNowLanguage = "NowLanguage";
    static constexpr const char* KeyIsRate = "IsRate";
    static constexpr const char* KeyIsClickCrossPromoAds = "IsClickCrossPromoAds";
    // The key the cross-promotion flag had in earlier versions: read while the new key is
    // absent, so that a player who clicked keeps the flag.
    static constexpr const char* KeyIsClickCrossPromoAdsBefore = "IsClickTarvoAds";
    // The player's own settings of the options popup.
    static constexpr const char* KeyIsLanguageChosen = "IsLanguageChosen";
    static constexpr const char* KeyNotation = "Notation";
    static constexpr const char* KeyIsReducedMotion = "IsReducedMotion";

    // Set when the saved game or all preferences are deleted; while set, the player
    // data service writes nothing. Not stored.
    static inline bool IsDelete = false;

    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool value);
    static bool IsMuteSound();
    static void SetIsMuteSound(bool value);
    static bool IsLoadBackupData();
    static void SetIsLoadBackupData(bool value);
    static Language NowLanguage();
    static void SetNowLanguage(Language language);
    static bool IsRate();
    static void SetIsRate(bool value);
    static bool IsClickCrossPromoAds();
    static void SetIsClickCrossPromoAds(bool value);
    // Set once the player picks a language in the options: from then on the start-up
    // keeps it instead of following the device.
    static bool IsLanguageChosen();
    static void SetIsLanguageChosen(bool value);
    static Notation GetNotation();
    static void SetNotation(Notation notation);
    static bool IsReducedMotion();
    static void SetIsReducedMotion(bool value);

    // NowLanguage follows the device language, on every start, until the player has
    // chosen one.
    static void SwitchLanguage();
    // The language of this start: the chosen one, else the device's.
    static Language StartLanguage();
    // Developer reset of every key above; the save slots stay.
    static void DeleteAll();

    // The device language: the one set here (the --lang option) when there is one,
    // else the desktop locale.
    static void SetDeviceLanguage(std::optional<Language> language);
    static Language DeviceLanguage();
    // The locale that names the language of messages: LC_ALL, else LC_MESSAGES, else
    // LANG, the first that is set and not empty ("" when none is).
    static std::string DesktopLocale(const std::function<const char*(const char*)>& environment);
    // "zh_TW.UTF-8" -> ZH_TW, "zh_CN" -> ZH_CH, "zh" -> ZH_TW, "ja_JP" -> JP, else EN.
    static Language LanguageFromLocale(std::string_view locale);

    // The store in use; on first use without one installed, the database in the data
    // folder is opened.
    static platform::IPreferenceStore& Store();
    // Clears the run-time flags and the device language (the harness' ResetAll).
    static void ResetForTests();

private:
    static bool GetFlag(const char* key);
    static void SetFlag(const char* key, bool value);
};

}  // namespace dino
