/*
 * Stamps new records with the current time, read once per scene so its three times are equal.
 */
#include "save/PlayerData.h"

namespace dino {

SceneData::SceneData() {
    const platform::DateTime now = platform::WallClock::Now();
    LeaveStageTime = now;
    SpeedUpEndTime = now;
    Profit5XEndTime = now;
}

PlayerData::PlayerData() : CloseAppTime(platform::WallClock::Now()) {}

}  // namespace dino
