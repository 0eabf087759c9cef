/*
 * The end time is read from and written to the player data on each call; without the value table
 * there is no time to add, and AddTime gives nullopt.
 */
#include "economy/SpeedUpSystem.h"

#include "assets/ResourceStation.h"
#include "data/ValueTable.h"
#include "save/PlayerDataSystem.h"

namespace dino {

platform::DateTime SpeedUpSystem::EndTime() const {
    return Data().GetSpeedUpEndTime();
}

void SpeedUpSystem::SetEndTime(const platform::DateTime& end) {
    Data().SetSpeedUpEndTime(end);
}

std::optional<int> SpeedUpSystem::AddTime() const {
    const auto* table = Resources().LoadJson<ValueTable>();
    if (table == nullptr) return std::nullopt;
    return table->SpeedUp_Second();
}

}  // namespace dino
