#pragma once
// What a kind costs in the shop now, and what selling one pays. A sale never pays more
// than the kind's base price, nor more than half of the cheapest way to make it from
// purchases, so no sequence of buying, merging and selling gains money.
#include <string_view>

#include "core/BigNumber.h"

namespace dino {

// The grown price, 80 % (rounded) while a discount is pending; 0 when the tables
// cannot price the kind.
BigNumber ShopPrice(std::string_view id);
// 0 for a kind without a price.
BigNumber SalePrice(std::string_view id);

}  // namespace dino
