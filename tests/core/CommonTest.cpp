/*
 * Checks the helpers of Common: short money texts, countdown texts, colours, clamping, ranges,
 * flags, geometry, random values and the clock. Money texts are tested against tables and also
 * against the slower route that joins BigNumberFix and BigNumberDigit over the plain text. The
 * chosen notation, the random seed, the log capture and the wall clock are shared state, so tests
 * set what they depend on, and those that change the notation or the clock put it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/Common.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/WallClock.h"

namespace dino {
namespace {

using platform::Color;
using platform::Log;
using platform::Vec3;

BigNumber TenTo(int exponent) {
    BigNumber result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

// Dereferences the result unchecked, so the text must be one that Parse accepts.
BigNumber Number(const char* text) {
    return *BigNumber::Parse(text);
}

struct MoneyTextCase {
    BigNumber amount;
    const char* text;
};

void PrintTo(const MoneyTextCase& c, std::ostream* out) {
    *out << c.amount << " -> " << c.text;
}

class BigNumberStringTable : public testing::TestWithParam<MoneyTextCase> {};

TEST_P(BigNumberStringTable, ShortMoneyText) {
    EXPECT_EQ(Common::BigNumberString(GetParam().amount), GetParam().text);
}

// Amounts below 10000 are shown in full, larger ones as four digits and a suffix that changes
// every three powers of ten. After Q come doubled letters from aa at 10^18. A run of 26 letters
// spans 78 powers, so Aa starts at 10^96 and AA at 10^174. Then the letters are tripled, from aaa
// at 10^252.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BigNumberStringTable,
    testing::Values(
        MoneyTextCase{0, "0"}, MoneyTextCase{7, "7"}, MoneyTextCase{999, "999"},
        MoneyTextCase{9999, "9999"}, MoneyTextCase{10000, "10.00K"}, MoneyTextCase{12345, "12.34K"},
        MoneyTextCase{123456, "123.4K"}, MoneyTextCase{1234567, "1.234M"},
        MoneyTextCase{TenTo(9), "1.000B"}, MoneyTextCase{TenTo(12), "1.000T"},
        MoneyTextCase{TenTo(15), "1.000Q"}, MoneyTextCase{Number("12345678901234567"), "12.34Q"},
        MoneyTextCase{TenTo(17), "100.0Q"}, MoneyTextCase{TenTo(18), "1.000aa"},
        MoneyTextCase{TenTo(19) * 12 / 10, "12.00aa"},
        MoneyTextCase{TenTo(20) * 123 / 100, "123.0aa"}, MoneyTextCase{TenTo(21), "1.000bb"},
        MoneyTextCase{TenTo(23), "100.0bb"}, MoneyTextCase{TenTo(96), "1.000Aa"},
        MoneyTextCase{TenTo(174), "1.000AA"}, MoneyTextCase{TenTo(249), "1.000ZZ"},
        MoneyTextCase{TenTo(252), "1.000aaa"}, MoneyTextCase{TenTo(330), "1.000Aaa"},
        MoneyTextCase{TenTo(486), "1.000AAA"}, MoneyTextCase{TenTo(564), "1.000aaaa"},
        // Digits after the fourth are cut, never rounded up.
        MoneyTextCase{TenTo(30) - 1, "999.9dd"}, MoneyTextCase{TenTo(300) - 1, "999.9ppp"},
        MoneyTextCase{Number("18446744073709551615"), "18.44aa"},
        MoneyTextCase{Number("18446744073709551616"), "18.44aa"},
        // Fractions show their whole part: 12345.5 is not "1.234M".
        MoneyTextCase{Number("12345.5"), "12.34K"}, MoneyTextCase{Number("9999.9"), "9999"},
        MoneyTextCase{Number("0.5"), "0"}, MoneyTextCase{TenTo(25) / 3, "3.333cc"},
        // The sign stays in front of the magnitude's text.
        MoneyTextCase{-12345, "-12.34K"}, MoneyTextCase{-7, "-7"},
        MoneyTextCase{-TenTo(18), "-1.000aa"}));

// The fast path must agree with the written algorithm on the plain text everywhere,
// especially where the decimal size estimate of GMP is one too many (999...).
TEST(BigNumberString, MatchesMantissaAndSuffixOfPlainText) {
    for (int digits = 1; digits <= 400; ++digits) {
        const BigNumber power = TenTo(digits - 1);
        // Takes the smallest and largest number of this length and two in between. For three
        // digits these are 100, 999, 200 and 497.
        for (const BigNumber& amount : {power, power * 10 - 1, power * 2, power * 5 - 3}) {
            const std::string text = amount.ToString();
            // The left side works on the number, the right side on its text, where the mantissa
            // and the suffix are found separately.
            EXPECT_EQ(Common::BigNumberString(amount),
                      Common::BigNumberFix(text) + Common::BigNumberDigit(text))
                << text;
        }
    }
}

// The mantissa has no suffix of its own: "10000" gives "10.00", and only BigNumberDigit supplies
// the K. Up to four digits there is no suffix, and empty text gives none either.
TEST(BigNumberString, TextFormsOfMantissaAndSuffix) {
    EXPECT_EQ(Common::BigNumberFix("0.0"), "0");
    EXPECT_EQ(Common::BigNumberFix("1234"), "1234");
    EXPECT_EQ(Common::BigNumberFix("10000"), "10.00");
    EXPECT_EQ(Common::BigNumberDigit(""), "");
    EXPECT_EQ(Common::BigNumberDigit("1234"), "");
    EXPECT_EQ(Common::BigNumberDigit("12345"), "K");
}

// Every notation over 1 … 10^300: the same amount, three ways. Below 10000 all three
// show the amount in full; above, digits past the shown three are cut like the suffixes'.
struct NotationCase {
    BigNumber amount;
    const char* standard;
    const char* scientific;
    const char* engineering;
};

void PrintTo(const NotationCase& c, std::ostream* out) {
    *out << c.amount;
}

class NotationTable : public testing::TestWithParam<NotationCase> {};

TEST_P(NotationTable, EachNotationWritesTheAmount) {
    const NotationCase& c = GetParam();
    EXPECT_EQ(Common::BigNumberString(c.amount, Notation::Standard), c.standard);
    EXPECT_EQ(Common::BigNumberString(c.amount, Notation::Scientific), c.scientific);
    EXPECT_EQ(Common::BigNumberString(c.amount, Notation::Engineering), c.engineering);
    // The minus sign goes in front of the finished text. The table holds no zero, since this line
    // would then ask for "-0".
    EXPECT_EQ(Common::BigNumberString(-c.amount, Notation::Scientific),
              std::string("-") + c.scientific);
}

// Scientific keeps one digit before the point. Engineering keeps the exponent a multiple of three
// and moves the point instead, still with three digits: 123456 is 1.23e5 and 123e3, and 10000 is
// 1.00e4 and 10.0e3.
INSTANTIATE_TEST_SUITE_P(
    Amounts, NotationTable,
    testing::Values(NotationCase{1, "1", "1", "1"}, NotationCase{9999, "9999", "9999", "9999"},
                    NotationCase{10000, "10.00K", "1.00e4", "10.0e3"},
                    NotationCase{123456, "123.4K", "1.23e5", "123e3"},
                    NotationCase{1234567, "1.234M", "1.23e6", "1.23e6"},
                    NotationCase{TenTo(9) * 45, "45.00B", "4.50e10", "45.0e9"},
                    NotationCase{Number("9999999999999999999"), "9.999aa", "9.99e18", "9.99e18"},
                    NotationCase{TenTo(44) * 123, "12.30jj", "1.23e46", "12.3e45"},
                    NotationCase{TenTo(45) * 123, "123.0jj", "1.23e47", "123e45"},
                    NotationCase{TenTo(100), "10.00Bb", "1.00e100", "10.0e99"},
                    NotationCase{TenTo(299) * 5, "500.0ppp", "5.00e299", "500e297"},
                    NotationCase{TenTo(300), "1.000qqq", "1.00e300", "1.00e300"},
                    NotationCase{TenTo(300) - 1, "999.9ppp", "9.99e299", "999e297"}));

// The notation of every money text is the one the settings chose.
TEST(BigNumberString, FollowsTheChosenNotation) {
    // The choice is global and read by other money texts, so it is remembered here and restored
    // below.
    const Notation before = Common::GetNotation();
    Common::SetNotation(Notation::Engineering);
    EXPECT_EQ(Common::BigNumberString(TenTo(20) * 123 / 100), "123e18");
    Common::SetNotation(before);
    // Without an argument, the text must follow the restored choice again.
    EXPECT_EQ(Common::BigNumberString(TenTo(20) * 123 / 100),
              Common::BigNumberString(TenTo(20) * 123 / 100, before));
}

struct TimeCase {
    int seconds;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* out) {
    *out << c.seconds << " s -> " << c.text;
}

class TimeStringTable : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeStringTable, CountDownText) {
    EXPECT_EQ(Common::TimeString(GetParam().seconds), GetParam().text);
}

// Hours appear only from 3600 seconds on and are not padded: 3907 is 3600 + 5 x 60 + 7, so
// "1:05:07". A negative time counts as zero.
INSTANTIATE_TEST_SUITE_P(Seconds, TimeStringTable,
                         testing::Values(TimeCase{0, "00:00"}, TimeCase{9, "00:09"},
                                         TimeCase{59, "00:59"}, TimeCase{307, "05:07"},
                                         TimeCase{600, "10:00"}, TimeCase{3599, "59:59"},
                                         TimeCase{3600, "1:00:00"}, TimeCase{3907, "1:05:07"},
                                         TimeCase{36000, "10:00:00"}, TimeCase{-5, "00:00"}));

TEST(HexToColor, ReadsSixOrEightDigitsInEitherCase) {
    // The last two of eight digits are alpha, and hexadecimal 80 is 128. With six digits, alpha is
    // full, as the red below shows.
    EXPECT_EQ(Common::HexToColor("00000080"), Color::Bytes(0, 0, 0, 128));
    EXPECT_FLOAT_EQ(Common::HexToColor("00000080").a, 128 / 255.0f);
    const Color red = Common::HexToColor("FF3232");
    EXPECT_EQ(red, Color::Bytes(255, 50, 50));
    EXPECT_EQ(red.a, 1.0f);
    EXPECT_EQ(Common::HexToColor("ff3232"), red);
    EXPECT_EQ(Common::HexToColor("aBcDeF01"), Color::Bytes(0xAB, 0xCD, 0xEF, 0x01));
}

TEST(HexToColor, InvalidTextLogsAndGivesWhite) {
    // Covers wrong lengths, a leading #, non-hexadecimal letters, and spaces or a sign, which a
    // lenient number parser might let through.
    for (const char* bad : {"", "FFF", "#FF3232", "FF32321", "GG0000", "FF3232 ", "FF32 32",
                            "FF3232FF00", "-F3232"}) {
        // Restarted for each text, so that the message of an earlier one cannot satisfy the check.
        Log::StartCapture();
        EXPECT_EQ(Common::HexToColor(bad), Color::White()) << bad;
        EXPECT_TRUE(Log::Contains("HexToColor")) << bad;
    }
    Log::StopCapture();
}

TEST(ColorAlpha, ReplacesOnlyAlpha) {
    EXPECT_EQ(Common::SetColorAlpha(Color::Bytes(10, 20, 30), 0.5f),
              (Color{10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 0.5f}));
}

TEST(CheckValid, RaisesToMinThenLowersToMax) {
    // The minimum is above the maximum here: 5 is raised to 10 and then lowered to 3. The maximum
    // is applied last and wins, and swapping the two steps would give 10.
    EXPECT_EQ(Common::CheckValid_Int(5, 10, 3), 3);
    EXPECT_EQ(Common::CheckValid_Int(-1, 0, 10), 0);
    EXPECT_EQ(Common::CheckValid_Int(11, 0, 10), 10);
    EXPECT_EQ(Common::CheckValid_Int(5, 0, 10), 5);
    EXPECT_FLOAT_EQ(Common::CheckValid_Float(0.5f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Common::CheckValid_Float(-3.0f, -1.0f, 1.0f), -1.0f);
}

TEST(InRange, EqualIncludesEndsNoEqualExcludesThem) {
    EXPECT_TRUE(Common::InRangeEqual(3, 3, 5));
    EXPECT_TRUE(Common::InRangeEqual(5, 3, 5));
    EXPECT_FALSE(Common::InRangeEqual(6, 3, 5));
    EXPECT_FALSE(Common::InRangeNoEqual(3, 3, 5));
    EXPECT_TRUE(Common::InRangeNoEqual(4, 3, 5));
    EXPECT_TRUE(Common::InRangeNoEqual(0.5f, 0, 1));
}

// True when flags & value equals value, so one shared bit is not enough: 6 is binary 110 and lacks
// the lowest bit of 3. A value of 0 asks for nothing and is found in any flags.
TEST(IsFlagTrue, EveryBitOfValueIsInFlags) {
    EXPECT_TRUE(Common::IsFlagTrue(6, 2));
    EXPECT_FALSE(Common::IsFlagTrue(6, 3));
    EXPECT_TRUE(Common::IsFlagTrue(6, 6));
    EXPECT_TRUE(Common::IsFlagTrue(6, 0));
    EXPECT_FALSE(Common::IsFlagTrue(0, 1));
    enum class Tips : unsigned { A = 1, B = 2, C = 4 };
    // 5 combines A and C. The enum has a fixed underlying type, so a combination without a name is
    // still a valid value.
    EXPECT_TRUE(Common::IsFlagTrue(static_cast<Tips>(5), Tips::C));
    EXPECT_FALSE(Common::IsFlagTrue(static_cast<Tips>(5), Tips::B));
}

TEST(Geometry, DistanceIgnoresZ) {
    // The sides 3 and 4 give 5; the 7 between the z values must not count.
    EXPECT_FLOAT_EQ(Common::Distance(Vec3(0, 0, 5), Vec3(3, 4, -2)), 5.0f);
}

// Left is the smaller x and up is the larger y: 1 - 0.5 and 2 + 0.25 give the first corner. The z
// of the centre is passed on.
TEST(Geometry, ColliderCornersFromCentreAndHalfExtents) {
    const ColliderPoint corners = Common::MathColliderPoint(Vec3(1, 2, 3), {0.5f, 0.25f});
    EXPECT_EQ(corners.LeftUp, Vec3(0.5f, 2.25f, 3));
    EXPECT_EQ(corners.RightDown, Vec3(1.5f, 1.75f, 3));
}

TEST(GetRandom, StaysInRangeWithTwoDecimals) {
    platform::Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
        const float value = Common::GetRandom(-1.0f, 2.0f, 2);
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 2.0f);
        const double hundredths = static_cast<double>(value) * 100.0;
        // A float cannot hold most hundredths exactly, hence the tolerance.
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3) << value;
    }
    // Equal bounds fix the drawn value and leave only the rounding to test. 0.125 is exact in
    // binary, so it is a true half. The result exceeds the upper bound: rounding follows the draw,
    // and only bounds that are whole hundredths, as in the loop above, are sure to hold.
    EXPECT_FLOAT_EQ(Common::GetRandom(0.125f, 0.125f, 2), 0.13f);  // half away from zero
    EXPECT_FLOAT_EQ(Common::GetRandom(-0.125f, -0.125f, 2), -0.13f);
}

TEST(RandomSort, KeepsEntriesAndRepeatsWithTheSeed) {
    std::vector<int> original(20);
    for (int i = 0; i < 20; ++i) original[i] = i;
    platform::Random::InitState(42);
    std::vector<int> first = original;
    // Sorts in place and returns the same vector, not a copy.
    EXPECT_EQ(&Common::RandomSort(first), &first);
    // A shuffle may by chance leave the order as it was, so this relies on the fixed seed.
    EXPECT_NE(first, original);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));

    // The same seed again must give the same order.
    platform::Random::InitState(42);
    std::vector<int> second = original;
    Common::RandomSort(second);
    EXPECT_EQ(first, second);

    std::vector<int> empty;
    EXPECT_TRUE(Common::RandomSort(empty).empty());
}

TEST(Now, ReadsTheWallClock) {
    const platform::DateTime moment = platform::DateTime::FromCivil(2026, 3, 4, 5, 6, 7, 60);
    platform::WallClock::Set(moment);
    EXPECT_EQ(Common::Now(), moment);
    platform::WallClock::Advance(90);
    EXPECT_EQ(Common::Now(), moment.AddSeconds(90));
    // The clock is shared, so the set time must not remain for later tests.
    platform::WallClock::UseSystemClock();
}

}  // namespace
}  // namespace dino
