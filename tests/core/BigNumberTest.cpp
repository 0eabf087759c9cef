/*
 * Pins down BigNumber as an exact fraction: reading and writing text, conversion from and to
 * floating point, rounding, arithmetic and comparison. Expected values are mostly built by Ratio
 * and TenTo, which use BigNumber's own division and multiplication, so a fault there can show up
 * in tests of other operations. Tables of cases drive the parsing and rounding tests, and the rest
 * are single scenarios. Bad text, non-finite floats and division by zero must log and still give a
 * usable number; those tests capture the shared log and stop the capture at their end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "core/BigNumber.h"
#include "platform/Log.h"

namespace dino {
namespace {

using platform::Log;

// The numerator becomes a BigNumber before the division, so 1 / 3 stays an exact third instead of
// being cut to 0 as integers would be.
BigNumber Ratio(long long num, long long den) {
    return BigNumber(num) / den;
}

// Multiplies step by step, so no power passes through a floating-point value. An exponent of 0
// gives 1.
BigNumber TenTo(int exponent) {
    BigNumber result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

struct ParseCase {
    const char* text;
    const char* plain;  // ToString of the parsed number; nullptr: must not parse
};

// GoogleTest finds this overload through the namespace of ParseCase and uses it to describe the
// parameter; without it the raw bytes would be shown.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" -> " << (c.plain ? c.plain : "no number");
}

class BigNumberParse : public testing::TestWithParam<ParseCase> {};

TEST_P(BigNumberParse, ReadsOnlyPlainDecimalText) {
    const ParseCase& c = GetParam();
    const std::optional<BigNumber> parsed = BigNumber::Parse(c.text);
    if (c.plain == nullptr) {
        // The message is evaluated only when the expectation fails, which is when there is a value
        // to dereference.
        EXPECT_FALSE(parsed.has_value()) << "parsed as " << *parsed;
    } else {
        // An assertion, not an expectation: the next line dereferences the result.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), c.plain);
    }
}

// Commas are dropped wherever they stand, even after the point, so "1,2.3,4" reads as 12.34. One
// side of the point may be empty but not both, and at least one digit is required. Zero loses its
// minus sign. Spaces, a plus sign, exponents and hexadecimal are refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, BigNumberParse,
    testing::Values(ParseCase{"0", "0"}, ParseCase{"2000", "2000"}, ParseCase{"-123", "-123"},
                    ParseCase{"123.45", "123.45"}, ParseCase{"-0.5", "-0.5"},
                    ParseCase{"1,234,567", "1234567"}, ParseCase{"1,2.3,4", "12.34"},
                    ParseCase{",5,", "5"}, ParseCase{".5", "0.5"}, ParseCase{"5.", "5"},
                    ParseCase{"007.100", "7.1"}, ParseCase{"-0", "0"}, ParseCase{"-0.0", "0"},
                    ParseCase{"123456789012345678901234567890", "123456789012345678901234567890"},
                    ParseCase{"", nullptr}, ParseCase{"-", nullptr}, ParseCase{".", nullptr},
                    ParseCase{",", nullptr}, ParseCase{"-.", nullptr}, ParseCase{"1.2.3", nullptr},
                    ParseCase{"abc", nullptr}, ParseCase{"12a", nullptr}, ParseCase{"1e5", nullptr},
                    ParseCase{"0x10", nullptr}, ParseCase{" 1", nullptr}, ParseCase{"1 ", nullptr},
                    ParseCase{"1 000", nullptr}, ParseCase{"+1", nullptr},
                    ParseCase{"--1", nullptr}, ParseCase{"1-", nullptr},
                    ParseCase{"NaN", nullptr}));

TEST(BigNumberParseOr, BadTextLogsContextAndTextAndKeepsFallback) {
    Log::StartCapture();
    const BigNumber value = BigNumber::ParseOr("12x4", 2000, "saved money");
    EXPECT_EQ(value, 2000);
    // Stops the test here if nothing was logged, because the next line reads the first entry.
    ASSERT_EQ(Log::Captured().size(), 1u);
    EXPECT_EQ(Log::Captured()[0].level, platform::LogLevel::Error);
    EXPECT_TRUE(Log::Contains("saved money"));
    EXPECT_TRUE(Log::Contains("\"12x4\""));

    // Starting again must drop the message of the bad text, or the check for an empty log below
    // would fail.
    Log::StartCapture();
    EXPECT_EQ(BigNumber::ParseOr("1,500", 0, "price"), 1500);
    EXPECT_TRUE(Log::Captured().empty());
    Log::StopCapture();
}

// A float holds only the nearest binary value, so 1.1f is not exactly 11/10. Going through seven
// significant digits recovers the decimal number that was written, which keeps later products
// exact.
TEST(BigNumberFromFloat, GoesThroughSevenSignificantDigits) {
    EXPECT_EQ(BigNumber::FromFloat(1.1f), Ratio(11, 10));
    EXPECT_EQ(BigNumber::FromFloat(1.8f), Ratio(9, 5));
    EXPECT_EQ(BigNumber::FromFloat(0.1f), Ratio(1, 10));
    EXPECT_EQ(BigNumber::FromFloat(-2.5f), Ratio(-5, 2));
    EXPECT_EQ(BigNumber::FromFloat(8.0f), 8);
    EXPECT_EQ(BigNumber::FromFloat(0.0f), 0);
    EXPECT_EQ(BigNumber::FromFloat(3e-5f), Ratio(3, 100000));
    // 123456789 is not a float; its 7 digits are 1.234568e8.
    EXPECT_EQ(BigNumber::FromFloat(123456789.0f), 123456800);
    // The float nearest to 1e20 is slightly larger than it; seven digits bring back the exact
    // power.
    EXPECT_EQ(BigNumber::FromFloat(1e20f), TenTo(20));
}

TEST(BigNumberFromFloat, NonFiniteLogsAndGivesZero) {
    Log::StartCapture();
    EXPECT_EQ(BigNumber::FromFloat(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(BigNumber::FromFloat(std::numeric_limits<float>::infinity()), 0);
    // Both calls fall into one capture, so the count shows that NaN and infinity each logged once.
    EXPECT_EQ(Log::Count("not a finite amount"), 2);
    Log::StopCapture();
}

struct RoundCase {
    long long num;
    long long den;
    long long rounded;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.num << "/" << c.den << " -> " << c.rounded;
}

class BigNumberRound : public testing::TestWithParam<RoundCase> {};

// The rule is the floor of x + 1/2. So 5/2 gives 3, but -5/2 gives -2 and -1/2 gives 0, where
// rounding away from zero would give -3 and -1.
TEST_P(BigNumberRound, HalvesGoUpTowardsPlusInfinity) {
    const RoundCase& c = GetParam();
    const BigNumber rounded = Ratio(c.num, c.den).Round();
    EXPECT_TRUE(rounded.IsInteger());
    EXPECT_EQ(rounded, c.rounded) << c.num << "/" << c.den;
    // The rounded product of the whole number and the factor 1/den rounds alike.
    BigNumber product = Ratio(5, 7);  // a fraction before: its denominator goes
    // The target's old value 5/7 must leave no trace; a denominator left behind would make the
    // result a fraction.
    product.AssignTimesRounded(c.num, Ratio(1, c.den));
    EXPECT_TRUE(product.IsInteger());
    EXPECT_EQ(product, c.rounded) << c.num << " x 1/" << c.den;
}

// Holds halves, values just beside them and whole numbers, in both signs: 1005/10 is 100.5 and
// goes up to 101, while -13/5 is -2.6 and goes to -3.
INSTANTIATE_TEST_SUITE_P(Fractions, BigNumberRound,
                         testing::Values(RoundCase{7, 1, 7}, RoundCase{5, 2, 3},
                                         RoundCase{12, 5, 2}, RoundCase{13, 5, 3},
                                         RoundCase{1005, 10, 101}, RoundCase{1, 3, 0},
                                         RoundCase{2, 3, 1}, RoundCase{-5, 2, -2},
                                         RoundCase{-13, 5, -3}, RoundCase{-12, 5, -2},
                                         RoundCase{-1, 2, 0}, RoundCase{-7, 1, -7}));

TEST(BigNumberRound, BeyondOneLimb) {
    const BigNumber big = TenTo(30);
    // The value is big + 1/2, so it goes up. Its negative in the next line is also a half and goes
    // up, to -big.
    EXPECT_EQ(((big * 2 + 1) / 2).Round(), big + 1);
    EXPECT_EQ((-(big * 2 + 1) / 2).Round(), -big);
    EXPECT_EQ(((big * 3 + 1) / 3).Round(), big);
    // This is -big - 2/3, which lies nearer to -big - 1.
    EXPECT_EQ((-(big * 3 + 2) / 3).Round(), -big - 1);
    const BigNumber third = TenTo(20) / 3;
    EXPECT_EQ(third.Round().ToString(), "33333333333333333333");
    EXPECT_FALSE(third.IsInteger());  // rounding an lvalue leaves it alone
}

// AssignTimesRounded must equal the plain product followed by Round, whatever the target held
// before and even if the target is one of the operands.
TEST(BigNumberRound, AssignTimesRoundedIsTheRoundedProduct) {
    const BigNumber big = TenTo(300) * 7 / 3;  // a fraction of three hundred digits
    const BigNumber hugeDenominator = BigNumber(7) / (TenTo(40) + 1);
    const BigNumber cases[][2] = {
        {TenTo(300) + 5, Ratio(3, 2)},   // a multi-limb product, a half: up
        {-TenTo(300) - 5, Ratio(3, 2)},  // a negative half: up, towards plus infinity
        {Ratio(5, 2), Ratio(3, 7)},      // a fraction times a fraction
        {big, Ratio(396, 5)},
        {TenTo(100) + 1, hugeDenominator},  // a denominator beyond one limb
        {TenTo(20), TenTo(30) / 7},         // a numerator beyond one limb
        {-TenTo(30), BigNumber(8)},         // a whole factor
        {0, Ratio(396, 5)},
    };
    BigNumber kept = TenTo(400);  // its limbs serve every product
    for (const auto& [amount, factor] : cases) {
        kept.AssignTimesRounded(amount, factor);
        EXPECT_EQ(kept, (amount * factor).Round()) << amount << " x " << factor;
        BigNumber self = amount;
        // Target and amount are the same object, so a result written before the operands are fully
        // read would spoil the product. The factor gets the same test below.
        self.AssignTimesRounded(self, factor);
        EXPECT_EQ(self, kept) << "into the amount itself";
        BigNumber rate = factor;
        rate.AssignTimesRounded(amount, rate);
        EXPECT_EQ(rate, kept) << "into the factor itself";
    }
    kept.AssignTimesRounded(TenTo(300) + 5, Ratio(3, 2));
    // An expected value worked out by hand rather than by Round: 5 x 3/2 is 7.5, and the half goes
    // up to 8.
    EXPECT_EQ(kept, TenTo(300) * 3 / 2 + 8);
}

TEST(BigNumberRound, LapProfitChain) {
    // 3 x 1.1 x 1.8 x 8 x 5 = 237.6
    BigNumber profit =
        BigNumber(3) * BigNumber::FromFloat(1.1f) * BigNumber::FromFloat(1.8f) * 8 * 5;
    EXPECT_EQ(profit.ToString(), "237.6");
    EXPECT_EQ(profit.Round(), 238);
}

TEST(BigNumberToString, WholeNumbersAndFractions) {
    EXPECT_EQ(BigNumber().ToString(), "0");
    EXPECT_EQ(BigNumber(-42).ToString(), "-42");
    EXPECT_EQ(TenTo(30).ToString(), "1" + std::string(30, '0'));
    EXPECT_EQ(Ratio(1, 8).ToString(), "0.125");
    EXPECT_EQ(Ratio(-7, 4).ToString(), "-1.75");
    EXPECT_EQ(Ratio(-1, 20).ToString(), "-0.05");
    EXPECT_EQ(Ratio(2000001, 1000).ToString(), "2000.001");
}

// A fraction may never end in decimal, so the text needs a limit. The hundredth digit is still
// shown, and what lies beyond it is dropped without rounding.
TEST(BigNumberToString, CutsAfterHundredFractionDigits) {
    EXPECT_EQ(Ratio(1, 3).ToString(), "0." + std::string(100, '3'));
    // Cut, not rounded: two thirds do not end in 7.
    EXPECT_EQ(Ratio(-5, 3).ToString(), "-1." + std::string(100, '6'));
    EXPECT_EQ((BigNumber(1) / TenTo(100)).ToString(), "0." + std::string(99, '0') + "1");
    // Nothing left after the cut: no "." and no "-0".
    EXPECT_EQ((BigNumber(1) + BigNumber(1) / TenTo(101)).ToString(), "1");
    EXPECT_EQ((BigNumber(-1) / TenTo(101)).ToString(), "0");
}

// Holds only for numbers whose decimals end within the hundred digits that ToString writes. 1/1024
// needs ten and 10^-100 needs all hundred; a third would not come back.
TEST(BigNumberToString, PlainTextReadsBackExactly) {
    for (const BigNumber& n : {BigNumber(0), BigNumber(-987654321), Ratio(-7, 4), Ratio(1, 1024),
                               TenTo(80) + Ratio(3, 8), BigNumber(1) / TenTo(100)}) {
        const std::optional<BigNumber> back = BigNumber::Parse(n.ToString());
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_EQ(*back, n);
    }
}

TEST(BigNumberArithmetic, MixesWithIntegers) {
    BigNumber money = 2000;
    money += 500;
    money -= BigNumber(100);
    money *= 3;
    money /= 4;
    // Traced: 2000 + 500 - 100 = 2400, times 3 is 7200, divided by 4 is 1800.
    EXPECT_EQ(money, 1800);
    EXPECT_EQ(money + 1, 1801);
    EXPECT_EQ(1 + money, 1801);
    EXPECT_EQ(10000 - money, 8200);
    EXPECT_EQ(money * 2, 3600);
    EXPECT_EQ(money / 8, Ratio(225, 1));
    EXPECT_EQ(BigNumber(7) / 2, Ratio(7, 2));
    EXPECT_EQ(-money, -1800);
    EXPECT_EQ(TenTo(40) - TenTo(40) + 1, 1);
    EXPECT_EQ(TenTo(20) * TenTo(20), TenTo(40));
    EXPECT_EQ(Ratio(-3, 4) * Ratio(8, 9), Ratio(-2, 3));
    EXPECT_EQ(Ratio(-3, 4) * 0, 0);
    BigNumber self = Ratio(3, 2);
    // The operand is the target itself, so it must not be changed before it has been read: 3/2
    // doubles to 3, then to 6, and squares to 36.
    self += self;
    EXPECT_EQ(self, 3);
    self += self;
    self *= self;
    EXPECT_EQ(self, 36);
    const BigNumber& same = self;
    self -= same;
    EXPECT_EQ(self, 0);
}

// Results are reduced after each operation: 1/3 + 1/6 is 9/18 before reducing and must compare
// equal to 1/2. IsInteger and Denominator rely on this, as 1/3 + 2/3 must have the denominator 1.
TEST(BigNumberArithmetic, FractionsStayInLowestTerms) {
    EXPECT_EQ(Ratio(1, 3) + Ratio(1, 6), Ratio(1, 2));
    EXPECT_EQ(Ratio(1, 3) - Ratio(5, 6), Ratio(-1, 2));
    EXPECT_EQ(2 + Ratio(1, 3), Ratio(7, 3));
    EXPECT_EQ(2 - Ratio(1, 3), Ratio(5, 3));
    EXPECT_EQ(Ratio(1, 3) + 2, Ratio(7, 3));
    const BigNumber one = Ratio(1, 3) + Ratio(2, 3);
    EXPECT_TRUE(one.IsInteger());
    EXPECT_EQ(one, 1);
    EXPECT_EQ(one.Denominator(), 1);
    EXPECT_EQ(Ratio(6, 4).Numerator(), 3);
    EXPECT_EQ(Ratio(6, 4).Denominator(), 2);
    EXPECT_EQ(Ratio(3, 7) / Ratio(-9, 14), Ratio(-2, 3));
    EXPECT_EQ((TenTo(30) + Ratio(1, 7)) / (TenTo(30) + Ratio(1, 7)), 1);
}

TEST(BigNumberArithmetic, ProductsBeyondOneLimbStayExact) {
    // Both operands fit 64 bits; their product does not.
    const BigNumber big = *BigNumber::Parse("18446744073709551615");
    EXPECT_EQ((big * big).ToString(), "340282366920938463426481119284349108225");
    // The square is no multiple of 7, so the value passes through a true fraction and has to come
    // back exactly.
    EXPECT_EQ((-big * big / 7 * 7).ToString(), "-340282366920938463426481119284349108225");
    EXPECT_EQ((big / 3 * (BigNumber(3) / big)), 1);
}

TEST(BigNumberArithmetic, Comparisons) {
    const BigNumber half = Ratio(1, 2);
    EXPECT_LT(half, 1);
    EXPECT_GT(half, 0);
    EXPECT_TRUE(0 < half);
    EXPECT_TRUE(1 >= half);
    EXPECT_LT(Ratio(-1, 3), Ratio(-1, 4));
    EXPECT_GT(TenTo(100), TenTo(99));
    EXPECT_EQ(Ratio(2, 4), half);
    EXPECT_NE(half, 0);
    EXPECT_EQ(half.Sign(), 1);
    EXPECT_EQ((-half).Sign(), -1);
    EXPECT_EQ(BigNumber().Sign(), 0);
    // Built-in arithmetic would convert -1 to unsigned, which gives this very number, and the two
    // would be equal. The comparison has to respect the sign.
    EXPECT_LT(BigNumber(-1), 18446744073709551615ull);
    EXPECT_GT(TenTo(20), 18446744073709551615ull);
    EXPECT_LT(half, 1u);
    EXPECT_FALSE(half.IsInteger());
    EXPECT_TRUE((half * 2).IsInteger());
}

// Both forms of the operator, binary and compound, log once and give zero. The old amount of 12
// must not survive.
TEST(BigNumberArithmetic, DivisionByZeroLogsAndGivesZero) {
    Log::StartCapture();
    EXPECT_EQ(BigNumber(5) / 0, 0);
    BigNumber money = 12;
    money /= BigNumber();
    EXPECT_EQ(money, 0);
    EXPECT_EQ(Log::Count("division of"), 2);
    Log::StopCapture();
}

TEST(BigNumberConversion, DisplayMaths) {
    EXPECT_DOUBLE_EQ(Ratio(1, 4).ToDouble(), 0.25);
    EXPECT_FLOAT_EQ(Ratio(-3, 2).ToFloat(), -1.5f);
    EXPECT_DOUBLE_EQ(TenTo(39).ToDouble(), 1e39);
    // 10^39 still fits a double but exceeds the largest float, about 3.4 x 10^38. Amounts too
    // large for a type become infinity with their sign, as 10^400 does for double.
    EXPECT_EQ(TenTo(39).ToFloat(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(TenTo(400).ToDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((-TenTo(400)).ToFloat(), -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace dino

namespace dino {
namespace {

// WriteTo replaces the content of the string and appends nothing: a shorter text must leave no
// tail of the longer one before it.
TEST(BigNumberWriteTo, WritesThePlainTextIntoAKeptString) {
    std::string kept = "a much longer text that was there before";
    BigNumber(-12345).WriteTo(kept);
    EXPECT_EQ(kept, "-12345");
    BigNumber::Parse("1234567890123456789012345")->WriteTo(kept);
    EXPECT_EQ(kept, "1234567890123456789012345");
    BigNumber::Parse("2.50")->WriteTo(kept);
    EXPECT_EQ(kept, "2.5");
}

}  // namespace
}  // namespace dino
