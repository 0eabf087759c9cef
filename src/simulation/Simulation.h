#pragma once
// The game played on its model and rules alone: no scene, no pictures, no engine. The
// clock counts the full game's 1/60 s frames but jumps from one thing that happens to
// the next: a player's look or move, a lap paid (simulation/RunnerLaps), a checkpoint,
// a box or bonus runner from the cloner, the board growing after a level-up. Every
// change goes through the same rules and tables the full game's actions use.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "economy/CoolDownObservers.h"
#include "platform/WallClock.h"
#include "simulation/BotChoices.h"
#include "simulation/BotSight.h"
#include "simulation/PlayLog.h"
#include "simulation/RunnerLaps.h"
#include "track/LapRate.h"

namespace dino {
class DinosaurTable;
struct GameModel;
struct RuleOutcome;
}  // namespace dino

namespace dino::simulation {

class Player;

struct SimulationOptions {
    uint64_t seed = 1;
    std::filesystem::path assetsRoot;  // empty: the station's root
    // The clock of the first frame, as the autoplay session sets it.
    platform::DateTime start = platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60);
    int64_t firstFrame = 0;          // the frame number play starts at (a replay: the log's)
    int64_t checkpointEvery = 3600;  // frames
    // The cloner drops boxes and sends the bonus runner (off in a replay: the log has them).
    bool cloner = true;
    bool watchAds = true;  // offers that pay for an advertisement are taken
};

class Simulation {
public:
    static constexpr int64_t FramesPerSecond = 60;
    static constexpr int64_t FramesPerMinute = 3600;

    explicit Simulation(SimulationOptions options);
    ~Simulation();
    // False when the tables did not load (logged).
    bool Ready() const;

    // Plays with player until the frame until.
    void Play(Player& player, int64_t until);
    int64_t frame() const { return frame_; }
    platform::DateTime Now() const;

    // The player leaves for seconds and comes back, as between two sessions: the clock
    // moves on (the boosts run down), no frame passes (the runners go on from where they
    // were), the popups and the bonus runner are gone, the cloner waits afresh, and the
    // offline pay (economy/OfflineSystem: money for the minutes, boxes onto free places)
    // comes with its popup, whose advertisement pays it again. Returns the money paid.
    BigNumber Away(double seconds);

    // What a bot sees now.
    BotSight Sight() const;
    // A bot's move through the rules; false when they refused it.
    bool Play(const BotMove& move);
    // A recorded move or outcome through the rules; false when they refused it.
    bool Replay(const PlayStep& step);

    const GameModel& model() const;
    const DinosaurTable& tables() const;
    const std::vector<Checkpoint>& checkpoints() const { return checkpoints_; }
    Checkpoint CheckpointNow() const;
    int64_t laps() const { return laps_; }

private:
    int64_t FrameAt(const platform::DateTime& when) const;
    bool BoostRunning(const platform::DateTime& end) const;
    void FollowBoost();
    bool Merge(int from, int onto);
    bool SendToTrack(int place, platform::Vec2 drop);
    bool After(const RuleOutcome& outcome);
    void MoveRunner(int from, int to);
    void SwapRunners(int a, int b);
    bool StartBoost(CoolDownType type);
    LapRate::Factors LapFactors() const;
    void PayLap(std::string_view kind);
    void UpdateMoneyPer();
    void ScheduleCloner();
    void RunCloner();
    void DropRandomBox(BoxType type);
    bool TapBonus();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    SimulationOptions options_;
    int64_t frame_ = 0;
    double awaySeconds_ = 0;  // the clock's lead over the frames: time between sessions
    // The first checkpoint comes a whole interval after the start.
    int64_t nextCheckpoint_ = 0;
    int64_t laps_ = 0;
    std::vector<Checkpoint> checkpoints_;
};

}  // namespace dino::simulation
