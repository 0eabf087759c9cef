#pragma once
// Harness options for the track tests: the fixture saves with the clock frozen, so a
// fresh save's boost end times equal the boot time and would count as running; the
// clock moves on a second after the save is written, and the boosts have ended.
// And a saved game where only laps change the game.
#include "platform/WallClock.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino::test {

inline HarnessOptions WithoutBoosts(HarnessOptions options = {}) {
    options.beforeBoot = [](const std::filesystem::path&) { platform::WallClock::Advance(1.0); };
    return options;
}

// Three runners on a level-3 track and every other place of the board taken, so that
// no box can drop: only laps change the game.
inline SavedGame RunnersOnAFullBoard() {
    SavedGame save;
    save.level = 3;
    save.money = "1000";
    const char* kinds[] = {"Dinosaur1_3", "Dinosaur1_4", "Dinosaur1_5"};
    for (int i = 0; i < 3; ++i)
        save.Runner(i, kinds[i], {4.4f, -3.0f + 1.5f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    save.Dinosaur(3, "Dinosaur1_1").Dinosaur(4, "Dinosaur1_2").Dinosaur(5, "Dinosaur1_6");
    return save;
}

}  // namespace dino::test
