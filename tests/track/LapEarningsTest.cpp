// What one lap pays and the money per second, with the full-track bonus, the
// decoration factor and the boosts.
#include <gtest/gtest.h>

#include "track/LapEarnings.h"

namespace dino::test {
namespace {

// The profit and the expected pay are strings, because the largest case has thirty digits and fits
// no built-in integer type.
struct LapCase {
    const char* name;
    const char* profit;
    bool bonus;
    int decorations;
    bool profit5X;
    const char* expected;
};

class LapProfitTest : public ::testing::TestWithParam<LapCase> {};

// The pay is profit x 8, x 1.1 with the bonus, x the decoration factor, x 5 with the boost,
// rounded once at the end. All together, 10 gives 10 x 8 x 1.1 x 1.8 x 5 = 792. The profit string
// has to be a valid number, as the parse result is used unchecked.
TEST_P(LapProfitTest, PaysProfitTimesItsFactorsRounded) {
    const LapCase& c = GetParam();
    const float deco = LapEarnings::DecoMagnification(c.decorations, 0.1f);
    EXPECT_EQ(
        LapEarnings::LapProfit(*BigNumber::Parse(c.profit), c.bonus, deco, c.profit5X).ToString(),
        c.expected);
}

// FactorsTogether would show rounding in between: 125 x 1.1 = 137.5 taken as 138 would end at 1435
// and not at 1430.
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
                              "987654312098765431209876543120"}),
    [](const auto& info) { return info.param.name; });

TEST(DecoMagnificationTest, GrowsByATenthPerDecoration) {
    EXPECT_EQ(LapEarnings::DecoMagnification(0, 0.1f), 1.0f);
    EXPECT_EQ(BigNumber::FromFloat(LapEarnings::DecoMagnification(8, 0.1f)).ToString(), "1.8");
    EXPECT_EQ(BigNumber::FromFloat(LapEarnings::DecoMagnification(3, 0.1f)).ToString(), "1.3");
}

TEST(MoneyPerSecondTest, SpeedTwoProfitThreeGivesEight) {
    // 3 / (10 / 2) = 0.6, raised to 1, times 8.
    const BigNumber share = LapEarnings::ProfitPerSecond(3, 2.0f);
    EXPECT_EQ(share.ToString(), "0.6");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(share, false, false, false, 1.0f).ToString(), "8");
}

TEST(MoneyPerSecondTest, BoostsBonusAndDecorationsMultiply) {
    const BigNumber sum =
        LapEarnings::ProfitPerSecond(85, 1.08f) + LapEarnings::ProfitPerSecond(26, 1.04f);
    // 85 / 9.259259 + 26 / 9.615385 = 9.18 + 2.704 = 11.884 -> 12.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, false, false, 1.0f).ToString(), "96");
    // The second flag doubles the amount and the third multiplies it by five, while the first is
    // the full-track bonus of 1.1. With all of them and every decoration: 12 x 8 x 1.1 x 2 x 5 x
    // 1.8 = 1900.8.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, true, false, 1.0f).ToString(), "192");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, false, false, true, 1.0f).ToString(), "480");
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, true, false, false, 1.0f).ToString(),
              "106");  // 105.6
    EXPECT_EQ(LapEarnings::MoneyPerSecond(sum, true, true, true, 1.8f).ToString(),
              "1901");  // 1900.8
}

// A lap lasts 10 / speed seconds, so a speed of zero has no lap time to divide by. Zero and
// negative speeds give a share of 0, which can be added to the other runners' shares.
TEST(MoneyPerSecondTest, ARunnerThatStandsStillEarnsNothingAndDoesNotBreakTheSum) {
    EXPECT_EQ(LapEarnings::ProfitPerSecond(500, 0.0f), 0);
    EXPECT_EQ(LapEarnings::ProfitPerSecond(500, -1.0f), 0);
    // Below one the sum is raised to one.
    EXPECT_EQ(LapEarnings::MoneyPerSecond(BigNumber(0), false, false, false, 1.0f).ToString(), "8");
}

}  // namespace
}  // namespace dino::test
