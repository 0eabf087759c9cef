/*
 * Turns amounts of money and seconds into short texts and holds the larger helpers for colours,
 * random values and collider corners. BigNumberString cuts an amount to its whole part, finds its
 * digit count and leading four digits, and hands both to AppendShort, where the notation picks a
 * suffix or an exponent. Numbers of up to 64 bits are printed exactly; larger ones are first
 * divided by a cached power of ten. The scratch numbers are thread-local and reused between calls,
 * while the current notation is one variable for the whole program.
 */
#include "core/Common.h"

#include <gmp.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace dino {

int Common::NowStage() {
    return platform::World::Get().activeScene();
}

namespace {

// Appends the first four characters of an n-character number text in the place the
// mantissa format for n gives them: 1.234, 12.34 or 123.4.
void AppendMantissa(std::string& out, const char* lead, size_t n) {
    // Five characters give 2 whole digits (12.34); a multiple of three gives 3 instead of 0. At
    // least four characters must be readable at lead.
    const size_t wholeDigits = n % 3 == 0 ? 3 : n % 3;
    out.append(lead, wholeDigits);
    out.push_back('.');
    out.append(lead + wholeDigits, 4 - wholeDigits);
}

// Appends the suffix of an n-character number text: K, M, B, T, Q, then letter runs.
void AppendSuffix(std::string& out, size_t n) {
    // Seven digits give group 2 (M), 19 give group 6, the first letter code. The zero test keeps n
    // - 1 from wrapping round.
    const size_t groups = n == 0 ? 0 : (n - 1) / 3;
    switch (groups) {
        case 0:
            return;
        case 1:
            // Four digits also fall in this group but get no K, because such amounts are shown in
            // full.
            if (n > 4) out.push_back('K');
            return;
        case 2:
            out.push_back('M');
            return;
        case 3:
            out.push_back('B');
            return;
        case 4:
            out.push_back('T');
            return;
        case 5:
            out.push_back('Q');
            return;
        default:
            break;
    }
    // Run length 2 holds 78 codes (aa..zz, Aa..Zz, AA..ZZ); each longer run 26 more.
    const size_t code = groups - 6;
    size_t length = 2;
    size_t start = 0;
    size_t block = 78;
    while (code >= start + block) {
        start += block;
        ++length;
        block += 26;
    }
    // Every 26 codes turn one more letter into a capital, from the left: code 27 gives one capital
    // and letter b, so "Bb". Code 78 moves to length 3 and gives "aaa". Since start is a multiple
    // of 26, code % 26 is right without subtracting it.
    const size_t capitals = (code - start) / 26;
    const int letter = static_cast<int>(code % 26);
    out.append(capitals, static_cast<char>(Common::Capital_A + letter));
    out.append(length - capitals, static_cast<char>(Common::Lower_A + letter));
}

// Appends the lead digits of an n-digit number (n >= 5) with a power-of-ten exponent:
// three significant digits, the exponent any (scientific) or a multiple of three.
void AppendExponent(std::string& out, const char* lead, size_t n, bool engineering) {
    const size_t exponent = n - 1;
    // With 45 digits the exponent is 44: engineering shows 44 % 3 + 1 = 3 whole digits and e42,
    // scientific 1 digit and e44. The point and the exponent must shift together to keep the
    // value.
    const size_t wholeDigits = engineering ? exponent % 3 + 1 : 1;
    out.append(lead, wholeDigits);
    if (wholeDigits < 3) {
        out.push_back('.');
        out.append(lead + wholeDigits, 3 - wholeDigits);
    }
    out.push_back('e');
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits,
                                   engineering ? exponent - exponent % 3 : exponent)
                         .ptr;
    out.append(digits, end);
}

Notation currentNotation = Notation::Standard;

// The short text of an n-digit number (n >= 5) from its first four digits.
void AppendShort(std::string& out, const char* lead, size_t n, Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            AppendExponent(out, lead, n, false);
            return;
        case Notation::Engineering:
            AppendExponent(out, lead, n, true);
            return;
        case Notation::Standard:
            break;
    }
    AppendMantissa(out, lead, n);
    AppendSuffix(out, n);
}

// 10^k, kept once computed: the money grows slowly, so the same few powers recur.
const mpz_class& PowerOfTen(size_t k) {
    // A power at or above this limit is rebuilt on each call. The returned reference holds only
    // until the next call on the same thread, which may resize the cache or overwrite uncached.
    constexpr size_t CachedPowers = 4096;
    thread_local std::vector<mpz_class> cache;
    thread_local mpz_class uncached;
    mpz_class* power = &uncached;
    if (k < CachedPowers) {
        if (cache.size() <= k) cache.resize(k + 1);
        power = &cache[k];
        // A power of ten is never 0, so 0 marks a slot that has not been filled yet.
        if (*power != 0) return *power;
    }
    mpz_ui_pow_ui(power->get_mpz_t(), 10, k);
    return *power;
}

// Joins the limbs, lowest first: one pass with 64-bit limbs, two with 32-bit ones. The sign is
// lost, and higher bits would be too, so the caller checks the size first.
uint64_t Magnitude64(mpz_srcptr z) {
    uint64_t value = 0;
    for (size_t i = 0; i * GMP_NUMB_BITS < 64; ++i) {
        value |= static_cast<uint64_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i)))
                 << (i * GMP_NUMB_BITS);
    }
    return value;
}

}  // namespace

std::string Common::BigNumberString(const BigNumber& number, Notation notation) {
    mpz_srcptr whole = number.Numerator().get_mpz_t();
    thread_local mpz_class truncated;
    if (!number.IsInteger()) {
        mpz_tdiv_q(truncated.get_mpz_t(), whole, number.Denominator().get_mpz_t());
        whole = truncated.get_mpz_t();
    }

    std::string out;
    // Tested after the cut to a whole number, so -0.5 reads "0" and not "-0".
    if (mpz_sgn(whole) < 0) out.push_back('-');

    if (mpz_sizeinbase(whole, 2) <= 64) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, Magnitude64(whole)).ptr;
        const auto n = static_cast<size_t>(end - digits);
        if (n < 5) {
            out.append(digits, n);
            return out;
        }
        AppendShort(out, digits, n, notation);
        return out;
    }

    // Only the leading digits are converted. The size in base 10 is exact or one too
    // many; dividing by 10^(estimate - 5) tells which, by giving 5 or 4 digits.
    const size_t estimate = mpz_sizeinbase(whole, 10);
    thread_local mpz_class leading;
    mpz_tdiv_q(leading.get_mpz_t(), whole, PowerOfTen(estimate - 5).get_mpz_t());
    // mpz_get_ui ignores the sign, so a negative quotient gives its plain digits.
    unsigned long lead = mpz_get_ui(leading.get_mpz_t());
    size_t n = estimate - 1;
    // Five digits mean the estimate was exact, and the fifth is cut. A 20-digit number estimated
    // at 21 is divided by 10^16 instead, which leaves four digits and n = 20.
    if (lead >= 10000) {
        lead /= 10;
        n = estimate;
    }
    char digits[8];
    std::to_chars(digits, digits + sizeof digits, lead);
    AppendShort(out, digits, n, notation);
    return out;
}

void Common::SetNotation(Notation notation) {
    currentNotation = notation;
}

Notation Common::GetNotation() {
    return currentNotation;
}

// Works by character count, so a sign or a point would count as a digit. The current notation
// plays no part: "12345" gives "12.34" here and "K" from BigNumberDigit.
std::string Common::BigNumberFix(std::string_view text) {
    if (text == "0.0") return "0";
    if (text.size() < 5) return std::string(text);
    std::string out;
    AppendMantissa(out, text.data(), text.size());
    return out;
}

std::string Common::BigNumberDigit(std::string_view text) {
    std::string out;
    AppendSuffix(out, text.size());
    return out;
}

std::string Common::TimeString(int totalSecond) {
    if (totalSecond < 0) totalSecond = 0;
    constexpr int secondsPerHour = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
    // 3725 seconds give "1:02:05"; 65 seconds give "01:05".
    const int hours = totalSecond / secondsPerHour;
    const int rest = totalSecond % secondsPerHour;
    const int minutes = rest / SECONDS_PER_MINUTE;
    const int seconds = rest % SECONDS_PER_MINUTE;
    if (hours <= 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
}

int Common::ClampToInt(double value) {
    // NaN must be caught first: it compares false with both ends, so std::clamp would pass it on
    // to the cast.
    if (std::isnan(value)) return 0;
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, low, high));
}

platform::Color Common::HexToColor(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    uint8_t bytes[4] = {0, 0, 0, 255};
    bool valid = hex.size() == 6 || hex.size() == 8;
    // Only even lengths get here, so hex[i + 1] is in range. A bad pair still writes its byte, but
    // it ends the loop and the bytes are then dropped.
    for (size_t i = 0; valid && i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        valid = high >= 0 && low >= 0;
        bytes[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    if (!valid) {
        platform::Log::Error("HexToColor: \"{}\" is not RRGGBB or RRGGBBAA; using white", hex);
        return platform::Color::White();
    }
    return platform::Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

float Common::Distance(platform::Vec3 pos1, platform::Vec3 pos2) {
    return (pos1.XY() - pos2.XY()).Length();
}

float Common::GetRandom(float min, float max, int digits) {
    // With two digits the scale is 100: 0.126 becomes 12.6, rounds to 13 and returns as 0.13.
    const double scale = std::pow(10.0, digits);
    const double value = platform::Random::Range(min, max);
    return static_cast<float>(std::round(value * scale) / scale);
}

ColliderPoint Common::MathColliderPoint(const platform::BoxCollider2D& collider) {
    const platform::Bounds b = collider.bounds();
    return MathColliderPoint(b.center, {b.extents.x, b.extents.y});
}

platform::Disposable Common::Timer(double second, platform::Action<void()> action) {
    return platform::Scheduler::Get().Timer(second, std::move(action));
}

}  // namespace dino
