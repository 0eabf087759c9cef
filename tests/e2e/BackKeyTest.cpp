// The Back key belongs to whatever covers the whole screen: the loading screen, the
// loading overlay of an advertisement and the advertisement itself. Only on the bare
// game does it ask whether to leave.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "economy/Boosts.h"
#include "economy/SpeedUpSystem.h"
#include "platform/GameObject.h"
#include "platform/IPlatform.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "popups/PopupNoSpace.h"
#include "services/AdsSystem.h"
#include "services/RewardedBreak.h"
#include "services/ScriptedAdNetwork.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasMain.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

bool VideoReady() {
    ClientReward* client = AdsSystem::Instance().AdsReward();
    return client && client->RewardedAd && client->RewardedAd->IsLoaded();
}

bool QuitAsked() {
    UIStation& station = UIStation::Instance();
    return station.IsOpen(UI::Quit) || station.IsLiningUp(UI::Quit);
}

// The speed-up button asks for an advertisement.
void PressSpeedUp(test::GameHarness& game) {
    auto* main = game.Find("CanvasMain")->GetComponent<CanvasMain>();
    game.Press(main->CanvasBottomLeft->ButtonSpeedUp->gameObject());
}

TEST(BackKey, DuringTheRewardedBreakClosesTheBreakAndNeverAsksToQuit) {
    test::HarnessOptions options;
    options.desktopAds = true;
    test::GameHarness game(test::BootWith(test::SavedGame{}, options));
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(game.RunUntil(VideoReady, 300));
    PressSpeedUp(game);
    game.Frames(2);
    ASSERT_NE(game.Find(RewardedBreak::ObjectName), nullptr);

    game.Key(platform::Key::Escape);
    EXPECT_EQ(game.Find(RewardedBreak::ObjectName), nullptr) << "Back is the break's close";
    EXPECT_TRUE(platform::Log::Contains("OnClosed ("));
    game.Seconds(6);
    EXPECT_FALSE(QuitAsked());
    EXPECT_FALSE(UIStation::Instance().IsExist(UI::Quit));
    EXPECT_EQ(Boosts::Instance().speedUp().StateNow(), CoolDownStateNow::Idle)
        << "closed early: no reward";

    // With nothing covering the game any more, Back asks again.
    game.Key(platform::Key::Escape);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Quit));
}

TEST(BackKey, UnderTheLoadingOverlayDoesNothing) {
    test::GameHarness game(test::BootWith(test::SavedGame{}));
    game.ads()->script.loadAtOnce = false;  // the video never becomes ready
    ASSERT_TRUE(game.BootToGame());
    PressSpeedUp(game);
    game.Frames(1);
    UIStation& station = UIStation::Instance();
    ASSERT_TRUE(station.IsOpen(UI::Loading));

    // Even with a popup opened over the overlay meanwhile.
    station.Show<PopupNoSpace>();
    for (int i = 0; i < 3; ++i) game.Key(platform::Key::Escape);
    EXPECT_TRUE(station.IsOpen(UI::Loading));
    EXPECT_TRUE(station.IsOpen(UI::NoSpace));
    EXPECT_FALSE(QuitAsked());

    game.Seconds(5.5);
    ASSERT_FALSE(station.IsOpen(UI::Loading)) << "the wait gives up";
    game.Key(platform::Key::Escape);
    EXPECT_FALSE(station.IsOpen(UI::NoSpace));
    EXPECT_FALSE(QuitAsked());
}

TEST(BackKey, UnderTheLoadingScreenDoesNothing) {
    test::GameHarness game(test::BootWith(test::SavedGame{}));
    // The game root listens from its third start-up step on; the loading screen
    // covers the game until the sixth.
    ASSERT_TRUE(game.RunUntil(
        [] { return GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 3; }));
    ASSERT_LT(GameSystem::Instance().startupStep(), GameSystem::StartupSteps);
    game.Key(platform::Key::Escape);
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    EXPECT_FALSE(UIStation::Instance().IsExist(UI::Quit));
}

}  // namespace
}  // namespace dino
