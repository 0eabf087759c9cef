// Runners on a crowded track. They used to run on one line: ten of them bunched into a
// heap where a faster one ran over a slower one. Now each runs on one of the track's
// lanes, side by side with the others, and a runner entering waits at the start while
// another of its lane is close by. A lap pays the same and takes the same time on every
// lane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "dinosaur/DinosaurPlay.h"
#include "support/ReferencePicture.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/TrackPlanner.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

struct Lap {
    int frame;
    BigNumber amount;
};

TEST(RunnerLanes, ALapPaysTheSameAndTakesTheSameTimeOnEveryLane) {
    // Five of one kind spread along the right straight, one on each lane, as saved.
    test::SavedGame save;
    save.level = 8;
    for (int i = 0; i < 5; ++i)
        save.Runner(i, "Dinosaur1_6",
                    {TrackPlanner::MINOR_AXIS + TrackPlanner::Lanes[static_cast<size_t>(i)],
                     -2.5f + 1.2f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    test::DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 5);
    std::vector<float> lanes;
    for (const DinosaurRun* runner : group.DinosaurRuns)
        lanes.push_back(runner->trackPlanner.Lane());
    std::sort(lanes.begin(), lanes.end());
    EXPECT_EQ(lanes, (std::vector<float>{-0.5f, -0.25f, 0, 0.25f, 0.5f})) << "kept as saved";

    std::map<float, std::vector<Lap>> laps;  // by lane
    int frame = 0;
    GameEvents& events = GameActions::Instance().events();
    const int ticket = events.Subscribe(GameEventType::LapPaid, [&](const GameEvent& e) {
        for (const DinosaurRun* runner : group.DinosaurRuns)
            if (runner->transform().position() == e.Position)
                laps[runner->trackPlanner.Lane()].push_back({frame, *e.Amount});
    });
    // Dinosaur1_6 runs at 1.2: a lap of 2 straights (2 s each) and 2 half circles (4.5 s
    // each) takes 13 / 1.2 s, about 650 frames.
    for (; frame < 60 * 25; ++frame) play.game.Frames(1);
    events.Unsubscribe(ticket);

    ASSERT_EQ(laps.size(), 5u) << "every lane paid";
    const BigNumber& pay = laps.begin()->second.front().amount;
    for (const auto& [lane, paid] : laps) {
        SCOPED_TRACE(lane);
        ASSERT_GE(paid.size(), 2u);
        for (const Lap& lap : paid) EXPECT_EQ(lap.amount, pay);
        // Within a few frames: a piece ends on a frame, the goal is met on a physics step.
        // (Circles run by distance would take a second longer on the outer lane.)
        EXPECT_NEAR(paid[1].frame - paid[0].frame, 13.0 / 1.2 * 60, 5);
    }
}

// A runner walking on takes the emptiest lane, and on a lane taken by another it waits
// at the start until that one has gone on.
TEST(RunnerLanes, ANewRunnerTakesAFreeLaneAndWaitsAtTheStartForItsLane) {
    test::SavedGame save;
    save.level = 8;
    save.Runner(0, "Dinosaur1_6", {TrackPlanner::MINOR_AXIS, 2.4f}, DinosaurRunState::StraightUp);
    test::DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 1);
    const DinosaurRun& ahead = *group.DinosaurRuns[0];
    EXPECT_EQ(ahead.trackPlanner.Lane(), 0);

    DinosaurRun* joining = group.MoveInDinosaur("Dinosaur1_6", {TrackPlanner::MINOR_AXIS, 3.0f, 0});
    ASSERT_TRUE(joining);
    EXPECT_EQ(joining->trackPlanner.Lane(), TrackPlanner::Lanes[1]) << "the emptiest lane";
    joining->trackPlanner.SetLane(0);  // as when every lane is taken
    play.game.Frames(2);
    EXPECT_EQ(joining->GetState(), DinosaurRunState::Ready) << "the lane's runner is close";
    EXPECT_FALSE(group.StartIsClear(*joining));
    ASSERT_TRUE(
        play.game.RunUntil([&] { return joining->GetState() != DinosaurRunState::Ready; }, 60 * 5));
    platform::Vec3 gap = ahead.transform().position() - joining->transform().position();
    gap.z = 0;
    EXPECT_GE(gap.Length(), DinosaurRunGroup::StartGap - 0.1f);
}

// Ten runners of five kinds bunched on the right straight, each kind on its lane (as the
// game saves them), a pair of one kind a little apart.
test::SavedGame TenOnALateTrack() {
    test::SavedGame save;
    save.level = 12;
    save.money = "98765432109876";
    for (int i = 0; i < 10; ++i) {
        const float lane = TrackPlanner::Lanes[static_cast<size_t>(i / 2)];
        save.Runner(i, "Dinosaur1_" + std::to_string(19 + i / 2),
                    {TrackPlanner::MINOR_AXIS + lane,
                     -2.0f + 1.6f * static_cast<float>(i % 2) + 0.3f * static_cast<float>(i / 2)},
                    DinosaurRunState::StraightUp);
    }
    for (int i = 10; i < 15; ++i) save.Dinosaur(i, "Dinosaur1_" + std::to_string(10 + i));
    return save;
}

TEST(RunnerLanesScreenshot, TenRunnersOnALateTrackEachStayInSight) {
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    test::DinosaurPlay play(TenOnALateTrack(), test::WithoutBoosts(options));
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 10);
    // No runner hides another, lap after lap: side by side they stand a lane apart, and
    // one kind keeps its distance on its lane.
    for (int second = 1; second <= 20; ++second) {
        play.game.Seconds(1);
        for (size_t i = 0; i < group.DinosaurRuns.size(); ++i)
            for (size_t k = i + 1; k < group.DinosaurRuns.size(); ++k) {
                platform::Vec3 d = group.DinosaurRuns[i]->transform().position() -
                                   group.DinosaurRuns[k]->transform().position();
                d.z = 0;
                EXPECT_GE(d.Length(), 0.2f) << group.DinosaurRuns[i]->ID << " and "
                                            << group.DinosaurRuns[k]->ID << " at " << second;
            }
    }
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "track-ten-runners"));
}

}  // namespace
}  // namespace dino
