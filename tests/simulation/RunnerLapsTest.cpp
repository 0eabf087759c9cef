// A runner's laps counted without a scene fall on the frames the scene's runner pays
// them in: the walk from the drop, the pieces of the oval at the kind's speed, the goal,
// and a speed-up boost that starts between two laps.
#include <gtest/gtest.h>

#include <vector>

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "simulation/RunnerLaps.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

struct Case {
    const char* kind;
    int boostAfterLap;  // the speed-up's power doubles after this lap; 0: never
};

class RunnerLapsTest : public testing::TestWithParam<Case> {};

TEST_P(RunnerLapsTest, TheLapsFallOnTheScenesFrames) {
    Case c = GetParam();
    test::SavedGame save;
    save.level = 3;
    save.Dinosaur(0, c.kind);
    test::DinosaurPlay play(save, test::WithoutBoosts());
    ASSERT_TRUE(play.ready());
    const float speed = ResourceStation::Instance().LoadJson<DinosaurTable>()->Speed(c.kind);

    int64_t frame = 0;
    std::vector<int64_t> paid;
    GameEvents& events = GameActions::Instance().events();
    const int ticket =
        events.Subscribe(GameEventType::LapPaid, [&](const GameEvent&) { paid.push_back(frame); });
    const platform::Vec3 drop = play.TrackPos();
    ASSERT_TRUE(GameActions::Instance().SendToTrack(*play.Place(0).Dinosaur, drop));
    const platform::Vec3 start{TrackPlanner::MINOR_AXIS, TrackPlanner::LINEAR_ECC, 0};
    simulation::RunnerLaps laps;
    laps.Start(frame, (start - platform::Vec3{drop.x, drop.y, 0}).Length(), speed, 1);

    std::vector<int64_t> predicted;
    for (; predicted.size() < 4; ++frame) {
        play.game.Frames(1);
        while (laps.NextPay() <= frame) {
            predicted.push_back(laps.NextPay());
            laps.Paid();
        }
        if (c.boostAfterLap > 0 && paid.size() == static_cast<size_t>(c.boostAfterLap) &&
            predicted.size() >= paid.size()) {
            GameActions::Instance().StartBoost(CoolDownType::SpeedUp);
            laps.SetPower(frame + 1, 2);
            c = Case{c.kind, 0};
        }
    }
    for (int i = 0; i < 120; ++i, ++frame) play.game.Frames(1);
    events.Unsubscribe(ticket);
    ASSERT_GE(paid.size(), predicted.size());
    // The first lap to the frame (the goal's physics step may take one more); each lap
    // after within two: a half circle of a whole number of steps may take the scene one
    // frame more, its turns added up in single precision.
    EXPECT_NEAR(static_cast<double>(paid[0]), static_cast<double>(predicted[0]), 1);
    for (size_t i = 1; i < predicted.size(); ++i)
        EXPECT_NEAR(static_cast<double>(paid[i] - paid[i - 1]),
                    static_cast<double>(predicted[i] - predicted[i - 1]), 2)
            << "lap " << i;
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunnerLapsTest,
                         testing::Values(Case{"Dinosaur1_1", 0}, Case{"Dinosaur1_6", 0},
                                         Case{"Dinosaur1_12", 1}),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.kind;
                             if (info.param.boostAfterLap > 0) name += "_SpeedUp";
                             return name;
                         });

}  // namespace
}  // namespace dino
