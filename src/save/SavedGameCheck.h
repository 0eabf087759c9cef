#pragma once
// Brings the loaded stage record within what the tables can reach before anything
// plays it: ids that name no dinosaur are dropped, the level and experience lie within
// the experience table, purchase counters within what can ever be bought, place
// records within the board. Each change is logged; the next save writes the result.
#include "save/PlayerData.h"

namespace dino {

class DinosaurTable;
class ExpTable;

class SavedGameCheck {
public:
    // Purchases of one dinosaur counted at most. The 10 000th purchase of the cheapest
    // kind costs about 10^297, while ten top runners earning for a century bring less
    // than 10^50; a larger count is a crafted save, whose exact price would take
    // minutes to raise.
    static constexpr int MaxMoneyTimes = 10000;

    // The level one past the experience table's last row: levels rise to it and stop.
    static int TopLevel(const ExpTable& exp);

    static void Apply(SceneData& scene, const DinosaurTable& dinosaurs, const ExpTable& exp,
                      int maxPlaceCount);
};

}  // namespace dino
