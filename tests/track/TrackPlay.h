#pragma once
// Harness options for the track tests: the fixture saves with the clock frozen, so a
// fresh save's boost end times equal the boot time and would count as running; the
// clock moves on a second after the save is written, and the boosts have ended.
#include "platform/WallClock.h"
#include "support/GameHarness.h"

namespace dino::test {

inline HarnessOptions WithoutBoosts(HarnessOptions options = {}) {
    options.beforeBoot = [](const std::filesystem::path&) { platform::WallClock::Advance(1.0); };
    return options;
}

}  // namespace dino::test
