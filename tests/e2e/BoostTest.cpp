// The two timed boosts as a player meets them: the speed-up button and its
// confirmation, rewards that stack, boosts that survive closing the game and run
// down meanwhile, and the clock moved while the game is paused.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSystem.h"
#include "assets/MusicSystem.h"
#include "assets/ResourceStation.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/ValueTable.h"
#include "economy/Boosts.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "popups/PopupAdsProfit5X.h"
#include "save/PlayerDataSystem.h"
#include "services/ScriptedAdNetwork.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasMain.h"
#include "ui/CanvasTop.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using platform::WallClock;

// Everything one boost tells its observers.
struct Heard : ICoolDownObserver, ICoolDownTimeObserver {
    // Registers for both kinds of news at once. A boost that already runs at this point is not
    // reported afterwards: a Heard made after the start hears only the later stop, which is why
    // one test below expects states to hold just false.
    explicit Heard(CoolDownSystem& boost) : boost(boost) {
        boost.RegisterCD(this);
        boost.RegisterCDTime(this);
    }
    // If the Boosts instance has gone first, the reference to the boost is no longer valid, so
    // nothing may be touched. In the tests a Heard is declared after its BoostPlay and so is
    // destroyed before it, while the game is still up.
    ~Heard() override {
        if (Boosts::HasInstance()) {
            boost.UnRegisterCD(this);
            boost.UnRegisterCDTime(this);
        }
    }
    void OnRunningChange(bool isRunning, CoolDownType) override { states.push_back(isRunning); }
    void OnCDTime(double second, CoolDownType) override {
        // Compared exactly: a count that merely comes close to zero does not add one. The tests
        // use this to prove that the end is told once and not on every frame after it.
        if (second == 0) ++zeros;
        last = second;
    }
    CoolDownSystem& boost;
    // Kept in order of arrival, so comparing the whole vector checks both the values and how many
    // changes were told.
    std::vector<bool> states;
    int zeros = 0;
    double last = -1;
};

CanvasMain& Main(test::GameHarness& game) {
    return *game.Find("CanvasMain")->GetComponent<CanvasMain>();
}

// Measures from the stored end time to the wall clock, unlike CDSecond, which counts on frame
// time. The wall clock moves here only when a test advances it, so a fresh reward can be compared
// to within 1e-6.
double SecondsLeft(const CoolDownSystem& boost) {
    return boost.EndTime().SecondsSince(WallClock::Now());
}

// Read from the game's own table, so the expectations follow when the length of a reward is
// changed in the data.
int SpeedUpSecond() {
    return ResourceStation::Instance().LoadJson<ValueTable>()->SpeedUp_Second();
}
int ValueTableProfit5XSecond() {
    return ResourceStation::Instance().LoadJson<ValueTable>()->Profit5X_Second();
}

struct BoostPlay {
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor cannot do
    // that. A failed boot is recorded, but the body of the test still runs.
    BoostPlay() : game(test::BootWith(test::SavedGame{})) { EXPECT_TRUE(game.BootToGame()); }
    // Looked up anew on each call, so after a Restart it gives the canvas of the new game. A
    // reference taken before the restart must not be used after it.
    CanvasBottomLeft& left() { return *Main(game).CanvasBottomLeft; }
    // The speed-up button, then frames until the reward has been paid.
    void WatchSpeedUpAd() {
        // Counted from the value before the press, so the helper can be called several times in
        // one game.
        const int shown = game.ads()->showCount;
        game.Press(left().ButtonSpeedUp->gameObject());
        // Checked before any further frame runs: the press itself must ask for the video.
        EXPECT_EQ(game.ads()->showCount, shown + 1);
        game.Frames(5);
    }
    test::GameHarness game;
};

TEST(Boost, TwoSpeedUpRewardsInARowStackWithOneConfirmationAndOneStart) {
    BoostPlay play;
    SpeedUpSystem& speedUp = Boosts::Instance().speedUp();
    Heard heard(speedUp);
    UIStation& station = UIStation::Instance();
    ASSERT_FALSE(speedUp.IsRunning());
    EXPECT_EQ(MusicSystem::Instance().NowBGM, BGMName::Common);

    play.WatchSpeedUpAd();
    EXPECT_TRUE(speedUp.IsRunning());
    // The clock has not moved since the reward, so exactly one reward is left, whatever frames
    // have passed.
    EXPECT_NEAR(SecondsLeft(speedUp), SpeedUpSecond(), 1e-6);
    EXPECT_TRUE(station.IsOpen(UI::SpeedUp));
    EXPECT_EQ(MusicSystem::Instance().NowBGM, BGMName::SpeedUp);
    EXPECT_TRUE(play.left().TextSpeedUpTime->gameObject().activeSelf());
    // The confirmation closes by itself.
    play.game.Seconds(1.6);
    EXPECT_FALSE(station.IsOpen(UI::SpeedUp));

    play.WatchSpeedUpAd();
    // The 1.6 seconds of frames in between did not move the clock, so the second reward lands on
    // the untouched first one. With 240 s each, 480 s are left and not 478.
    EXPECT_NEAR(SecondsLeft(speedUp), 2 * SpeedUpSecond(), 1e-6);
    EXPECT_FALSE(station.IsOpen(UI::SpeedUp));
    // Not open could also mean still waiting its turn, so the line of waiting pop-ups is checked
    // as well.
    EXPECT_FALSE(station.IsLiningUp(UI::SpeedUp));
    EXPECT_EQ(heard.states, std::vector<bool>{true});
    // The count-down has taken the new end at once.
    EXPECT_GT(speedUp.CDSecond(), 2 * SpeedUpSecond() - 5);
}

TEST(Boost, AVideoClosedWithoutTheRewardGrantsNothing) {
    BoostPlay play;
    // Set before the press, as the outcome must be known when the video is shown. WatchSpeedUpAd
    // still holds here, since a video closed early counts as shown.
    play.game.ads()->script.show = ScriptedAdNetwork::ShowOutcome::ClosedEarly;
    play.WatchSpeedUpAd();
    play.game.Seconds(1);
    EXPECT_FALSE(Boosts::Instance().speedUp().IsRunning());
    EXPECT_EQ(Boosts::Instance().speedUp().StateNow(), CoolDownStateNow::Idle);
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::SpeedUp));
}

TEST(Boost, TheSpeedUpButtonIgnoresTapsWhileADinosaurIsHeld) {
    BoostPlay play;
    GameSystem::Instance().scene().board->IsDragDinosaur = true;
    // Pressed directly and not through WatchSpeedUpAd, which would expect a video.
    play.game.Press(play.left().ButtonSpeedUp->gameObject());
    play.game.Frames(5);
    EXPECT_EQ(play.game.ads()->showCount, 0);
    EXPECT_FALSE(Boosts::Instance().speedUp().IsRunning());
}

// Closing with seconds left, then opening again later: the boost ran down meanwhile.
struct ClosedCase {
    const char* name;
    double away;
    bool running;
};
class BoostClosed : public testing::TestWithParam<ClosedCase> {};

TEST_P(BoostClosed, ARestartFindsTheBoostRunDownByTheTimeAway) {
    const ClosedCase c = GetParam();
    BoostPlay play;
    // Written straight into the player data, without a video. UpdateCD follows so that the boost
    // sees the new end.
    PlayerDataSystem::Instance().SetSpeedUpEndTime(WallClock::Now().AddSeconds(100));
    Boosts::Instance().speedUp().UpdateCD();
    play.game.Quit();
    // Advanced between Quit and Restart, so the time passes while no game runs and only the saved
    // end time can account for it.
    WallClock::Advance(c.away);
    play.game.Restart();
    ASSERT_TRUE(play.game.BootToGame());

    SpeedUpSystem& speedUp = Boosts::Instance().speedUp();
    CanvasBottomLeft& left = play.left();
    EXPECT_EQ(speedUp.IsRunning(), c.running);
    EXPECT_EQ(speedUp.StateNow(), c.running ? CoolDownStateNow::Running : CoolDownStateNow::Idle);
    EXPECT_EQ(left.TextSpeedUpTime->gameObject().activeSelf(), c.running);
    EXPECT_EQ(MusicSystem::Instance().NowBGM, c.running ? BGMName::SpeedUp : BGMName::Common);
    if (c.running) {
        // The start-up took a few frames of its own.
        EXPECT_NEAR(speedUp.CDSecond(), 100 - c.away, 0.5);
        // Of 100 s, 40 passed while closed. The start-up frames take the remaining 60 just below a
        // whole minute, and the fraction is cut off, so 59 is shown.
        EXPECT_EQ(left.TextSpeedUpTime->text(), "00:59");
    }
}

TEST_P(BoostClosed, TheFiveFoldRunsDownWhileClosedAndShowsWhatIsLeft) {
    const ClosedCase c = GetParam();
    BoostPlay play;
    PlayerDataSystem::Instance().SetProfit5XEndTime(WallClock::Now().AddSeconds(100));
    Boosts::Instance().profit5X().SetState(CoolDownStateNow::Running);
    play.game.Quit();
    WallClock::Advance(c.away);
    play.game.Restart();
    ASSERT_TRUE(play.game.BootToGame());

    CanvasTop& top = *Main(play.game).CanvasTop;
    EXPECT_EQ(Boosts::Instance().profit5X().IsRunning(), c.running);
    EXPECT_EQ(top.Badge5X->activeSelf(), c.running);
    // activeInHierarchy takes the parents into account, so the text also counts as hidden when
    // only something above it is switched off.
    EXPECT_EQ(top.TextProfit5XTime->gameObject().activeInHierarchy(), c.running);
    if (c.running) {
        EXPECT_EQ(top.TextProfit5XTime->text(), "00:59");
    }
}

// Both cases start from 100 s: 40 s away leaves 60, and 200 s away is 100 s past the end.
INSTANTIATE_TEST_SUITE_P(Away, BoostClosed,
                         testing::Values(ClosedCase{"Away40s", 40, true},
                                         ClosedCase{"Away200s", 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Boost, AfterALongPauseTheCountJumpsToTheClockAndEndsWithOneZero) {
    BoostPlay play;
    play.WatchSpeedUpAd();
    SpeedUpSystem& speedUp = Boosts::Instance().speedUp();
    Heard heard(speedUp);
    play.game.Seconds(2);
    // The count runs on frame time while the clock stands still.
    EXPECT_NEAR(speedUp.CDSecond(), SpeedUpSecond() - 2, 0.1);

    play.game.Pause();
    WallClock::Advance(100);
    play.game.Resume();
    // The two seconds counted on frames are given back: the clock moved by 100, so the count is
    // the reward less 100 and not less 102.
    EXPECT_NEAR(speedUp.CDSecond(), SpeedUpSecond() - 100, 0.1);

    // Focus brings it back to the clock too, and past the end it stops.
    play.game.Pause();
    WallClock::Advance(SpeedUpSecond());
    // Focus comes without a Resume, so this path alone must bring the count back to the clock. By
    // now the clock stands 100 s past the end.
    play.game.Focus(true);
    play.game.Frames(3);
    EXPECT_EQ(speedUp.StateNow(), CoolDownStateNow::Idle);
    EXPECT_EQ(heard.states, std::vector<bool>{false});
    EXPECT_EQ(heard.zeros, 1);
    EXPECT_FALSE(play.left().TextSpeedUpTime->gameObject().activeSelf());
    EXPECT_EQ(MusicSystem::Instance().NowBGM, BGMName::Common);
}

TEST(Boost, FrameTimeRunsTheCountDownAndTheClockHasTheLastWord) {
    BoostPlay play;
    play.WatchSpeedUpAd();
    SpeedUpSystem& speedUp = Boosts::Instance().speedUp();
    Heard heard(speedUp);
    // The frames use up the count while the clock stands still: the count is taken
    // from the clock again and the boost goes on.
    play.game.Seconds(SpeedUpSecond() + 1);
    EXPECT_EQ(speedUp.StateNow(), CoolDownStateNow::Running);
    // Taking the count from the clock again must not look like an end to the observers.
    EXPECT_EQ(heard.zeros, 0);
    WallClock::Advance(SpeedUpSecond() + 1);
    // With 240 s, the earlier 241 s of frames refilled the count near the end and left about 239,
    // so 240 s more are enough to reach zero. This time the clock is past the end and the boost
    // stops.
    play.game.Seconds(SpeedUpSecond());
    EXPECT_EQ(speedUp.StateNow(), CoolDownStateNow::Idle);
    EXPECT_EQ(heard.zeros, 1);
}

TEST(Boost, TheFiveFoldOfferStartsTheBoostShowsTheBadgeAndClosesItself) {
    BoostPlay play;
    UIStation& station = UIStation::Instance();
    // Put in line by hand, so the test does not depend on when the game itself would make the
    // offer.
    station.AddToLine(UI::AdsProfit5X, {PopupAdsProfit5X::PopShow, {}});
    ASSERT_TRUE(play.game.RunUntil([&] { return station.IsOpen(UI::AdsProfit5X); }, 120));
    auto* offer = station.Canvas<PopupAdsProfit5X>();
    play.game.Seconds(0.6);  // scaled in
    play.game.Press(offer->ButtonAds->gameObject());
    play.game.Frames(5);

    Profit5XSystem& profit = Boosts::Instance().profit5X();
    EXPECT_TRUE(profit.IsRunning());
    EXPECT_NEAR(SecondsLeft(profit), ValueTableProfit5XSecond(), 1e-6);
    EXPECT_FALSE(station.IsOpen(UI::AdsProfit5X));
    EXPECT_FALSE(station.IsLiningUp(UI::AdsProfit5X));
    CanvasTop& top = *Main(play.game).CanvasTop;
    EXPECT_TRUE(top.Badge5X->activeSelf());
    ASSERT_NE(top.ParticleMain5X, nullptr);
    EXPECT_TRUE(top.ParticleMain5X->activeSelf());
    // Its time left under the badge, as the speed-up shows its own.
    ASSERT_NE(top.TextProfit5XTime, nullptr);
    EXPECT_TRUE(top.TextProfit5XTime->gameObject().activeInHierarchy());
    play.game.Seconds(2);
    EXPECT_EQ(top.TextProfit5XTime->text(),
              Common::TimeString(static_cast<int>(profit.CDSecond())));
    // Without this, a text stuck at the full length could go unnoticed if the count were stuck
    // too. After two seconds it must have moved.
    EXPECT_NE(top.TextProfit5XTime->text(), Common::TimeString(ValueTableProfit5XSecond()));
    // The speed-up knows nothing of it.
    EXPECT_FALSE(Boosts::Instance().speedUp().IsRunning());
    EXPECT_EQ(MusicSystem::Instance().NowBGM, BGMName::Common);
}

}  // namespace
}  // namespace dino
