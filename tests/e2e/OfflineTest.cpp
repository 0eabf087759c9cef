// Offline earnings as a returning player meets them: money for the minutes away up to
// the limit, a box for every so many minutes on the free places, the welcome popup
// with its advertisement that pays again, and nothing while the tutorial still runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "economy/ValueSystem.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "popups/PopupOffline.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using platform::WallClock;

constexpr double Minute = 60;
constexpr double Hour = 3600;

// Level 5 has 8 places: a runner, two dinosaurs and a box leave four free.
test::SavedGame Level5(FeatureTip tips = test::AllTips, bool runner = true) {
    // The save fills places 0 to 3 in a fixed order, and the tests look these indices up again to
    // see what a drop left untouched.
    test::SavedGame save;
    save.level = 5;
    save.tips = tips;
    // Without the runner, place 0 stays empty and nobody is out on the track, so five places are
    // free instead of four.
    if (runner) save.Runner(0, "Dinosaur1_3", {4.4f, -3}, DinosaurRunState::StraightUp);
    save.Dinosaur(1, "Dinosaur1_2")
        .Dinosaur(2, "Dinosaur1_1")
        .Box(3, BoxType::Common, "Dinosaur1_1");
    return save;
}

int BoxesOnBoard() {
    int n = 0;
    for (const Place* p : GameSystem::Instance().scene().board->Places) n += p->Box != nullptr;
    return n;
}

// Boots the save, then lets a test leave and come back in one of two ways. Each Away call takes a
// new baseline first, so Paid() covers the latest absence only. The constructor uses EXPECT
// because a fatal ASSERT returns from its function and can't be used in a constructor.
struct OfflinePlay {
    explicit OfflinePlay(const test::SavedGame& save = Level5()) : game(test::BootWith(save)) {
        EXPECT_TRUE(game.BootToGame());
    }
    // Closes the game, lets the clock run and opens it again.
    void AwayClosed(double seconds) {
        moneyPer = PlayerDataSystem::Instance().GetMoneyPer();
        game.Quit();
        // The balance is read after Quit, so whatever the closing game saved belongs to the
        // baseline and only the return counts as paid.
        money = PlayerDataSystem::Instance().GetMoney();
        WallClock::Advance(seconds);
        game.Restart();
        // A fatal failure here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(game.BootToGame());
    }
    void AwayPaused(double seconds) {
        moneyPer = PlayerDataSystem::Instance().GetMoneyPer();
        // The game stays alive through a pause, so the live balance serves as the baseline here.
        money = ValueSystem::Instance().Money();
        game.Pause();
        WallClock::Advance(seconds);
        game.Resume();
    }
    // This is the whole change in the balance since the baseline, whatever its source, so it must
    // be read before anything else can pay or cost money.
    BigNumber Paid() const { return ValueSystem::Instance().Money() - money; }
    PopupOffline* Popup() {
        UIStation& station = UIStation::Instance();
        // Runs the game until the popup is open and gives null if the limit of 30 passes first.
        // Tests that expect no popup therefore wait out the whole limit.
        return game.RunUntil([&] { return station.IsOpen(UI::Offline); }, 30)
                   ? station.Canvas<PopupOffline>()
                   : nullptr;
    }

    test::GameHarness game;
    BigNumber moneyPer;
    BigNumber money;
};

// One absence and its expected result. The time away is in seconds, and a case with 0 paid minutes
// ends before line and underLimit are looked at.
struct AwayCase {
    const char* name;
    double away;
    int paidMinutes;  // 0: nothing paid, no popup
    int boxes;
    const char* line;
    bool underLimit;
};
class OfflineAway : public testing::TestWithParam<AwayCase> {};

TEST_P(OfflineAway, ARestartPaysTheMinutesAwayAndDropsBoxesOnFreePlaces) {
    const AwayCase c = GetParam();
    OfflinePlay play;
    ASSERT_EQ(BoxesOnBoard(), 1);
    play.AwayClosed(c.away);
    ASSERT_GT(play.moneyPer, BigNumber(0));

    EXPECT_EQ(play.Paid(), play.moneyPer * c.paidMinutes);
    EXPECT_EQ(BoxesOnBoard(), 1 + c.boxes);
    // Every box sits on a place that was free: the dinosaurs and the old box stayed.
    PlaceGroup& board = *GameSystem::Instance().scene().board;
    EXPECT_NE(board.Places[1]->Dinosaur, nullptr);
    EXPECT_NE(board.Places[2]->Dinosaur, nullptr);
    EXPECT_NE(board.Places[3]->Box, nullptr);
    EXPECT_EQ(board.Places[0]->Box, nullptr);

    PopupOffline* popup = play.Popup();
    if (c.paidMinutes == 0) {
        EXPECT_EQ(popup, nullptr);
        return;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Profit(), play.moneyPer * c.paidMinutes);
    EXPECT_EQ(popup->TextMaxAway->text(), c.line);
    const platform::Color green = platform::Color::Bytes(47, 123, 3, 255);
    const platform::Color red = platform::Color::Bytes(255, 0, 0, 255);
    EXPECT_EQ(popup->TextMaxAway->color(), c.underLimit ? green : red);
    EXPECT_EQ(popup->clockIcon->color(), c.underLimit ? green : red);
}

// The limit adds up to 1080 minutes, so twenty hours pay 1080 and not 1200. Boxes come one per 31
// minutes: 600 / 31 gives 19, 1200 / 31 gives 38 from the uncut time, and 90 / 31 gives 2, the one
// paid case that does not fill the four free places.
INSTANTIATE_TEST_SUITE_P(
    Offline, OfflineAway,
    testing::Values(
        // The limit is 240 + 120 + 240 + 480 minutes; 19 and 38 boxes are due, 4 fit.
        AwayCase{"TenHours", 10 * Hour, 600, 4, "Away 10h (up to 18h)", true},
        AwayCase{"TwentyHours", 20 * Hour, 1080, 4, "Away 18h (up to 18h)", false},
        AwayCase{"ExactlyTheLimit", 18 * Hour, 1080, 4, "Away 18h (up to 18h)", false},
        AwayCase{"NinetyMinutes", 90 * Minute + 59, 90, 2, "Away 1.5h (up to 18h)", true},
        AwayCase{"TwoMinutes", 2 * Minute + 50, 0, 0, "", true},
        // The device clock was set back: nothing at all.
        AwayCase{"ClockSetBack", -5 * Hour, 0, 0, "", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Offline, AReturnFromPauseAlsoPaysAndTheNextOneCountsFromThatPause) {
    OfflinePlay play;
    play.AwayPaused(30 * Minute);
    EXPECT_EQ(play.Paid(), play.moneyPer * 30);
    PopupOffline* popup = play.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TextMaxAway->text(), "Away 0.5h (up to 18h)");
    popup->Get();
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::Offline));

    // If the time still counted from the first pause, it would come to more than 30 minutes and
    // pay again.
    play.AwayPaused(2 * Minute);
    EXPECT_EQ(play.Paid(), BigNumber(0));
    EXPECT_EQ(play.Popup(), nullptr);
}

TEST(Offline, TheAdvertisementPaysTheAmountAgainAndThePopupClosesItself) {
    OfflinePlay play;
    play.AwayClosed(2 * Hour);
    PopupOffline* popup = play.Popup();
    ASSERT_NE(popup, nullptr);
    const BigNumber amount = popup->Profit();
    ASSERT_EQ(amount, play.moneyPer * 120);
    EXPECT_EQ(popup->TextMaxAway->text(), "Away 2h (up to 18h)");

    play.game.Press(popup->Button2X->gameObject());
    play.game.Frames(5);
    // The second payment is in the balance within a few frames, while the amount shown is checked
    // only after a second more.
    EXPECT_EQ(play.Paid(), amount * 2);
    EXPECT_FALSE(popup->GroupOffer->activeSelf());
    play.game.Seconds(1);
    EXPECT_EQ(popup->Profit(), amount * 2);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Offline));
    ASSERT_TRUE(play.game.RunUntil([] { return !UIStation::Instance().IsOpen(UI::Offline); }, 90));
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(UI::Offline));
    // Closing by itself adds nothing to the two payments.
    EXPECT_EQ(play.Paid(), amount * 2);
}

// The popup depends on money, not on boxes: with nothing paid it stays away even though a box has
// dropped.
TEST(Offline, WithNoRunnerNoMoneyIsPaidButBoxesStillDrop) {
    OfflinePlay play(Level5(test::AllTips, false));
    play.AwayClosed(Hour);
    EXPECT_EQ(play.Paid(), BigNumber(0));
    EXPECT_EQ(play.Popup(), nullptr);
    EXPECT_EQ(BoxesOnBoard(), 1 + 1);  // 60 minutes: one box per 31
}

TEST(Offline, NothingHappensBeforeTheTutorialHasSentADinosaurOntoTheTrackTwice) {
    // Clears the one bit and keeps every other tip done, so the result rests on this step alone.
    // With all tips set, the same ten hours pay 600 minutes and fill four places.
    const auto without =
        static_cast<int>(test::AllTips) & ~static_cast<int>(FeatureTip::DragToTrack2);
    const FeatureTip tips = static_cast<FeatureTip>(without);
    OfflinePlay play(Level5(tips));
    play.AwayClosed(10 * Hour);
    EXPECT_EQ(play.Paid(), BigNumber(0));
    EXPECT_EQ(BoxesOnBoard(), 1);
    // The pause goes through the other way back into the game, which has to respect the same
    // condition.
    play.AwayPaused(Hour);
    EXPECT_EQ(play.Paid(), BigNumber(0));
    EXPECT_EQ(BoxesOnBoard(), 1);
    EXPECT_EQ(play.Popup(), nullptr);
}

// The data folder as a kill would leave it, copied at every step of an offline payment:
// when the money is paid, as each box lands, and after the frame.
struct KilledCopies {
    explicit KilledCopies(const std::filesystem::path& dataDir) : from(dataDir) {
        std::filesystem::create_directories(root);
    }
    ~KilledCopies() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Take() {
        const std::filesystem::path to = root / std::to_string(copies.size());
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
        copies.push_back(to);
    }
    // Copies at the payment's events from now on.
    void Watch() {
        GameEvents& events = GameActions::Instance().events();
        for (GameEventType type : {GameEventType::RewardCollected, GameEventType::BoxLanded})
            events.Subscribe(type, [this](const GameEvent&) { Take(); });
    }

    std::filesystem::path from;
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("dinolaps-killed-" + std::to_string(::getpid()));
    std::vector<std::filesystem::path> copies;
};

class OfflineKilled : public testing::TestWithParam<bool> {};

TEST_P(OfflineKilled, AStartFromTheStoreAtAnyMomentOfThePaymentPaysItOnceInAll) {
    const bool paused = GetParam();
    // Level 5 with 4 free places: 62 minutes drop 2 boxes, so a second payment would show.
    OfflinePlay play;
    KilledCopies killed(play.game.dataDir());
    if (paused) {
        killed.Watch();
        play.AwayPaused(62 * Minute);
    } else {
        play.moneyPer = PlayerDataSystem::Instance().GetMoneyPer();
        play.game.Quit();
        play.money = PlayerDataSystem::Instance().GetMoney();
        WallClock::Advance(62 * Minute);
        play.game.Restart();
        ASSERT_TRUE(play.game.RunUntil(
            [] { return GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 5; }));
        killed.Watch();
        ASSERT_TRUE(play.game.BootToGame());
    }
    killed.Take();
    const BigNumber paid = play.moneyPer * 62;
    ASSERT_GT(paid, BigNumber(0));
    ASSERT_EQ(play.Paid(), paid);
    ASSERT_EQ(BoxesOnBoard(), 1 + 2);
    // The payment, each box and the frame's end.
    ASSERT_EQ(killed.copies.size(), 4u);
    const BigNumber once = play.money + paid;
    const platform::DateTime killedAt = WallClock::Now();
    play.game.Close();

    for (const std::filesystem::path& copy : killed.copies) {
        SCOPED_TRACE(copy.filename().string());
        // Started again at the moment of the kill: what the copy lacks is paid now.
        test::GameHarness again({.start = killedAt, .dataDir = copy});
        ASSERT_TRUE(again.BootToGame());
        EXPECT_EQ(ValueSystem::Instance().Money(), once);
        EXPECT_EQ(BoxesOnBoard(), 1 + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Offline, OfflineKilled, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Paused" : "Closed"; });

}  // namespace
}  // namespace dino
