// Sales and purchases over the shipped tables: whatever a player buys (at the button's or
// a shop row's price, with or without a discount), merges and sells, in any order, the
// money never ends higher than it started.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino {
namespace {

// The prices the game's actions charge and pay now.
BigNumber ShopPrice(std::string_view id) {
    return GameActions::Instance().Price(id, BuySource::Shop);
}
BigNumber SalePrice(std::string_view id) {
    return GameActions::Instance().Rules().SalePrice(id);
}

std::string Kind(int level) {
    return "Dinosaur1_" + std::to_string(level);
}

struct Stage {
    int best;    // level of the highest dinosaur
    int bought;  // purchases made of every kind so far
};

class NoMoneyLoop : public ::testing::TestWithParam<Stage> {};

TEST_P(NoMoneyLoop, BuyingMergingAndSellingInAnyOrderNeverGainsMoney) {
    const Stage stage = GetParam();
    test::SavedGame save;
    save.maxDinosaur = Kind(stage.best);
    for (int l = 1; l <= stage.best; ++l) save.have.push_back(Kind(l));
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const auto* shop = ResourceStation::Instance().LoadJson<ShopTable>();
    ASSERT_NE(shop, nullptr);
    for (int l = 1; l <= 36; ++l) player.GetDinosaurBuyState(Kind(l)).MoneyTimes = stage.bought;

    // Every kind the player may buy now: the shop's open rows (the button's kind is one).
    std::vector<int> buyable;
    for (int l = 1; l <= 36; ++l)
        if (!GameActions::Instance().IsLocked(Kind(l))) buyable.push_back(l);
    ASSERT_FALSE(buyable.empty());

    std::mt19937 rng(static_cast<unsigned>(stage.best * 100 + stage.bought));
    for (int round = 0; round < 20; ++round) {
        BigNumber net(0);  // money gained since the round began
        std::vector<int> owned;
        auto sell = [&](size_t i) {
            net += SalePrice(Kind(owned[i]));
            owned.erase(owned.begin() + static_cast<long>(i));
        };
        for (int step = 0; step < 120; ++step) {
            const int act = static_cast<int>(rng() % 10);
            if (act < 5) {
                const int l = buyable[rng() % buyable.size()];
                DinosaurBuyState& bought = player.GetDinosaurBuyState(Kind(l));
                if (rng() % 5 == 0) bought.HaveDiscount = true;
                net -= ShopPrice(Kind(l));
                ++bought.MoneyTimes;
                bought.HaveDiscount = false;
                owned.push_back(l);
            } else if (act < 8) {
                std::sort(owned.begin(), owned.end());
                const auto pair = std::adjacent_find(owned.begin(), owned.end());
                if (pair != owned.end() && *pair < 36) {
                    const int l = *pair;
                    owned.erase(pair, pair + 2);
                    owned.push_back(l + 1);
                }
            } else if (!owned.empty()) {
                sell(rng() % owned.size());
            }
            ASSERT_LE(net, BigNumber(0)) << "after step " << step << " of round " << round;
        }
        while (!owned.empty()) sell(0);
        EXPECT_LE(net, BigNumber(0)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, NoMoneyLoop,
                         ::testing::Values(Stage{3, 0}, Stage{6, 2}, Stage{12, 8}, Stage{20, 15},
                                           Stage{30, 25}),
                         [](const auto& info) {
                             return "Best" + std::to_string(info.param.best) + "Bought" +
                                    std::to_string(info.param.bought);
                         });

TEST(SalePrice, PaysHalfTheCheapestWayAndNeverMoreThanTheBasePrice) {
    test::SavedGame save;
    save.maxDinosaur = Kind(4);
    save.have = {Kind(1), Kind(2), Kind(3), Kind(4)};
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    const auto* shop = ResourceStation::Instance().LoadJson<ShopTable>();
    // The money loop of old: two level-2 dinosaurs for about 44K sold as a level 3 for its
    // base price of 396K. Now a level 3 pays half of four level-1 purchases at most.
    const BigNumber level1 = shop->Cost(Kind(1));
    EXPECT_EQ(SalePrice(Kind(3)), level1 * BigNumber(2));
    EXPECT_LT(SalePrice(Kind(3)), shop->Cost(Kind(3)));
    // Level 1 can only be made by buying it: half its base price, rounded down.
    EXPECT_LE(SalePrice(Kind(1)) * BigNumber(2), level1);
    EXPECT_GT((SalePrice(Kind(1)) + BigNumber(1)) * BigNumber(2), level1);
    EXPECT_EQ(SalePrice("NoSuchDinosaur"), BigNumber(0));
}

}  // namespace
}  // namespace dino
