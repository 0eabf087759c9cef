// The simulated game on its own: the bot's game repeats for a seed, and time away between
// two sessions runs the boosts down and pays what the offline rules pay.
#include <gtest/gtest.h>

#include "assets/ResourceStation.h"
#include "data/ValueTable.h"
#include "economy/OfflineSystem.h"
#include "model/GameModel.h"
#include "platform/Log.h"
#include "simulation/Simulation.h"
#include "simulation/SteadyBot.h"

namespace dino {
namespace {

using simulation::Simulation;
using simulation::SteadyBot;

// Lengths here are counted in frames. Play takes the frame to stop at, not a number of frames to
// add, so a game already under way needs game.frame() + 5 * Minute to go on for five minutes.
constexpr int64_t Minute = Simulation::FramesPerMinute;

// Each call builds a new game and a new bot, so two results can agree only through the seed, not
// through shared objects.
std::vector<simulation::Checkpoint> Played(uint64_t seed, int64_t frames) {
    Simulation game({.seed = seed});
    SteadyBot bot(true);
    game.Play(bot, frames);
    return game.checkpoints();
}

TEST(Simulation, TheBotsGameGrowsAndRepeatsForItsSeed) {
    platform::Log::SetQuiet(std::getenv("DINO_TEST_LOG") == nullptr);
    const auto first = Played(1, 20 * Minute);
    // One checkpoint falls at the end of each minute: 20 minutes give 20, the first at frame
    // Minute. This is an ASSERT because front() and back() below need a filled list.
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(first.front().frame, Minute);
    EXPECT_GT(first.back().level, 5);
    EXPECT_GT(first.back().Purchases(), 10);
    EXPECT_GT(first.back().laps, 100);
    EXPECT_GT(first.back().runners, 2);

    const auto again = Played(1, 20 * Minute);
    const auto other = Played(2, 20 * Minute);
    // One mismatch at any checkpoint clears same for good, while a single checkpoint with other
    // money is enough to set differs.
    bool same = true, differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        same = same && first[i].money == again[i].money && first[i].purchases == again[i].purchases;
        differs = differs || first[i].money != other[i].money;
    }
    EXPECT_TRUE(same) << "a seed gives one game";
    EXPECT_TRUE(differs) << "another seed another";
}

TEST(Simulation, TimeAwayRunsTheBoostsDownAndPaysTheOfflineMinutes) {
    platform::Log::SetQuiet(std::getenv("DINO_TEST_LOG") == nullptr);
    Simulation game({.seed = 1});
    SteadyBot bot(true);
    game.Play(bot, 10 * Minute);
    ASSERT_TRUE(game.Play({simulation::BotAction::SpeedUp}));
    EXPECT_TRUE(game.Sight().speedUpRunning);
    const BigNumber money = game.model().Money;
    // Money and rate are read before Away, because the pay is worked out from the rate at the
    // moment of leaving.
    const BigNumber perSecond = game.model().MoneyPer;
    // With a rate of zero the expected pay would be zero as well, and the comparison below would
    // prove nothing.
    ASSERT_GT(perSecond, BigNumber(0));
    int free = 0;
    for (int i = 0; i < game.model().PlaceCount(); ++i) free += game.model().Place(i).IsEmpty();
    const int64_t frame = game.frame();
    const int64_t laps = game.laps();

    // Away takes seconds, while Payment and Boxes take minutes: 90 * 60 = 5400 seconds here is the
    // 90 passed to them.
    const BigNumber paid = game.Away(90 * 60);  // an hour and a half
    OfflineSystem offline;
    offline.SetOfflineValue(ResourceStation::Instance().LoadJson<ValueTable>());
    EXPECT_EQ(paid, offline.Payment(perSecond, 90));
    EXPECT_EQ(game.model().Money, money + paid);
    int freeAfter = 0;
    for (int i = 0; i < game.model().PlaceCount(); ++i)
        freeAfter += game.model().Place(i).IsEmpty();
    // Boxes fill empty places, so the drop in empty places is their number: 5 free before and 3
    // after would mean 2 boxes.
    EXPECT_EQ(free - freeAfter, offline.Boxes(90, free)) << "the boxes of the time away";
    EXPECT_FALSE(game.Sight().speedUpRunning) << "ran down while away";
    EXPECT_EQ(game.frame(), frame);
    EXPECT_EQ(game.laps(), laps) << "no lap while the game is closed";
    const simulation::BotSight sight = game.Sight();
    EXPECT_TRUE(sight.popupOpen) << "the offline pay's popup";

    // Too short a time pays nothing.
    EXPECT_EQ(game.Away(60), BigNumber(0));
    game.Play(bot, game.frame() + 5 * Minute);
    EXPECT_GT(game.laps(), laps) << "the runners go on";
}

}  // namespace
}  // namespace dino
