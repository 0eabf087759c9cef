// Remembered products must be the products: over many amounts (more than the memo
// holds, so slots are taken over), a factor that changes, and an output that is the
// amount itself.
#include <gtest/gtest.h>

#include <vector>

#include "core/RoundedProducts.h"

namespace dino {
namespace {

BigNumber Exact(const BigNumber& amount, const BigNumber& factor) {
    BigNumber product;
    product.AssignTimesRounded(amount, factor);
    return product;
}

TEST(RoundedProductsTest, GivesTheRoundedProductForEveryAmountAndFactor) {
    std::vector<BigNumber> amounts;
    BigNumber power = 1;
    for (int exponent = 0; exponent <= 300; exponent += 3) {
        amounts.push_back((power * 7 / 3).Round());
        amounts.push_back(power + exponent);
        power *= 1000;
    }
    amounts.push_back(-5);
    amounts.push_back(BigNumber(1) / 3);  // not whole: the general path
    ASSERT_GT(amounts.size(), RoundedProducts::Slots * 2);
    const BigNumber factors[] = {BigNumber(396) / 5, BigNumber(99) / 10, 8, BigNumber(396) / 5};
    RoundedProducts memo;
    BigNumber out;
    for (const BigNumber& factor : factors) {
        // Twice round, so that the second pass reads what the first one kept.
        for (int pass = 0; pass < 2; ++pass) {
            for (const BigNumber& amount : amounts) {
                memo.Times(amount, factor, out);
                ASSERT_EQ(out, Exact(amount, factor)) << amount << " x " << factor;
            }
        }
    }
}

TEST(RoundedProductsTest, TheOutputMayBeTheAmount) {
    RoundedProducts memo;
    const BigNumber factor = BigNumber(11) / 10;
    BigNumber amount = 1234567;
    memo.Times(amount, factor, amount);
    EXPECT_EQ(amount, 1358024);  // 1358023.7 rounded
    BigNumber again = 1234567;
    memo.Times(again, factor, again);
    EXPECT_EQ(again, 1358024);
    BigNumber other;
    memo.Times(1358024, factor, other);
    EXPECT_EQ(other, Exact(1358024, factor));
}

}  // namespace
}  // namespace dino
