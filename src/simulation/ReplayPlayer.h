#pragma once
// Plays a recorded game's moves and outcomes again, each at the frame it happened in:
// the full game's bot decided them, the simulation's rules carry them out. A move the
// rules refuse at its frame (a purchase whose money is a lap late) is tried again each
// frame, holding back the moves after it, for at most MaxDelayFrames.
#include <cstddef>
#include <cstdint>

#include "simulation/PlayLog.h"
#include "simulation/Player.h"

namespace dino::simulation {

class ReplayPlayer : public Player {
public:
    static constexpr int MaxDelayFrames = 600;

    explicit ReplayPlayer(const PlayLog& log) : log_(log) {}

    int64_t Look(Simulation& game) override;
    // Moves carried out late, and the frames they waited in all.
    int delayed() const { return delayed_; }
    int64_t delayFrames() const { return delayFrames_; }
    // Moves the rules never allowed.
    int dropped() const { return dropped_; }
    bool done() const { return next_ >= log_.steps.size(); }

private:
    const PlayLog& log_;
    size_t next_ = 0;
    int64_t waitingSince_ = -1;
    int delayed_ = 0;
    int64_t delayFrames_ = 0;
    int dropped_ = 0;
};

}  // namespace dino::simulation
