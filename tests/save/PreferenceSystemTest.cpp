/*
 * Checks the settings kept in the preference store: flags, language, and the reset that also stops
 * player saves. Tests write through the typed setters and read the raw keys, or the reverse, so
 * that both the stored form and its interpretation are pinned. Locale handling is tested as two
 * separate steps, picking a locale string from the environment and mapping it to a language.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Log.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using platform::Log;

class PreferenceSystemTest : public testing_save::SaveTest {};

TEST_F(PreferenceSystemTest, AnEmptyStoreReadsTheDefaults) {
    EXPECT_FALSE(PreferenceSystem::IsMuteBGM());
    EXPECT_FALSE(PreferenceSystem::IsMuteSound());
    EXPECT_FALSE(PreferenceSystem::IsLoadBackupData());
    EXPECT_FALSE(PreferenceSystem::IsRate());
    EXPECT_FALSE(PreferenceSystem::IsClickCrossPromoAds());
    EXPECT_EQ(PreferenceSystem::NowLanguage(), Language::ZH_TW);
}

TEST_F(PreferenceSystemTest, FlagsAreStoredAsZeroAndOneAndAnyNonZeroIsTrue) {
    PreferenceSystem::SetIsMuteBGM(true);
    PreferenceSystem::SetIsRate(true);
    // The fallback of -1 is a value no setter writes, so a key that was never stored cannot pass
    // for 0 or 1.
    EXPECT_EQ(Store().GetInt("IsMuteBGM", -1), 1);
    PreferenceSystem::SetIsRate(false);
    EXPECT_EQ(Store().GetInt("IsRate", -1), 0);
    // Written past the setter, to have a value other than 0 and 1 in the store.
    Store().SetInt("IsMuteSound", 7);
    EXPECT_TRUE(PreferenceSystem::IsMuteSound());
    OpenStore();  // a restart keeps them
    EXPECT_TRUE(PreferenceSystem::IsMuteBGM());
}

TEST_F(PreferenceSystemTest, TheStoredLanguageIsItsNameAndAnUnknownNameReadsAsTheDefault) {
    PreferenceSystem::SetNowLanguage(Language::JP);
    EXPECT_EQ(Store().GetString("NowLanguage", ""), "JP");
    EXPECT_EQ(PreferenceSystem::NowLanguage(), Language::JP);
    Store().SetString("NowLanguage", "Klingon");
    EXPECT_EQ(PreferenceSystem::NowLanguage(), Language::ZH_TW);
    // The fallback to the default is logged with the rejected name.
    EXPECT_TRUE(Log::Contains("Klingon"));
}

TEST_F(PreferenceSystemTest, SwitchLanguageFollowsTheDeviceWhateverWasStored) {
    // Stores a language different from the device's, so the switch has something to override.
    PreferenceSystem::SetNowLanguage(Language::JP);
    PreferenceSystem::SetDeviceLanguage(Language::ZH_CH);
    PreferenceSystem::SwitchLanguage();
    EXPECT_EQ(Store().GetString("NowLanguage", ""), "ZH_CH");
}

TEST_F(PreferenceSystemTest, TheDesktopLocaleTakesLcAllThenLcMessagesThenLang) {
    std::map<std::string, std::string> env;
    // Stands in for getenv: null when unset, otherwise a pointer into the map that is valid until
    // that entry changes.
    const auto lookup = [&env](const char* name) -> const char* {
        auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(PreferenceSystem::DesktopLocale(lookup), "");
    // Variables are added from the weakest to the strongest, so each new one must displace the
    // answer before it.
    env["LANG"] = "ja_JP.UTF-8";
    EXPECT_EQ(PreferenceSystem::DesktopLocale(lookup), "ja_JP.UTF-8");
    env["LC_MESSAGES"] = "zh_CN.UTF-8";
    EXPECT_EQ(PreferenceSystem::DesktopLocale(lookup), "zh_CN.UTF-8");
    env["LC_ALL"] = "";  // set but empty does not count
    EXPECT_EQ(PreferenceSystem::DesktopLocale(lookup), "zh_CN.UTF-8");
    env["LC_ALL"] = "C";
    EXPECT_EQ(PreferenceSystem::DesktopLocale(lookup), "C");
}

TEST_F(PreferenceSystemTest, LocalesMapToTheFourLanguages) {
    // A bare "zh" maps to ZH_TW, and a script tag outranks the region: zh_Hant_CN is ZH_TW
    // although zh_CN is ZH_CH. The last row shows that "ja" must match the whole language part, as
    // "jav" falls through to EN.
    const std::pair<const char*, Language> cases[] = {
        {"zh_TW.UTF-8", Language::ZH_TW},
        {"zh_HK", Language::ZH_TW},
        {"zh", Language::ZH_TW},
        {"zh_Hant_CN", Language::ZH_TW},
        {"zh_CN.UTF-8", Language::ZH_CH},
        {"zh_SG", Language::ZH_CH},
        {"zh-Hans", Language::ZH_CH},
        {"ja_JP.eucJP", Language::JP},
        {"ja", Language::JP},
        {"en_US.UTF-8", Language::EN},
        {"de_DE@euro", Language::EN},
        {"C", Language::EN},
        {"", Language::EN},
        {"jav_ID", Language::EN},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(PreferenceSystem::LanguageFromLocale(locale), language) << locale;
}

// Earlier versions stored the cross-promotion click under another key.
TEST_F(PreferenceSystemTest, TheCrossPromotionClickStoredUnderTheEarlierKeyIsKept) {
    Store().SetInt("IsClickTarvoAds", 1);
    // Reopens the store so that the old key is already present when it opens.
    OpenStore();
    EXPECT_TRUE(PreferenceSystem::IsClickCrossPromoAds());
    // The old key still holds 1 here, so reading false proves that the new key takes precedence.
    PreferenceSystem::SetIsClickCrossPromoAds(false);  // the new key wins once written
    EXPECT_FALSE(PreferenceSystem::IsClickCrossPromoAds());
    EXPECT_EQ(Store().GetInt("IsClickCrossPromoAds", -1), 0);
    PreferenceSystem::DeleteAll();  // and no earlier value comes back after a reset
    // Were the old key left behind, the read below would fall back to it and return true.
    EXPECT_FALSE(Store().HasKey("IsClickTarvoAds"));
    EXPECT_FALSE(PreferenceSystem::IsClickCrossPromoAds());
}

TEST_F(PreferenceSystemTest, DeleteAllClearsTheKeysKeepsTheSlotsAndStopsSaving) {
    // Saving is refused until the data is loaded, so the slot can only be filled after this.
    PlayerDataSystem::Instance().Init();
    ASSERT_TRUE(PlayerDataSystem::Instance().Save());
    const std::string slot = Store().GetString(RootMaster::SaveKey1, "");
    PreferenceSystem::SetIsMuteBGM(true);
    PreferenceSystem::SetIsMuteSound(true);
    PreferenceSystem::SetNowLanguage(Language::EN);
    PreferenceSystem::DeleteAll();
    EXPECT_FALSE(PreferenceSystem::IsMuteBGM());
    EXPECT_FALSE(PreferenceSystem::IsMuteSound());
    EXPECT_FALSE(Store().HasKey("NowLanguage"));
    EXPECT_TRUE(PreferenceSystem::IsDelete);
    // Changes the data in memory, so that a save getting through would alter the slot text
    // compared below.
    PlayerDataSystem::Instance().SetLevel(9);
    EXPECT_FALSE(PlayerDataSystem::Instance().Save());
    EXPECT_EQ(Store().GetString(RootMaster::SaveKey1, ""), slot);
}

}  // namespace
}  // namespace dino
