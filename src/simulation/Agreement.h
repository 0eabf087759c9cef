#pragma once
// How the simulation's checkpoints of a replayed game compare with the recorded game's:
// at each checkpoint the level, the experience, the highest kind and the purchases by
// kind must be equal, and the money may differ only by what lap times rounded to other
// frames can move: laps are counted in whole frames on both sides, but the full game
// meets the goal on a physics step and lets a runner wait at the start for its lane, so
// a lap may fall a few frames apart, across a checkpoint or a purchase.
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "simulation/PlayLog.h"

namespace dino::simulation {

struct Agreement {
    struct Row {
        int64_t frame = 0;
        const Checkpoint* game = nullptr;
        const Checkpoint* simulated = nullptr;
        BigNumber moneyGap;  // |game - simulated|
        double share = 0;    // the gap over the game's money
        bool same = false;   // level, experience, highest kind and purchases
    };
    std::vector<Row> rows;
    double worstShare = 0;
    int differing = 0;  // rows whose level, experience, highest kind or purchases differ

    // Every checkpoint of game that falls on a multiple of every frames (0: all).
    static Agreement Compare(const std::vector<Checkpoint>& game,
                             const std::vector<Checkpoint>& simulated, int64_t every);
    std::string Table() const;
};

}  // namespace dino::simulation
