// What one lap pays and the money per second, with the full-track bonus, the
// decoration factor and the boosts.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "track/LapEarnings.h"

namespace dino::test {
namespace {

// One row of the lap table. Profit and result are text because some rows, such as the one with
// thirty digits, fit no built-in integer.
struct LapCase {
    const char* name;
    const char* profit;
    bool bonus;
    // How many decorations are owned; each adds a tenth, so 3 gives a factor of 1.3.
    int decorations;
    bool profit5X;
    const char* expected;
};

// Turns the output parameter of LapProfit into a return value, starting from a new number at each
// call.
BigNumber Paid(const BigNumber& profit, const LapRate& rate) {
    BigNumber amount;
    LapEarnings::LapProfit(profit, rate, amount);
    return amount;
}

class LapProfitTest : public ::testing::TestWithParam<LapCase> {};

TEST_P(LapProfitTest, PaysProfitTimesItsFactorsRounded) {
    const LapCase& c = GetParam();
    const LapRate rate(
        {.IsBonusProfit = c.bonus,
         .DecorationFactor = LapEarnings::DecorationMagnification(c.decorations, 0.1f),
         .IsProfit5X = c.profit5X});
    // Parse is dereferenced unchecked, so a new row must hold text that parses as a number.
    EXPECT_EQ(Paid(*BigNumber::Parse(c.profit), rate).ToString(), c.expected);
}

// The factors are multiplied together and rounded once, at the end. FactorsTogether shows it: 125
// x 1.1 x 1.3 x 8 is exactly 1430, while rounding 137.5 to 138 after the first factor would lead
// to 1435. Everything is 10 x 1.1 x 1.8 x 8 x 5 = 792.
INSTANTIATE_TEST_SUITE_P(
    Laps, LapProfitTest,
    ::testing::Values(LapCase{"Plain", "10", false, 0, false, "80"},
                      LapCase{"FullTrack", "10", true, 0, false, "88"},
                      LapCase{"AllDecorations", "10", false, 8, false, "144"},
                      LapCase{"OneDecoration", "10", false, 1, false, "88"},
                      LapCase{"Profit5X", "10", false, 0, true, "400"},
                      LapCase{"Everything", "10", true, 8, true, "792"},
                      LapCase{"RoundsDown", "3", true, 0, false, "26"},  // 26.4
                      LapCase{"RoundsUp", "7", true, 0, false, "62"},    // 61.6
                      LapCase{"FactorsTogether", "125", true, 3, false, "1430"},
                      LapCase{"NoRecord", "0", true, 8, true, "0"},
                      LapCase{"Huge", "123456789012345678901234567890", false, 0, false,
                              "987654312098765431209876543120"},
                      LapCase{"AFractionOfAProfit", "0.3125", true, 0, false, "3"},  // 2.75
                      LapCase{"ANegativeProfit", "-7", true, 0, false, "-62"}),      // -61.6
    [](const auto& info) { return info.param.name; });

// The lap's factors multiplied into the profit one by one, each float read as its text.
BigNumber LapProfitFactorByFactor(const BigNumber& profit, bool bonus, float decorationFactor,
                                  bool profit5X) {
    BigNumber amount = profit * BigNumber::FromFloat(bonus ? LapEarnings::BonusProfit : 1.0f);
    amount *= BigNumber::FromFloat(decorationFactor);
    amount *= LapEarnings::ProfitMagnification;
    if (profit5X) amount *= LapEarnings::Profit5XMagnification;
    // The only rounding, after the last factor; a rounding in between would no longer match the
    // folded rate.
    return std::move(amount).Round();
}

// Checks the rate folded into one number against the slow product above, over 36 combinations of
// factors and profits from fractions up to about 10^302.
TEST(LapProfitTest, TheFoldedRatePaysWhatEachFactorInTurnPays) {
    BigNumber tenTo = 1;
    std::vector<BigNumber> profits = {
        0, 1, 3, 7, 9, 10, 85, -13, BigNumber(1) / 3, BigNumber(25) / 8, BigNumber(-7) / 4};
    for (int exponent = 1; exponent <= 300; ++exponent) {
        // Has to come before the continue below, so that tenTo stays equal to ten to the power of
        // exponent even for the powers that are passed over.
        tenTo *= 10;
        // Keeps every third power, and also 1, 19 and 20: 10^19 still fits into 64 unsigned bits
        // and 10^20 does not.
        if (exponent % 3 != 0 && exponent != 1 && exponent != 19 && exponent != 20) continue;
        // Around the limb edges and the magnitudes of play: the power, its neighbours and
        // a number with every digit set.
        profits.insert(profits.end(), {tenTo, tenTo - 1, tenTo + 1, (tenTo * 7 / 3).Round(),
                                       tenTo * 153 + BigNumber(5) / 8});
    }
    // The limit becomes a BigNumber before it is doubled, so the built-in type never overflows.
    profits.push_back(BigNumber(std::numeric_limits<long long>::max()) * 2 + 1);  // 2^64 - 1
    int compared = 0;
    for (const bool bonus : {false, true}) {
        for (int decorations = 0; decorations <= 8; ++decorations) {
            const float decorationFactor = LapEarnings::DecorationMagnification(decorations, 0.1f);
            for (const bool profit5X : {false, true}) {
                const LapRate rate({.IsBonusProfit = bonus,
                                    .DecorationFactor = decorationFactor,
                                    .IsProfit5X = profit5X});
                BigNumber paid;  // kept from lap to lap, as the game keeps it
                for (const BigNumber& profit : profits) {
                    LapEarnings::LapProfit(profit, rate, paid);
                    // Stops at the first difference, which keeps one wrong factor from printing
                    // thousands of failures.
                    ASSERT_EQ(paid.ToString(),
                              LapProfitFactorByFactor(profit, bonus, decorationFactor, profit5X)
                                  .ToString())
                        << profit << " bonus " << bonus << " decorations " << decorations
                        << " five-fold " << profit5X;
                    ASSERT_TRUE(paid.IsInteger());
                    ++compared;
                }
            }
        }
    }
    // Guards against loops that compare too little: 103 powers with 5 numbers each, 11 small
    // profits and the 64-bit limit make 527 profits, times 36 combinations is 18972.
    EXPECT_GT(compared, 36 * 500);
}

TEST(LapRateTest, FoldsItsFactorsOnceAndAgainWhenOneChanges) {
    LapRate rate;
    // A rate that was never set already holds the constant 8, with no bonus and a decoration
    // factor of 1.
    EXPECT_EQ(rate.Value(), 8);
    rate.Set({.IsBonusProfit = true, .DecorationFactor = 1.8f, .IsProfit5X = true});
    EXPECT_EQ(rate.Value(), BigNumber(396) / 5);  // 1.1 x 1.8 x 8 x 5 = 79.2
    // Only the five-fold boost changes, which must be enough for a new fold: 79.2 / 5 = 15.84, or
    // 396 / 25.
    rate.Set({.IsBonusProfit = true, .DecorationFactor = 1.8f, .IsProfit5X = false});
    EXPECT_EQ(rate.Value(), BigNumber(396) / 25);
    EXPECT_FALSE(rate.Folded().IsProfit5X);
}

TEST(DecoMagnificationTest, GrowsByATenthPerDecoration) {
    EXPECT_EQ(LapEarnings::DecorationMagnification(0, 0.1f), 1.0f);
    // Compared as text, so a stray digit behind the 1.8 would show.
    EXPECT_EQ(BigNumber::FromFloat(LapEarnings::DecorationMagnification(8, 0.1f)).ToString(),
              "1.8");
    EXPECT_EQ(BigNumber::FromFloat(LapEarnings::DecorationMagnification(3, 0.1f)).ToString(),
              "1.3");
}

TEST(MoneyPerSecondTest, SpeedTwoProfitThreeGivesEight) {
    // 3 / (10 / 2) = 0.6, raised to 1, times 8.
    const BigNumber share = LapEarnings::ProfitPerSecond(3, 2.0f);
    // A lap at speed 2 takes 10 / 2 = 5 seconds, so a profit of 3 comes to 0.6 per second. The
    // share is kept unrounded until the shares of all runners are added.
    EXPECT_EQ(share.ToString(), "0.6");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(share, false, false, false, 1.0f).ToString(), "8");
}

TEST(MoneyPerSecondTest, BoostsBonusAndDecorationsMultiply) {
    // Runners of different speeds each give their own share, and only the sum is rounded. The
    // rounding comes before the factors: 12 x 8 = 96, where 11.884 x 8 would give 95.
    const BigNumber sum =
        LapEarnings::ProfitPerSecond(85, 1.08f) + LapEarnings::ProfitPerSecond(26, 1.04f);
    // 85 / 9.259259 + 26 / 9.615385 = 9.18 + 2.704 = 11.884 -> 12.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, false, false, 1.0f).ToString(), "96");
    // The three flags are, in order, the track bonus of 1.1, a doubling and the five-fold boost.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, true, false, 1.0f).ToString(), "192");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, false, true, 1.0f).ToString(), "480");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, true, false, false, 1.0f).ToString(),
              "106");  // 105.6
    // All together: 96 x 1.1 x 2 x 5 x 1.8 = 1900.8.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, true, true, true, 1.8f).ToString(),
              "1901");  // 1900.8
}

TEST(MoneyPerSecondTest, ARunnerThatStandsStillEarnsNothingAndDoesNotBreakTheSum) {
    // The lap time is 10 divided by the speed, so a speed of zero has none; zero and negative
    // speeds yield a share of 0, which leaves the sum of the others as it is.
    EXPECT_EQ(LapEarnings::ProfitPerSecond(500, 0.0f), 0);
    EXPECT_EQ(LapEarnings::ProfitPerSecond(500, -1.0f), 0);
    // Below one the sum is raised to one.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(BigNumber(0), false, false, false, 1.0f).ToString(), "8");
}

}  // namespace
}  // namespace dino::test
