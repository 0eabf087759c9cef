/*
 * Keeps the boost's end time in the player data, so this object holds no time itself, and takes
 * the seconds to add from the value table.
 */
#include "economy/Profit5XSystem.h"

#include "assets/ResourceStation.h"
#include "data/ValueTable.h"
#include "save/PlayerDataSystem.h"

namespace dino {

platform::DateTime Profit5XSystem::EndTime() const {
    return Data().GetProfit5XEndTime();
}

void Profit5XSystem::SetEndTime(const platform::DateTime& end) {
    Data().SetProfit5XEndTime(end);
}

std::optional<int> Profit5XSystem::AddTime() const {
    const auto* table = Resources().LoadJson<ValueTable>();
    if (table == nullptr) return std::nullopt;
    return table->Profit5X_Second();
}

}  // namespace dino
