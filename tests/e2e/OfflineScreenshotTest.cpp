// Pictures of the welcome-back popup through the software renderer: a time away under
// the limit (green line) and one at the limit (red line), in English and in
// traditional Chinese, and on a tablet in English and Japanese, against their references.
#include <gtest/gtest.h>

#include <string>

#include "platform/WallClock.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

struct ShotCase {
    const char* name;
    const char* language;
    double hours;
    platform::Vec2 screen{540, 960};
};
class OfflineScreenshot : public testing::TestWithParam<ShotCase> {};

TEST_P(OfflineScreenshot, TheWelcomeBackPopup) {
    const ShotCase c = GetParam();
    test::SavedGame save;
    save.level = 4;
    save.Runner(0, "Dinosaur1_5", {4.4f, -3}, DinosaurRunState::StraightUp);
    save.Dinosaur(1, "Dinosaur1_3").Dinosaur(2, "Dinosaur1_4");
    test::HarnessOptions options;
    options.software = true;
    options.screen = c.screen;
    options.language = c.language;
    test::GameHarness game(test::BootWith(save, options));
    ASSERT_TRUE(game.BootToGame());
    game.Quit();
    platform::WallClock::Advance(c.hours * 3600);
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Offline); }, 60));
    game.Seconds(0.8);
    EXPECT_TRUE(test::ScreenMatchesReference(game, "offline-" + std::string(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Popup, OfflineScreenshot,
                         testing::Values(ShotCase{"GreenEn", "EN", 1.5},
                                         ShotCase{"RedEn", "EN", 30},
                                         ShotCase{"GreenZhTw", "ZH_TW", 1.5},
                                         ShotCase{"RedZhTw", "ZH_TW", 30},
                                         ShotCase{"TabletEn", "EN", 1.5, {1536, 2048}},
                                         ShotCase{"TabletJp", "JP", 1.5, {1536, 2048}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
