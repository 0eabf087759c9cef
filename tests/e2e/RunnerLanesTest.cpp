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
#include "track/TrackPlay.h"

namespace dino {
namespace {

struct Lap {
    int frame;
    BigNumber amount;
};

TEST(RunnerLanes, ALapPaysTheSameAndTakesTheSameTimeOnEveryLane) {
    // Five of one kind spread along the right straight: one on each lane.
    test::SavedGame save;
    save.level = 8;
    for (int i = 0; i < 5; ++i)
        save.Runner(i, "Dinosaur1_6", {4.4f, -2.5f + 1.2f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    test::DinosaurPlay play(save, test::WithoutBoosts());
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 5);
    std::vector<float> lanes;
    for (const DinosaurRun* runner : group.DinosaurRuns)
        lanes.push_back(runner->trackPlanner.Lane());
    std::sort(lanes.begin(), lanes.end());
    EXPECT_EQ(lanes, (std::vector<float>{-0.5f, -0.25f, 0, 0.25f, 0.5f}));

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

// Ten runners of ten kinds, heaped on the right straight as an older game saved them.
test::SavedGame TenOnALateTrack() {
    test::SavedGame save;
    save.level = 12;
    save.money = "98765432109876";
    for (int i = 0; i < 10; ++i)
        save.Runner(i, "Dinosaur1_" + std::to_string(14 + i),
                    {4.4f, -1.0f + 0.3f * static_cast<float>(i)}, DinosaurRunState::StraightUp);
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
    play.game.Seconds(6);
    // No runner hides another: side by side they stand a lane apart at least.
    for (size_t i = 0; i < group.DinosaurRuns.size(); ++i)
        for (size_t k = i + 1; k < group.DinosaurRuns.size(); ++k) {
            platform::Vec3 d = group.DinosaurRuns[i]->transform().position() -
                               group.DinosaurRuns[k]->transform().position();
            d.z = 0;
            EXPECT_GE(d.Length(), 0.2f)
                << group.DinosaurRuns[i]->ID << " and " << group.DinosaurRuns[k]->ID;
        }
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "track-ten-runners"));
}

}  // namespace
}  // namespace dino
