// The bonus runner as a player meets it: it runs in front of the dinosaurs, a tap pays
// the best dinosaur's profit times a multiplier, five taps and it is gone; the chance
// of the five-fold offer is drawn once an appearance; untouched it leaves after ten
// seconds and comes back where it left.
#include <gtest/gtest.h>

#include <vector>

#include "app/GameSystem.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/DinosaurCloner.h"
#include "board/PlaceGroup.h"
#include "data/DinosaurTable.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/WallClock.h"
#include "platform/World.h"
#include "popups/PopupAdsProfit5X.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "track/BonusObject.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using platform::WallClock;

// The higher of the two saved dinosaurs, and so the one whose profit sets the pay of a tap.
constexpr const char* Best = "Dinosaur1_4";

// A booted game plus the bonus runner. Show must come before OnTrack and Tap, because the pointer
// to the runner is null until then.
struct BonusPlay {
    // The fatal ASSERT macros cannot be used in a constructor, so a failed boot is recorded here
    // without stopping the test.
    BonusPlay() : game(test::BootWith(Save())) { EXPECT_TRUE(game.BootToGame()); }
    static test::SavedGame Save() {
        test::SavedGame save;
        save.Dinosaur(0, Best).Dinosaur(1, "Dinosaur1_1");
        return save;
    }
    // The bonus runner onto the track, as the cloner sends it.
    BonusObject& Show() {
        bonus = PoolSystem::Instance().Get<BonusObject>(Bundle::Game, "BonusObject",
                                                        FileExtension::Template, nullptr);
        EXPECT_NE(bonus, nullptr);
        bonus->Board = GameSystem::Instance().scene().board;
        bonus->Show();
        game.Frames(1);
        return *bonus;
    }
    bool OnTrack() const { return bonus->gameObject().activeSelf(); }
    // A tap where the runner is now; what it paid.
    BigNumber Tap() {
        // The pay is the difference in money around the tap. This holds because both saved
        // dinosaurs stand on their places and none is running for profit.
        const BigNumber before = ValueSystem::Instance().Money();
        game.Tap(bonus->transform().position() + platform::Vec3{0, 0.65f, 0});
        return ValueSystem::Instance().Money() - before;
    }
    // One tap's pay for a multiplier of 1.
    static BigNumber Base() {
        return ResourceStation::Instance().LoadJson<DinosaurTable>()->Profit(Best) * 8;
    }
    test::GameHarness game;
    BonusObject* bonus = nullptr;
};

// The test cannot know which multiplier was drawn, so it accepts a match with any entry of
// randomAdd. The product is rounded once, at the end, so that it compares exactly with the money
// paid.
bool IsMultiple(const BigNumber& paid, const BigNumber& base, int factor) {
    for (float m : BonusObject::randomAdd)
        if (paid == (base * factor * BigNumber::FromFloat(m)).Round()) return true;
    return false;
}

TEST(Bonus, ItRunsTheOvalInFrontOfTheRunners) {
    BonusPlay play;
    BonusObject& bonus = play.Show();
    EXPECT_EQ(bonus.GetState(), DinosaurRunState::StraightUp);
    EXPECT_FLOAT_EQ(bonus.transform().position().z, BonusObject::DrawDepth);
    std::vector<DinosaurRunState> pieces{bonus.GetState()};
    // 540 frames are nine seconds at 60 frames a second: time for a full lap, yet short of the
    // moment an untouched runner leaves.
    for (int frame = 0; frame < 60 * 9; ++frame) {
        play.game.Frames(1);
        if (bonus.GetState() != pieces.back()) pieces.push_back(bonus.GetState());
    }
    const std::vector<DinosaurRunState> lap{
        DinosaurRunState::StraightUp, DinosaurRunState::UpperCircle, DinosaurRunState::StraightDown,
        DinosaurRunState::DownCircle, DinosaurRunState::StraightUp};
    // Guards the copy of the first five pieces below, which would otherwise read past the end if
    // the runner had not finished its lap.
    ASSERT_GE(pieces.size(), lap.size());
    EXPECT_EQ(std::vector<DinosaurRunState>(pieces.begin(), pieces.begin() + 5), lap);
    EXPECT_TRUE(play.OnTrack());
}

TEST(Bonus, FivePayingTapsPayFiveAmountsAndTheRunnerLeavesAtTheFifth) {
    BonusPlay play;
    BonusObject& bonus = play.Show();
    // Marks the chance as already drawn, so the taps keep the value set here instead of drawing
    // their own.
    bonus.IsRandom = true;
    bonus.RandomValue = 0.9f;  // no offer this appearance
    for (int tap = 1; tap <= 5; ++tap) {
        const BigNumber paid = play.Tap();
        EXPECT_TRUE(IsMultiple(paid, BonusPlay::Base(), 1))
            << "tap " << tap << " paid " << paid.ToString();
        EXPECT_EQ(play.OnTrack(), tap < 5) << "tap " << tap;
    }
    // The count starts over once the runner has left, ready for its next appearance.
    EXPECT_EQ(bonus.TouchTimes, 0);
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(UI::AdsProfit5X));
}

// Three taps pay while the five-fold profit runs, although the second and third already hold a
// value that means an offer. Once the profit has run out, the fourth tap brings the offer instead
// of money and ends the appearance before the fifth.
TEST(Bonus, TheChanceDrawnOnTheFirstTapHoldsForTheWholeAppearance) {
    BonusPlay play;
    Profit5XSystem& profit5X = Boosts::Instance().profit5X();
    PlayerDataSystem::Instance().SetProfit5XEndTime(WallClock::Now().AddSeconds(60));
    profit5X.SetState(CoolDownStateNow::Running);

    BonusObject& bonus = play.Show();
    EXPECT_FALSE(bonus.IsRandom);
    // This tap draws at random, but the running profit rules out an offer, so it pays whatever was
    // drawn.
    EXPECT_GT(play.Tap(), BigNumber(0));
    ASSERT_TRUE(bonus.IsRandom);
    // As if 0.2 had been drawn: an offer, but not while the five-fold profit runs.
    bonus.RandomValue = 0.2f;
    EXPECT_GT(play.Tap(), BigNumber(0));
    EXPECT_GT(play.Tap(), BigNumber(0));
    EXPECT_FLOAT_EQ(bonus.RandomValue, 0.2f);
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(UI::AdsProfit5X));

    // Only the end time moves into the past. RandomValue stays 0.2, so the next tap acts on the
    // same draw as before.
    PlayerDataSystem::Instance().SetProfit5XEndTime(WallClock::Now().AddSeconds(-1));
    EXPECT_EQ(play.Tap(), BigNumber(0));
    EXPECT_FALSE(play.OnTrack());
    ASSERT_TRUE(
        play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::AdsProfit5X); }, 60));
}

TEST(Bonus, DuringTheSpeedUpEachTapPaysTwiceAsMuch) {
    BonusPlay play;
    BonusObject& bonus = play.Show();
    bonus.IsRandom = true;
    bonus.RandomValue = 0.9f;
    // The same seed before both taps makes them draw the same multiplier, which leaves the
    // speed-up as the only difference and allows an exact comparison with twice the pay.
    platform::Random::InitState(7);
    const BigNumber normal = play.Tap();

    PlayerDataSystem::Instance().SetSpeedUpEndTime(WallClock::Now().AddSeconds(60));
    Boosts::Instance().speedUp().SetState(CoolDownStateNow::Running);
    platform::Random::InitState(7);
    const BigNumber fast = play.Tap();
    EXPECT_TRUE(IsMultiple(normal, BonusPlay::Base(), 1));
    EXPECT_EQ(fast, normal * 2);
}

TEST(Bonus, TapsWhileADinosaurIsHeldDoNothing) {
    BonusPlay play;
    BonusObject& bonus = play.Show();
    // Sets the flag directly instead of performing a drag. A blocked tap must pay nothing, draw no
    // chance and not count towards the five.
    GameSystem::Instance().scene().board->IsDragDinosaur = true;
    EXPECT_EQ(play.Tap(), BigNumber(0));
    EXPECT_FALSE(bonus.IsRandom);
    EXPECT_EQ(bonus.TouchTimes, 0);
    GameSystem::Instance().scene().board->IsDragDinosaur = false;
    // Rules out an offer, so the last tap is sure to pay once the flag is cleared.
    bonus.IsRandom = true;
    bonus.RandomValue = 0.9f;
    EXPECT_GT(play.Tap(), BigNumber(0));
}

TEST(Bonus, UntouchedItLeavesAfterTenSecondsAndComesBackWhereItLeft) {
    BonusPlay play;
    BonusObject& bonus = play.Show();
    bonus.IsRandom = true;
    bonus.RandomValue = 0.9f;
    play.Tap();
    // The two waits lie on either side of the limit: half a second before it the runner is still
    // there, a tenth after it the runner has gone.
    play.game.Seconds(BonusObject::DisappearTime - 0.5);
    EXPECT_TRUE(play.OnTrack());
    play.game.Seconds(0.6);
    ASSERT_FALSE(play.OnTrack());
    const DinosaurRunState left = bonus.LastState;
    const platform::Vec3 pose = bonus.transform().position();
    EXPECT_NE(left, DinosaurRunState::None);

    // The cloner sends the same pooled runner again: it resumes there, and the tap of
    // the last appearance still counts towards the five.
    GameSystem::Instance().scene().cloner->SetState(DinosaurClonerState::Bonus);
    EXPECT_TRUE(play.OnTrack());
    EXPECT_EQ(bonus.GetState(), left);
    EXPECT_NEAR(bonus.transform().position().x, pose.x, 1e-4);
    EXPECT_NEAR(bonus.transform().position().y, pose.y, 1e-4);
    // The draw belongs to one appearance and is cleared, whereas the tap count carries over.
    EXPECT_FALSE(bonus.IsRandom);
    EXPECT_EQ(bonus.TouchTimes, 1);
    EXPECT_EQ(GameSystem::Instance().scene().cloner->StateNow(), DinosaurClonerState::Wait);
}

}  // namespace
}  // namespace dino
