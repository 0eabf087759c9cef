// A player puts dinosaurs on the track: they walk onto the oval, pay at the goal with
// the floating money, run faster for a moment when tapped, come back when their place
// is tapped, and keep their piece of the track over a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "app/GameSystem.h"
#include "assets/PoolSystem.h"
#include "board/Place.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TrailRenderer.h"
#include "platform/WorldText.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/MoneyEarn.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

using platform::Vec3;
using test::DinosaurPlay;

// The floating money texts in play.
std::vector<MoneyEarn*> ShownMoney(DinosaurRunGroup& group) {
    std::vector<MoneyEarn*> out;
    group.gameObject().GetComponentsInChildren(out);
    return out;
}

TEST(TrackRun, ADinosaurDraggedOntoTheTrackRunsPaysAtTheGoalAndComesBackWhenItsPlaceIsTapped) {
    test::SavedGame save;
    save.money = "1000";
    save.Dinosaur(0, "Dinosaur1_3");  // speed 1.08, profit 85
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();

    play.game.Drag(play.PlacePos(0), play.TrackPos());
    play.game.Frames(2);
    ASSERT_EQ(group.DinosaurRunTotalCount(), 1);
    DinosaurRun* runner = group.DinosaurRuns[0];
    EXPECT_EQ(runner->ID, "Dinosaur1_3");
    EXPECT_EQ(runner->GetState(), DinosaurRunState::Ready);
    EXPECT_EQ(play.Place(0).Dinosaur->DinosaurRun, runner);
    EXPECT_TRUE(play.Saved(0).IsRun);
    // 85 / (10 / 1.08) = 9.18 -> 9, times 8.
    EXPECT_EQ(ValueSystem::Instance().MoneyPer(), 72);

    // It walks to the top of the right straight and joins the oval there.
    ASSERT_TRUE(play.game.RunUntil(
        [&] { return runner->GetState() == DinosaurRunState::UpperCircle; }, 600));

    // The first lap pays at the goal: 85 x 8, the floating money over the goal line.
    ValueSystem& values = ValueSystem::Instance();
    ASSERT_TRUE(play.game.RunUntil([&] { return values.Money() > 1000; }, 60 * 30));
    EXPECT_EQ(values.Money(), 1000 + 680);
    std::vector<MoneyEarn*> shown = ShownMoney(group);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->TextMoney->text(), "+<sprite=0>680");
    const Vec3 goal = group.GoalPos();
    EXPECT_NEAR(shown[0]->TransformRoot->position().y, goal.y, 0.6f);  // rising from the goal line
    EXPECT_NEAR(shown[0]->TransformRoot->position().x, runner->transform().position().x, 0.5f);
    play.game.Seconds(1.2);
    EXPECT_TRUE(ShownMoney(group).empty());  // faded and back in the pool
    EXPECT_EQ(values.ShowMoney(), values.Money());

    // A tap on its place calls it back.
    play.game.Tap(play.PlacePos(0));
    play.game.Seconds(0.5);
    EXPECT_EQ(group.DinosaurRunTotalCount(), 0);
    EXPECT_EQ(play.Place(0).Dinosaur->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(play.Place(0).Dinosaur->DinosaurRun, nullptr);
    EXPECT_EQ(values.MoneyPer(), 0);
    EXPECT_EQ(group.TrailColors.free().size(), 10u);
}

TEST(TrackRun, RunnersComeBackOnTheirSavedPiecesAfterARestart) {
    test::SavedGame save;
    save.level = 2;
    save.Runner(0, "Dinosaur1_2", {-4.4f, 0.5f}, DinosaurRunState::StraightDown, 180)
        .Runner(1, "Dinosaur1_1", {4.4f, -1}, DinosaurRunState::StraightUp)
        .Runner(2, "Dinosaur1_1", {4.5f, -4.5f},
                DinosaurRunState::Ready)  // dropped on the straight
        .Dinosaur(3, "Dinosaur1_4");
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();

    // Three runners at level 2: more than the two places, restored all the same.
    ASSERT_EQ(group.DinosaurRunTotalCount(), 3);
    EXPECT_TRUE(group.IsFull());
    const auto runnerOf = [&](int place) { return play.Place(place).Dinosaur->DinosaurRun; };
    ASSERT_NE(runnerOf(0), nullptr);
    EXPECT_EQ(runnerOf(0)->GetState(), DinosaurRunState::StraightDown);
    EXPECT_EQ(runnerOf(1)->GetState(), DinosaurRunState::StraightUp);
    EXPECT_EQ(runnerOf(2)->GetState(), DinosaurRunState::Ready);
    EXPECT_EQ(play.Place(3).Dinosaur->DinosaurRun, nullptr);
    // Within the first frames each is where it was saved, heading the saved way.
    EXPECT_NEAR(runnerOf(0)->transform().position().x, -4.4f, 0.05f);
    EXPECT_LT(runnerOf(0)->transform().position().y, 0.5f);
    EXPECT_NEAR(std::abs(runnerOf(0)->transform().eulerZ()), 180, 0.01f);
    EXPECT_NEAR(runnerOf(1)->transform().position().x, 4.4f, 0.05f);
    EXPECT_GT(runnerOf(1)->transform().position().y, -1);

    // Some laps later the game is closed; the poses it saved come back.
    play.game.Seconds(7.3);
    struct Pose {
        DinosaurRunState state;
        Vec3 position;
        float angle;
    };
    Pose before[3];
    for (int i = 0; i < 3; ++i)
        before[i] = {runnerOf(i)->GetState(), runnerOf(i)->transform().position(),
                     runnerOf(i)->transform().eulerZ()};
    play.game.Pause();
    play.game.Restart();
    ASSERT_TRUE(play.game.BootToGame());
    ASSERT_EQ(play.Runners().DinosaurRunTotalCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PlaceSaveState& saved = play.Saved(i);
        EXPECT_TRUE(saved.IsRun);
        EXPECT_EQ(saved.DinosaurRunSaveState.State, before[i].state);
        EXPECT_NEAR(saved.DinosaurRunSaveState.Pos.x, before[i].position.x, 0.1f);
        EXPECT_NEAR(saved.DinosaurRunSaveState.Pos.y, before[i].position.y, 0.1f);
        EXPECT_EQ(runnerOf(i)->GetState(), before[i].state);
        EXPECT_NEAR(runnerOf(i)->transform().position().x, before[i].position.x, 0.25f);
        EXPECT_NEAR(runnerOf(i)->transform().position().y, before[i].position.y, 0.25f);
    }
}

TEST(TrackRun, ImpossibleSavedRunnersStartAgainOnTheTrackAndTheRestOfTheBoardStays) {
    test::SavedGame save;
    save.level = 4;
    PlaceSaveState badState;
    badState.DinosaurID = "Dinosaur1_2";
    badState.IsRun = true;
    badState.DinosaurRunSaveState.Pos = {4.4f, 0};
    badState.DinosaurRunSaveState.State = static_cast<DinosaurRunState>(9);
    PlaceSaveState farAway = badState;
    farAway.DinosaurRunSaveState.Pos = {-250000, 1e7f};
    farAway.DinosaurRunSaveState.State = DinosaurRunState::UpperCircle;
    save.Raw(0, badState)
        .Raw(1, farAway)
        .Dinosaur(2, "Dinosaur1_1")
        .Box(3, BoxType::Common, "Dinosaur1_1");
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();

    ASSERT_EQ(group.DinosaurRunTotalCount(), 2);
    EXPECT_NE(play.Place(2).Dinosaur, nullptr);
    EXPECT_NE(play.Place(3).Box, nullptr);
    // Both find the oval and run laps on it.
    for (DinosaurRun* runner : group.DinosaurRuns) {
        ASSERT_TRUE(play.game.RunUntil(
            [&] { return runner->GetState() == DinosaurRunState::StraightDown; }, 60 * 20));
        const Vec3 p = runner->transform().position();
        EXPECT_LT(std::abs(p.x), 5.0f);
        EXPECT_LT(std::abs(p.y), 8.0f);
    }
    // A tap on a place still calls its runner back.
    play.game.Tap(play.PlacePos(1));
    play.game.Seconds(0.5);
    EXPECT_EQ(group.DinosaurRunTotalCount(), 1);
    EXPECT_EQ(play.Place(1).Dinosaur->GetNowState(), DinosaurState::Idle);
}

TEST(TrackRun, ATapRunsTwiceAsFastWithATrailUntilASecondAfterTheLastTap) {
    test::SavedGame save;
    save.Runner(0, "Dinosaur1_1", {4.4f, -3}, DinosaurRunState::StraightUp);
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRun* runner = play.Runners().DinosaurRuns.at(0);
    ASSERT_TRUE(play.game.RunUntil(
        [&] { return runner->GetState() == DinosaurRunState::StraightDown; }, 60 * 10));
    play.game.Seconds(0.3);
    platform::TrailRenderer* trail = runner->TrailRendererSpeed;
    EXPECT_FALSE(trail->enabled());

    // Into the body, which stands over the runner's feet whichever way it turns.
    const auto tapRunner = [&] { play.game.Tap(runner->transform().TransformPoint({0, 0.6f, 0})); };
    tapRunner();
    EXPECT_EQ(runner->ClickSpeedUp, 2);
    EXPECT_TRUE(trail->enabled());
    const float y0 = runner->transform().position().y;
    play.game.Frames(6);
    EXPECT_NEAR(y0 - runner->transform().position().y, 2 * 3 * 1.0f * 6 / 60.0f,
                1e-3f);  // factor 2

    play.game.Seconds(0.6);
    tapRunner();  // a second tap restarts the second
    play.game.Seconds(0.8);
    EXPECT_EQ(runner->ClickSpeedUp, 2);
    play.game.Seconds(0.3);
    EXPECT_EQ(runner->ClickSpeedUp, 1);
    EXPECT_FALSE(trail->enabled());
}

}  // namespace
}  // namespace dino

namespace dino {
namespace {

TEST(TrackRun, TheSpeedUpDoublesSpeedAndMoneyPerSecondAndTheFiveFoldProfitMultipliesBoth) {
    test::SavedGame save;
    save.Runner(0, "Dinosaur1_3", {4.4f, -3}, DinosaurRunState::StraightUp);
    DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRun* runner = play.Runners().DinosaurRuns.at(0);
    ValueSystem& values = ValueSystem::Instance();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    ASSERT_EQ(values.MoneyPer(), 72);
    const auto lap = [&] {
        const BigNumber before = values.Money();
        runner->GetProfit();
        return values.Money() - before;
    };

    data.SetSpeedUpEndTime(platform::WallClock::Now().AddSeconds(60));
    Boosts::Instance().speedUp().SetState(CoolDownStateNow::Running);
    EXPECT_EQ(runner->SpeedUpPower, 2);
    EXPECT_TRUE(runner->TrailRendererSpeed->enabled());
    EXPECT_EQ(values.MoneyPer(), 144);
    EXPECT_EQ(lap(), 680);  // the speed-up runs faster, it does not pay more per lap

    // A tap doubles again, and the trail of the boost stays.
    play.game.Tap(runner->transform().TransformPoint({0, 0.6f, 0}));
    EXPECT_EQ(runner->ClickSpeedUp * runner->SpeedUpPower, 4);
    play.game.Seconds(1.1);
    EXPECT_EQ(runner->ClickSpeedUp, 1);
    EXPECT_TRUE(runner->TrailRendererSpeed->enabled());

    data.SetProfit5XEndTime(platform::WallClock::Now().AddSeconds(60));
    Boosts::Instance().profit5X().SetState(CoolDownStateNow::Running);
    EXPECT_EQ(values.MoneyPer(), 720);
    EXPECT_EQ(lap(), 3400);

    // The boosts run out while the game is in the background: normal pace, no trail.
    platform::WallClock::Advance(61);
    play.game.Focus(true);
    play.game.Frames(3);
    EXPECT_EQ(runner->SpeedUpPower, 1);
    EXPECT_FALSE(runner->TrailRendererSpeed->enabled());
    EXPECT_EQ(values.MoneyPer(), 72);
}

TEST(TrackRun, ALapPaysTheFactorsInForceAsItCrossesTheGoal) {
    test::SavedGame save;
    save.Runner(0, "Dinosaur1_3", {4.4f, -3}, DinosaurRunState::StraightUp);
    DinosaurPlay play(save, test::WithoutBoosts());
    ASSERT_EQ(play.Runners().DinosaurRuns.size(), 1u);
    ValueSystem& values = ValueSystem::Instance();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const auto nextLap = [&] {
        const BigNumber before = values.Money();
        EXPECT_TRUE(play.game.RunUntil([&] { return values.Money() > before; }, 60 * 30));
        return values.Money() - before;
    };
    EXPECT_EQ(nextLap(), 680);  // 85 x 8

    data.SetProfit5XEndTime(platform::WallClock::Now().AddSeconds(600));
    Boosts::Instance().profit5X().SetState(CoolDownStateNow::Running);
    EXPECT_EQ(nextLap(), 3400);
    data.AddFeatureDeco(FeatureDeco::Tree);  // what a claimed album gift does
    EXPECT_EQ(nextLap(), 3740);              // x 1.1
    data.AddFeatureDeco(FeatureDeco::Egg);
    EXPECT_EQ(nextLap(), 4080);  // x 1.2

    platform::WallClock::Advance(601);
    play.game.Focus(true);
    EXPECT_EQ(nextLap(), 816);
}

// The floating money of a late game once ran off the screen: "+2.42e32" over a goal at the
// left edge began at the screen's edge, and an amount shown near the top rose out of it.
// At every shape the whole text stays on the screen from its start to the top of its rise.
TEST(TrackRun, FloatingMoneyStaysOnTheScreenAllTheWayUpAtEveryShape) {
    for (const platform::Vec2 screen :
         {platform::Vec2{540, 960}, platform::Vec2{1080, 2340}, platform::Vec2{1536, 2048}}) {
        const std::string shape = std::to_string(static_cast<int>(screen.x)) + "x" +
                                  std::to_string(static_cast<int>(screen.y));
        test::HarnessOptions options;
        options.software = true;
        options.screen = screen;
        DinosaurPlay play(test::SavedGame{}, test::WithoutBoosts(options));
        DinosaurRunGroup& group = play.Runners();
        const Vec3 corner = platform::Camera::main()->ScreenToWorldPoint({0, 0});
        const BigNumber late = *BigNumber::Parse("242000000000000000000000000000000");
        for (const auto& [where, asked, amount] :
             {std::tuple{"at the left edge", Vec3{corner.x, group.GoalPos().y, 0}, late},
              std::tuple{"at the right edge", Vec3{-corner.x, group.GoalPos().y, 0}, late},
              std::tuple{"near the top", Vec3{0, corner.y - 0.5f, 0}, BigNumber(78720)}}) {
            SCOPED_TRACE(shape + " " + where);
            PoolSystem& pool = PoolSystem::Instance();
            auto* money = pool.Get<MoneyEarn>(Bundle::Game, "MoneyEarn", FileExtension::Template,
                                              &group.transform());
            ASSERT_NE(money, nullptr);
            money->Show(pool, asked, amount);
            const platform::Transform* label = money->TextMoney->transform().Find("Label");
            ASSERT_NE(label, nullptr);
            for (int frame = 3; frame <= 36; frame += 3) {
                play.game.Frames(3);
                const platform::Rect r = play.game.engine().ui().ScreenRect(label->gameObject());
                EXPECT_GT(r.w, 0);
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y)
                    << "frame " << frame << ": " << r.x << ", " << r.y << ", " << r.w << " x "
                    << r.h;
            }
            play.game.Seconds(1);  // faded and back in the pool
        }
    }
}

}  // namespace
}  // namespace dino
