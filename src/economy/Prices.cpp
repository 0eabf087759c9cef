#include "economy/Prices.h"

#include <algorithm>
#include <cmath>

#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Log.h"
#include "save/SavedGameCheck.h"

namespace dino {

using platform::Log;

namespace {

// base^n exactly, for the rare price whose single-precision factor overflows.
BigNumber Power(const BigNumber& base, int n) {
    BigNumber result(1);
    BigNumber square = base;
    for (int e = n < 0 ? -n : n; e > 0; e >>= 1) {
        if (e & 1) result *= square;
        square *= square;
    }
    return n < 0 ? BigNumber(1) / result : result;
}

}  // namespace

std::optional<BigNumber> Prices::GetNewCost(const GameModel& model, const GameTables& tables,
                                            std::string_view kind) const {
    if (!tables.Dinosaurs || !tables.Shop) {
        Log::Error("Prices: the dinosaur or the shop table is not available");
        return std::nullopt;
    }
    // A count the load check has not seen (a test, a developer aid) is held within the
    // same bounds: its exact power could take minutes.
    const int n = std::clamp(model.PurchaseOf(kind).MoneyTimes, 0, SavedGameCheck::MaxMoneyTimes);
    if (const auto known = known_.find(kind);
        known != known_.end() && known->second.MoneyTimes == n)
        return known->second.Price;
    const BigNumber& base = tables.Shop->Cost(kind);
    const float g = tables.Dinosaurs->Level(kind) == 1 ? LEVEL1_COST_GCN : LEVELn_COST_GCN;
    const float m = std::pow(g, static_cast<float>(n));
    // Past about 550 purchases the float overflows; infinity would price the dinosaur
    // at 0, so the factor is then raised exactly instead.
    const BigNumber factor =
        std::isfinite(m) ? BigNumber::FromFloat(m) : Power(BigNumber::FromFloat(g), n);
    KnownPrice& price = known_[std::string(kind)];
    price = {n, (base * factor).Round()};
    return price.Price;
}

BigNumber Prices::ShopPrice(const GameModel& model, const GameTables& tables,
                            std::string_view kind) const {
    const std::optional<BigNumber> grown = GetNewCost(model, tables, kind);
    if (!grown) return BigNumber(0);
    if (!model.PurchaseOf(kind).HaveDiscount) return *grown;
    return (*grown * BigNumber(4) / BigNumber(5)).Round();
}

BigNumber Prices::SalePrice(const GameModel& model, const GameTables& tables,
                            std::string_view kind) const {
    const DinosaurTable* dinosaurs = tables.Dinosaurs;
    const ShopTable* shop = tables.Shop;
    if (!dinosaurs || !shop) return BigNumber(0);
    const BigNumber& base = shop->Cost(kind);
    if (base <= BigNumber(0)) return BigNumber(0);
    // Every kind k of the line at or below this one could be bought 2^(level - k) times
    // to make it. A kind costs at least its base price, or its discounted price now;
    // prices grow with every purchase, so parts bought earlier may have cost less than
    // they do now, and never less than that floor.
    const int stage = dinosaurs->Stage(kind), level = dinosaurs->Level(kind);
    std::optional<BigNumber> cheapest;
    BigNumber parts(1);
    for (int k = level; k >= 1; --k, parts *= BigNumber(2)) {
        const std::optional<std::string> part = dinosaurs->LevelToID(stage, k);
        if (!part) continue;
        const BigNumber& partBase = shop->Cost(*part);
        if (partBase <= BigNumber(0)) continue;
        const BigNumber now = ShopPrice(model, tables, *part);
        const BigNumber& floor = now > BigNumber(0) && now < partBase ? now : partBase;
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

bool Prices::IsLockDinosaurBuy(const GameModel& model, const GameTables& tables,
                               std::string_view kind) {
    if (!tables.Shop) {
        Log::Error("Prices: the shop table is not available");
        return true;
    }
    const std::string& unlock = tables.Shop->Unlock(kind);
    if (model.HasDiscovered(unlock)) return false;
    return unlock != ShopTable::UnlockNone;
}

}  // namespace dino
