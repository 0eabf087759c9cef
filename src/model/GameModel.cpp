/*
 * Answers questions about the board, the finds and the purchases by searching the plain data on
 * each call; no count is stored, so a direct change to a field needs no update here.
 */
#include "model/GameModel.h"

#include <algorithm>

namespace dino {

int GameModel::PlaceCountFor(int level) {
    if (level <= 1) return 4;
    // Compared before adding: a crafted level near INT_MAX must not overflow.
    return level >= MaxPlaceCount - 3 ? MaxPlaceCount : level + 3;
}

int GameModel::RunnerCapacityFor(int level) {
    // One lane place per level, ten at most.
    return std::clamp(level, 0, 10);
}

int GameModel::FirstEmptyPlace() const {
    for (int i = 0; i < PlaceCount(); ++i)
        if (Place(i).IsEmpty()) return i;
    return -1;
}

int GameModel::RunnerCount() const {
    int count = 0;
    for (int i = 0; i < PlaceCount(); ++i)
        if (Place(i).HasDinosaur() && Place(i).IsRun) ++count;
    return count;
}

bool GameModel::HasDiscovered(std::string_view kind) const {
    return std::find(Discovered.begin(), Discovered.end(), kind) != Discovered.end();
}

bool GameModel::Discover(std::string_view kind) {
    // An empty kind marks an empty place, so it can never count as a find.
    if (kind.empty() || HasDiscovered(kind)) return false;
    Discovered.emplace_back(kind);
    return true;
}

DinosaurBuyState GameModel::PurchaseOf(std::string_view kind) const {
    const auto it = Purchases.find(kind);
    return it == Purchases.end() ? DinosaurBuyState{} : it->second;
}

DinosaurBuyState& GameModel::PurchaseRecordOf(std::string_view kind) {
    auto it = Purchases.find(kind);
    // Adds a zero record for a new kind, unlike PurchaseOf, which leaves the map alone. The
    // reference stays valid when other kinds are added.
    if (it == Purchases.end()) it = Purchases.emplace(std::string(kind), DinosaurBuyState{}).first;
    return it->second;
}

}  // namespace dino
