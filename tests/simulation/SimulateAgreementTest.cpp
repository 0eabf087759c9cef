// The rules run without the views: the moves of a full headless game (its bot's choices
// and the game's chance: boxes, bonus pay) recorded for its first game-hour and played
// again on the rules alone give the same levels, experience, highest kind and purchases at
// every five-minute checkpoint, and the same money within the rounding of lap times.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "autoplay/AutoplaySession.h"
#include "platform/Log.h"
#include "simulation/Agreement.h"
#include "simulation/ReplayPlayer.h"
#include "simulation/Simulation.h"

namespace dino {
namespace {

using simulation::Simulation;

// A lap paid a few frames earlier or later on one side crosses a checkpoint or a
// purchase: a few laps of the best runners, well under a percent of the money.
constexpr double MoneyShare = 0.01;
constexpr double LapShare = 0.005;

TEST(SimulateAgreement, TheFirstGameHourReplayedOnTheRulesAloneAgreesWithTheFullGame) {
    platform::Log::SetQuiet(std::getenv("DINO_TEST_LOG") == nullptr);
    simulation::PlayLog log;
    autoplay::AutoplayOptions options;
    options.hours = 1;
    options.seed = 1;
    options.progress = nullptr;
    options.record = &log;
    options.dataDir = std::filesystem::temp_directory_path() /
                      ("dinolaps-agreement-" + std::to_string(std::random_device{}()));
    {
        autoplay::AutoplaySession session(options);
        ASSERT_EQ(session.Run(), 0);
    }
    std::filesystem::remove_all(options.dataDir);
    ASSERT_EQ(log.checkpoints.size(), 60u);
    ASSERT_GT(log.steps.size(), 500u) << "the bot played";

    Simulation game({.seed = 1, .firstFrame = log.startFrame, .cloner = false});
    ASSERT_TRUE(game.Ready());
    simulation::ReplayPlayer replay(log);
    game.Play(replay, log.checkpoints.back().frame);
    EXPECT_TRUE(replay.done());
    EXPECT_EQ(replay.dropped(), 0) << "every recorded move was allowed; " << replay.delayed()
                                   << " came late, by " << replay.delayFrames() << " frames in all";

    const auto agreement =
        simulation::Agreement::Compare(log.checkpoints, game.checkpoints(), 5 * 3600);
    ASSERT_EQ(agreement.rows.size(), 12u);
    SCOPED_TRACE(agreement.Table());
    EXPECT_EQ(agreement.differing, 0) << "levels, experience, highest kind and purchases";
    EXPECT_LE(agreement.worstShare, MoneyShare);
    for (const auto& row : agreement.rows) {
        ASSERT_NE(row.simulated, nullptr);
        EXPECT_NEAR(static_cast<double>(row.simulated->laps), static_cast<double>(row.game->laps),
                    LapShare * static_cast<double>(row.game->laps) + 2)
            << "minute " << row.frame / 3600;
    }
    // The last hour's levels are far from the first: the run is not a trivial one.
    EXPECT_GE(agreement.rows.back().game->level, 20);
}

}  // namespace
}  // namespace dino
