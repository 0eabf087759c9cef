// Pictures of what the player sees, through the software renderer: the loading screen
// with the logo, the shared picture with the logo, and the board from its first to its
// largest layout on a small phone window, a tall phone and a tablet, against their
// references. The layout follows the window's shape, so the tall phone (1080x2340) and
// the tablet (1536x2048) are drawn at half their size to keep the references small.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/ShareControl.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "ui/GameTitle.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

test::HarnessOptions Window(platform::Vec2 screen) {
    test::HarnessOptions options;
    options.software = true;
    options.screen = screen;
    return options;
}

// The localized title, as the logo should show it.
std::string ExpectedTitle() {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    const std::string text = table ? table->LocalizationText(GameTitle::TextId) : "";
    return text.empty() ? std::string(GameTitle::Fallback) : text;
}

TEST(LayoutScreenshot, TheLoadingScreenShowsTheLogoWithTheTitle) {
    test::GameHarness game(Window({540, 960}));
    game.Frames(2);
    platform::GameObject* logo = game.Find("Logo");
    ASSERT_NE(logo, nullptr);
    const GameTitle* title = logo->GetComponent<GameTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Title->text(), ExpectedTitle());
    EXPECT_EQ(title->Shadow->text(), ExpectedTitle());
    EXPECT_TRUE(test::ScreenMatchesReference(game, "layout-loading-540x960"));
}

TEST(LayoutScreenshot, TheSharedPictureCarriesTheLogo) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_5");
    test::GameHarness game(test::BootWith(save, Window({540, 960})));
    ASSERT_TRUE(game.BootToGame());
    UIStation::Instance().AddToLine(
        UI::NewDinosaur, {&PopupNewDinosaur::PopShow, {PopupArg{std::string("Dinosaur1_5")}}});
    game.Seconds(2);
    auto* popup = UIStation::Instance().Canvas<PopupNewDinosaur>();
    ASSERT_TRUE(popup && popup->IsOpen());
    EXPECT_FALSE(popup->Logo->activeSelf()) << "only the shared picture shows it";
    game.Press(popup->ButtonShare->gameObject());
    const fs::path shared = game.dataDir() / ShareControl::SHARE_PHOTO_NAME;
    ASSERT_TRUE(game.RunUntil([&] { return fs::exists(shared); }, 60));
    EXPECT_EQ(popup->Logo->GetComponent<GameTitle>()->Title->text(), ExpectedTitle());
    game.Frames(4);
    EXPECT_FALSE(popup->Logo->activeSelf());
    EXPECT_TRUE(test::MatchesReference(shared, "layout-share-540x960"));
}

struct BoardShot {
    int level;
    int runners;
};

// Dinosaurs on every place, a few of them out on the track, a box on the largest board.
test::SavedGame Board(const BoardShot& shot) {
    test::SavedGame save;
    save.level = shot.level;
    save.money = "98765432109876";
    const int places = shot.level == 1 ? 4 : std::min(shot.level + 3, 15);
    for (int i = 0; i < places; ++i) {
        const std::string id = "Dinosaur1_" + std::to_string(shot.level + 8 + i % 9);
        if (i < shot.runners)
            save.Runner(i, id, {4.4f, -3.0f + 1.5f * static_cast<float>(i)},
                        DinosaurRunState::StraightUp);
        else if (i == places - 1 && places == 15)
            save.Box(i, BoxType::Common, "Dinosaur1_9");
        else
            save.Dinosaur(i, id);
    }
    return save;
}

TEST(LayoutScreenshot, TheBoardFromItsFirstToItsLargestLayout) {
    const platform::Vec2 windows[] = {{540, 960}, {540, 1170}, {768, 1024}};
    const BoardShot shots[] = {{1, 0}, {4, 1}, {8, 2}, {12, 4}};
    for (const platform::Vec2 window : windows) {
        for (const BoardShot& shot : shots) {
            const std::string name = "layout-" + std::to_string(static_cast<int>(window.x)) + "x" +
                                     std::to_string(static_cast<int>(window.y)) + "-level" +
                                     std::to_string(shot.level);
            SCOPED_TRACE(name);
            test::GameHarness game(test::BootWith(Board(shot), Window(window)));
            ASSERT_TRUE(game.BootToGame());
            game.Seconds(1);
            EXPECT_TRUE(test::ScreenMatchesReference(game, name));
        }
    }
}

// A phone's own screen: every picture at its pixels, runners on the track.
TEST(LayoutScreenshot, AMidGameBoardAtAPhonesResolution) {
    test::GameHarness game(test::BootWith(Board({12, 4}), Window({1080, 2340})));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "layout-1080x2340-level12"));
}

}  // namespace
}  // namespace dino
