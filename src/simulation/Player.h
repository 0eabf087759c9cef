#pragma once
// Someone playing the simulated game: looks at it at frames of its own choosing and
// makes moves through the simulation's actions, which ask the game's rules. The
// simulation's clock jumps from one thing that happens to the next (a look, a lap, a
// boost's end), so a player that looks rarely costs little.
#include <cstdint>

namespace dino::simulation {

class Simulation;

class Player {
public:
    virtual ~Player() = default;
    // The game at game.frame(): the player may move; returns the frame it looks next
    // (after this one).
    virtual int64_t Look(Simulation& game) = 0;
};

}  // namespace dino::simulation
