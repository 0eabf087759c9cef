#include "economy/Prices.h"

#include <algorithm>
#include <optional>

#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "save/PlayerDataSystem.h"

namespace dino {

BigNumber ShopPrice(std::string_view id) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const std::optional<BigNumber> grown = player.GetNewCost(id);
    if (!grown) return BigNumber(0);
    if (!player.GetDinosaurBuyState(id).HaveDiscount) return *grown;
    return (*grown * BigNumber(4) / BigNumber(5)).Round();
}

BigNumber SalePrice(std::string_view id) {
    ResourceStation& station = ResourceStation::Instance();
    const auto* dinosaurs = station.LoadJson<DinosaurTable>();
    const auto* shop = station.LoadJson<ShopTable>();
    if (!dinosaurs || !shop) return BigNumber(0);
    const BigNumber& base = shop->Cost(id);
    if (base <= BigNumber(0)) return BigNumber(0);
    // Every kind k of the line at or below this one could be bought 2^(level - k) times
    // to make it. A kind costs at least its base price, or its discounted price now;
    // prices grow with every purchase, so parts bought earlier may have cost less than
    // they do now, and never less than that floor.
    const int stage = dinosaurs->Stage(id), level = dinosaurs->Level(id);
    std::optional<BigNumber> cheapest;
    BigNumber parts(1);
    for (int k = level; k >= 1; --k, parts *= BigNumber(2)) {
        const std::optional<std::string> kind = dinosaurs->LevelToID(stage, k);
        if (!kind) continue;
        const BigNumber& kindBase = shop->Cost(*kind);
        if (kindBase <= BigNumber(0)) continue;
        const BigNumber now = ShopPrice(*kind);
        const BigNumber& floor = now > BigNumber(0) && now < kindBase ? now : kindBase;
        const BigNumber way = floor * parts;
        if (!cheapest || way < *cheapest) cheapest = way;
    }
    if (!cheapest) return base;
    // Rounded down: the half never rounds up into a gain.
    BigNumber half = *cheapest / BigNumber(2);
    BigNumber rounded = half.Round();
    if (rounded > half) rounded -= BigNumber(1);
    return std::min(base, rounded);
}

}  // namespace dino
