// The price of the next purchase over the model and small tables: its growth per
// purchase, its bound, the shop's locks, and what happens without the tables.
#include <gtest/gtest.h>

#include <string>

#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "economy/Prices.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Log.h"
#include "save/SavedGameCheck.h"

namespace dino {
namespace {

using platform::Log;

// Prices purchases from a fresh model and two small in-memory tables, so the results don't depend
// on the game's real data. A test sets the purchase count in the model's record, then asks the
// fixture's Prices object for the cost. All three kinds start at 100, which leaves the count and
// the dinosaur's growth factor to explain any difference. The same Prices object is asked again
// after the count changes, so its answer has to follow the model.
constexpr const char* kDinosaurs = R"({
  "Dinosaur1_1": {"Stage": 1, "Level": 1, "Next": "Dinosaur1_2"},
  "Dinosaur1_2": {"Stage": 1, "Level": 2, "Next": "Dinosaur1_3"},
  "Dinosaur1_3": {"Stage": 1, "Level": 3, "Next": "None"}
})";
// The three Unlock values cover the three lock rules: open from the start, open once another
// dinosaur is discovered, and closed.
constexpr const char* kShop = R"({
  "Dinosaur1_1": {"Stage": 1, "Cost": "100", "Unlock": "None"},
  "Dinosaur1_2": {"Stage": 1, "Cost": "100", "Unlock": "Dinosaur1_1"},
  "Dinosaur1_3": {"Stage": 1, "Cost": "100", "Unlock": "Lock"}
})";

class PriceGrowthTest : public ::testing::Test {
protected:
    // The log's quiet mode and capture outlive a single test, so TearDown must undo both. The
    // capture lets a test search for the message logged when a table is missing.
    void SetUp() override {
        Log::SetQuiet(true);
        Log::StartCapture();
    }
    void TearDown() override {
        Log::StopCapture();
        Log::SetQuiet(false);
    }
    // Dereferences the result unchecked, so it suits only the fixture's full tables; the test
    // without tables calls GetNewCost itself.
    BigNumber Cost(std::string_view id) { return *prices_.GetNewCost(model_, tables_, id); }

    DinosaurTable dinosaurs_{kDinosaurs};
    ShopTable shop_{kShop};
    // Holds plain pointers to the two tables above, which must live as long as it does.
    GameTables tables_{.Dinosaurs = &dinosaurs_, .Shop = &shop_};
    GameModel model_;
    Prices prices_;
};

struct PriceCase {
    const char* id;
    int moneyTimes;
    long long price;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and a second such base would be ambiguous.
class PriceGrowth : public PriceGrowthTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(PriceGrowth, GrowsPerPurchaseInSinglePrecision) {
    model_.PurchaseRecordOf(GetParam().id).MoneyTimes = GetParam().moneyTimes;
    EXPECT_EQ(Cost(GetParam().id).ToString(), std::to_string(GetParam().price));
}

// Growth compounds on the unrounded factor. At 1.175 two purchases give 138.06, so 138; growing
// the rounded 118 again would give 138.65, so 139.
INSTANTIATE_TEST_SUITE_P(Prices, PriceGrowth,
                         testing::Values(PriceCase{"Dinosaur1_1", 0, 100},
                                         PriceCase{"Dinosaur1_1", 1, 107},
                                         PriceCase{"Dinosaur1_1", 2, 114},
                                         PriceCase{"Dinosaur1_1", 3, 123},
                                         PriceCase{"Dinosaur1_2", 0, 100},
                                         PriceCase{"Dinosaur1_2", 1, 118},  // 117.5 rounds up
                                         PriceCase{"Dinosaur1_2", 2, 138},
                                         // Not in the tables: base 0 and the level-1 factor.
                                         PriceCase{"Dinosaur9_9", 5, 0}));

TEST_F(PriceGrowthTest, APriceWhoseFloatFactorOverflowsStaysAPrice) {
    // 1.175^600 is beyond the float range; infinity once made the dinosaur free.
    model_.PurchaseRecordOf("Dinosaur1_2").MoneyTimes = 600;
    // The factor is about 10^42, and the base of 100 makes the price about 10^44, so a floor of
    // 10^43 leaves room for rounding.
    EXPECT_GT(Cost("Dinosaur1_2"), BigNumber::Parse("1" + std::string(43, '0')).value());
}

TEST_F(PriceGrowthTest, EachCountIsPricedOnceAndACountPastTheBoundAtTheBound) {
    // A reference into the model, so each increment is seen by the next Cost call. Asking twice at
    // one count must not advance the growth.
    int& times = model_.PurchaseRecordOf("Dinosaur1_1").MoneyTimes;
    EXPECT_EQ(Cost("Dinosaur1_1").ToString(), "100");
    ++times;
    EXPECT_EQ(Cost("Dinosaur1_1").ToString(), "107");
    EXPECT_EQ(Cost("Dinosaur1_1").ToString(), "107");
    ++times;
    EXPECT_EQ(Cost("Dinosaur1_1").ToString(), "114");
    // A count past the bound (never loaded so: the start-up check clamps it) is priced
    // at the bound, in a moment rather than minutes.
    int& many = model_.PurchaseRecordOf("Dinosaur1_2").MoneyTimes;
    many = SavedGameCheck::MaxMoneyTimes;
    // Taken from the run itself, so the test holds whatever value the bound has.
    const BigNumber atBound = Cost("Dinosaur1_2");
    many = 10'000'000;
    EXPECT_EQ(Cost("Dinosaur1_2"), atBound);
}

TEST_F(PriceGrowthTest, TheDiscountTakesAFifthOffTheShopPriceOnly) {
    model_.PurchaseRecordOf("Dinosaur1_1") = {.MoneyTimes = 1, .HaveDiscount = true};
    // The discount applies to the grown price: 107 * 0.8 = 85.6, rounded to 86. Cost ignores the
    // flag and stays at 107.
    EXPECT_EQ(prices_.ShopPrice(model_, tables_, "Dinosaur1_1").ToString(), "86");  // 85.6
    EXPECT_EQ(Cost("Dinosaur1_1").ToString(), "107");
}

// Each call fails in its own way: no value, a price of zero, and locked. A zero from ShopPrice
// therefore doesn't mean that the dinosaur can be bought.
TEST_F(PriceGrowthTest, PriceAndLockWithoutTablesFailSafely) {
    const GameTables none;
    EXPECT_FALSE(prices_.GetNewCost(model_, none, "Dinosaur1_1"));
    EXPECT_EQ(prices_.ShopPrice(model_, none, "Dinosaur1_1"), BigNumber(0));
    EXPECT_TRUE(Prices::IsLockDinosaurBuy(model_, none, "Dinosaur1_1"));
    EXPECT_TRUE(Log::Contains("the shop table is not available"));
}

TEST_F(PriceGrowthTest, ShopLockFollowsTheUnlockRule) {
    EXPECT_FALSE(Prices::IsLockDinosaurBuy(model_, tables_, "Dinosaur1_1"));  // "None"
    EXPECT_TRUE(Prices::IsLockDinosaurBuy(model_, tables_, "Dinosaur1_3"));   // "Lock"
    EXPECT_TRUE(Prices::IsLockDinosaurBuy(model_, tables_, "Dinosaur1_2"));   // needs Dinosaur1_1
    // Only the model changes here, so the lock is worked out from the discoveries at each call.
    model_.Discover("Dinosaur1_1");
    EXPECT_FALSE(Prices::IsLockDinosaurBuy(model_, tables_, "Dinosaur1_2"));
}

}  // namespace
}  // namespace dino
