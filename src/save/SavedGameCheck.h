#pragma once
// Brings the loaded stage record within what the tables can reach before anything
// plays it: ids that name no dinosaur are dropped, the level and experience lie within
// the experience table, purchase counters within what can ever be bought and discounts
// only for rows the shop has, place records within the board and agreeing with
// themselves (a run flag only on a dinosaur, one record per runner). Each change is logged once;
// the next save writes the result.
#include "save/PlayerData.h"

namespace dino {

class DinosaurTable;
class ExpTable;
class ShopTable;

class SavedGameCheck {
public:
    // Purchases of one dinosaur counted at most. The 10 000th purchase of the cheapest
    // kind costs about 10^297, while ten top runners earning for a century bring less
    // than 10^50; a larger count is a crafted save, whose exact price would take
    // minutes to raise.
    static constexpr int MaxMoneyTimes = 10000;

    // The level one past the experience table's last row: levels rise to it and stop.
    static int TopLevel(const ExpTable& exp);

    // shop may be null: discounts are then kept as they are.
    static void Apply(SceneData& scene, const DinosaurTable& dinosaurs, const ExpTable& exp,
                      int maxPlaceCount, const ShopTable* shop = nullptr);
};

}  // namespace dino
