#pragma once
// What a purchase costs and what a sale pays, worked out from the model and the tables
// alone. A price grows with every purchase of its kind; a discount won in the shop takes
// a fifth off the kind's next shop purchase. A sale never pays more than the kind's base
// price, nor more than half of the cheapest way to make it from purchases, so no
// sequence of buying, merging and selling gains money.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/BigNumber.h"

namespace dino {

struct GameModel;
struct GameTables;

class Prices {
public:
    // Price growth per purchase, single precision as the prices are computed.
    static constexpr float LEVEL1_COST_GCN = 1.07f;
    static constexpr float LEVELn_COST_GCN = 1.175f;

    // The price of the next purchase of kind (its base price grown by its count);
    // nullopt (logged) when the tables are unavailable. Worked out once per count: the
    // buy button asks on every money change.
    std::optional<BigNumber> GetNewCost(const GameModel& model, const GameTables& tables,
                                        std::string_view kind) const;
    // The grown price, 80 % (rounded) while the kind's discount waits; 0 when the
    // tables cannot price the kind.
    BigNumber ShopPrice(const GameModel& model, const GameTables& tables,
                        std::string_view kind) const;
    // 0 for a kind without a price.
    BigNumber SalePrice(const GameModel& model, const GameTables& tables,
                        std::string_view kind) const;
    // True when the shop must not sell kind: its row says "Lock", or names a kind not
    // found yet; also when the shop table is unavailable (logged).
    static bool IsLockDinosaurBuy(const GameModel& model, const GameTables& tables,
                                  std::string_view kind);
    // Forgets the worked-out prices (the tables changed).
    void Clear() { known_.clear(); }

private:
    struct KnownPrice {
        int MoneyTimes = 0;
        BigNumber Price;
    };
    mutable std::map<std::string, KnownPrice, std::less<>> known_;
};

}  // namespace dino
