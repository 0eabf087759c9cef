// Pictures of the options, the rating, export and import screens reached by play
// through the software renderer, against their references: the options at level 8 on
// the desktop (no store: neither rating nor cross-promotion) and at level 9 on a phone
// with a store (the cross-promotion and the layout it moves), the rate popup in each
// language, the export screen and the import screen asking before it replaces.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "popups/PopupOption.h"
#include "popups/PopupRate.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/SLMaster.h"
#include "save/SaveCode.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "support/StorePhone.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

UIStation& Station() {
    return UIStation::Instance();
}

test::HarnessOptions Screen(test::SavedGame save, const char* language = "EN") {
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    options.language = language;
    return test::BootWith(std::move(save), options);
}

test::SavedGame AtLevel(int level) {
    test::SavedGame save;
    save.level = level;
    save.money = "4567890123";
    save.Dinosaur(0, "Dinosaur1_8").Dinosaur(4, "Dinosaur1_6");
    return save;
}

PopupOption* OpenOptions(test::GameHarness& game) {
    game.Seconds(1);
    game.Press(*game.Find("ButtonOption"));
    EXPECT_TRUE(game.RunUntil([] { return Station().IsOpen(UI::Option); }, 60));
    game.Seconds(1);
    return Station().Canvas<PopupOption>();
}

class OptionsScreenshot : public testing::TestWithParam<int> {};

TEST_P(OptionsScreenshot, TheOptionsAtTheLevel) {
    const bool store = GetParam() >= PopupOption::CrossPromoLevel;
    std::optional<test::StoreAddresses> addresses;
    if (store) addresses.emplace(test::StoreAddresses::WithAPromotedProduct());
    const test::HarnessOptions options = Screen(AtLevel(GetParam()));
    test::GameHarness game(store ? test::OnAPhoneWithAStore(options) : options);
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(OpenOptions(game));
    EXPECT_TRUE(test::ScreenMatchesReference(game, "options-level" + std::to_string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Levels, OptionsScreenshot, testing::Values(8, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A game an import replaced is kept: the way back stands beside the rate button.
struct KeptCase {
    int level;
    const char* language;
};
class OptionsKeptScreenshot : public testing::TestWithParam<KeptCase> {};

TEST_P(OptionsKeptScreenshot, TheOptionsOfferTheGameBeforeTheImport) {
    test::GameHarness game(Screen(AtLevel(GetParam().level), GetParam().language));
    ASSERT_TRUE(game.BootToGame());
    PlayerData kept = PlayerDataSystem::Instance().Data();
    kept.SceneDatas[1].Level = 14;
    kept.SceneDatas[1].MaxDinosaur = "Dinosaur1_15";
    ASSERT_TRUE(
        PreferenceSystem::Store().SetString(SLMaster::ReplacedKey, PlayerDataJson::Write(kept)));
    PopupOption* options = OpenOptions(game);
    ASSERT_TRUE(options);
    ASSERT_TRUE(options->ButtonBringBack->gameObject().activeInHierarchy());
    const std::string name = "level" + std::to_string(GetParam().level) + "-" + GetParam().language;
    EXPECT_TRUE(test::ScreenMatchesReference(game, "options-kept-" + name));
    // The way back asks with the kept game's summary.
    game.Press(options->ButtonBringBack->gameObject());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "save-bring-back-" + name));
}

INSTANTIATE_TEST_SUITE_P(Kept, OptionsKeptScreenshot,
                         testing::Values(KeptCase{8, "EN"}, KeptCase{9, "JP"}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) +
                                    info.param.language;
                         });

class RateScreenshot : public testing::TestWithParam<const char*> {};

TEST_P(RateScreenshot, TheRatePopupInTheLanguage) {
    test::GameHarness game(Screen(AtLevel(9), GetParam()));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    Station().AddToLine(UI::Rate, {&PopupRate::PopShow, {}});
    ASSERT_TRUE(game.RunUntil([] { return Station().IsOpen(UI::Rate); }, 60));
    game.Seconds(1.3);  // scaled in, the dinosaur has hopped
    EXPECT_TRUE(test::ScreenMatchesReference(game, std::string("rate-") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, RateScreenshot, testing::Values("EN", "JP", "ZH_TW", "ZH_CH"),
                         [](const auto& info) { return std::string(info.param); });

// The Back key over the main screen asks whether to leave: the Chinese texts end their
// lines evenly (the second line once held only the closing "喔。" or "哦。").
class QuitScreenshot : public testing::TestWithParam<const char*> {};

TEST_P(QuitScreenshot, TheQuitPopupInTheLanguage) {
    test::GameHarness game(Screen(AtLevel(9), GetParam()));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    game.Key(platform::Key::Escape);
    ASSERT_TRUE(Station().IsOpen(UI::Quit));
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, std::string("quit-") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitScreenshot, testing::Values("ZH_TW", "ZH_CH"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SaveTransferScreenshot, TheExportScreen) {
    test::GameHarness game(Screen(AtLevel(9)));
    ASSERT_TRUE(game.BootToGame());
    PopupOption* options = OpenOptions(game);
    ASSERT_TRUE(options);
    game.Press(options->ButtonExport->gameObject());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "save-export"));
}

TEST(SaveTransferScreenshot, TheImportScreenAsksBeforeReplacing) {
    test::GameHarness game(Screen(AtLevel(3)));
    ASSERT_TRUE(game.BootToGame());
    PlayerData imported = PlayerDataSystem::Instance().Data();
    imported.SceneDatas[1].Level = 14;
    imported.SceneDatas[1].Money = "987654321098765";
    imported.SceneDatas[1].MaxDinosaur = "Dinosaur1_15";
    game.os().clipboard = SaveCode::Write(imported);
    PopupOption* options = OpenOptions(game);
    ASSERT_TRUE(options);
    game.Press(options->ButtonImport->gameObject());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "save-import"));
}

TEST(SaveTransferScreenshot, TheImportScreenRefusingANewerCode) {
    test::GameHarness game(Screen(AtLevel(3)));
    ASSERT_TRUE(game.BootToGame());
    std::string code = SaveCode::Write(PlayerDataSystem::Instance().Data());
    code.replace(0, 10, "DINOLAPS-7");
    game.os().clipboard = code;
    PopupOption* options = OpenOptions(game);
    ASSERT_TRUE(options);
    game.Press(options->ButtonImport->gameObject());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "save-import-refused"));
}

}  // namespace
}  // namespace dino
