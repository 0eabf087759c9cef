/*
 * Does exact rational arithmetic on GMP integers, with a zero den_ marking a whole number. Whole
 * operands go straight to integer functions, products and quotients of one-limb parts go through
 * MultiplySmall, and the rest is computed from read-only Views into Scratch, whose parts Take
 * swaps in. Each path must end in lowest terms with den_ cleared for a whole value, because
 * equality compares the parts directly and later operations choose their path by IsInteger.
 */
#include "core/BigNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numeric>
#include <ostream>
#include <type_traits>
#include <utility>

#include "platform/Log.h"

namespace dino {

namespace {

static_assert(GMP_NUMB_BITS == 64, "the one-limb fast paths read a limb as uint64_t");

// 128 bits hold the product of two 64-bit limbs without overflow.
__extension__ typedef unsigned __int128 Wide;

// View points denominators at this limb, so it needs static lifetime.
constexpr mp_limb_t OneLimb = 1;

// Most amounts in play (profits, factors, prices) fit one limb; their products are
// done in native arithmetic, without GMP's temporaries.
bool FitsLimb(mpz_srcptr z) {
    // Zero has no limbs and passes too, which lets the zero den_ of a whole number through.
    return mpz_size(z) <= 1;
}
uint64_t Magnitude(mpz_srcptr z) {
    // The sign is dropped, and a number without limbs reads as 0.
    return mpz_getlimbn(z, 0);
}

// One division first: binary gcd alone walks every bit of a large profit against a
// small denominator.
uint64_t Gcd(uint64_t a, uint64_t b) {
    if (a == 1 || b == 1) return 1;
    if (a < b) std::swap(a, b);
    // After the swap b is the smaller, so this one test keeps a zero out of the modulo below.
    if (b == 0) return a;
    // For 1000000 and 6 the division leaves 4, and gcd(4, 6) = 2 is found on small numbers.
    return std::gcd(a % b, b);
}

// Overwrites z, so callers must have read what they need from it first. A magnitude of 2^64 + 5
// becomes the limbs 5 and 1. The sign travels in the size given to mpz_limbs_finish, which also
// strips high zero limbs, so magnitude 0 ends as a plain zero even when negative is set.
void SetMagnitude(mpz_ptr z, Wide magnitude, bool negative) {
    const auto high = static_cast<uint64_t>(magnitude >> 64);
    const mp_size_t size = high != 0 ? 2 : 1;
    mp_limb_t* limbs = mpz_limbs_write(z, size);
    limbs[0] = static_cast<mp_limb_t>(magnitude);
    if (size == 2) limbs[1] = high;
    mpz_limbs_finish(z, negative ? -size : size);
}

// GMP's si and ui functions take long, which has 32 bits on some machines (WebAssembly):
// a wider value is read as a one-limb number on the caller's stack.
template <class T>
bool FitsLong(T value) {
    using Long = std::conditional_t<std::is_signed_v<T>, long, unsigned long>;
    return value >= std::numeric_limits<Long>::min() && value <= std::numeric_limits<Long>::max();
}
template <class T>
mpz_srcptr ReadOnlyLimb(T value, mp_limb_t& limb, mpz_t storage) {
    const bool negative = value < 0;
    // Negates in unsigned arithmetic: -5 is 2^64 - 5 as a limb, its complement is 4, plus one
    // gives 5. The lowest long long becomes 2^63 this way, where a signed negation would overflow.
    limb = negative ? OneLimb + ~static_cast<mp_limb_t>(value) : static_cast<mp_limb_t>(value);
    // The result refers to limb and storage, so both must outlive its use, and it must not be
    // written to or cleared.
    return mpz_roinit_n(storage, &limb, value == 0 ? 0 : negative ? -1 : 1);
}

// Zero without touching the allocator: a number that was never set has no limbs.
void SetZero(mpz_class& z) {
    if (sgn(z) != 0) mpz_set_ui(z.get_mpz_t(), 0);
}

// Scratch for results of the general GMP paths; its limbs are swapped, not copied.
mpq_ptr Scratch() {
    // One per thread, shared by the compound operators: a result lasts until the next general
    // operation on the same thread, so Take has to follow at once.
    thread_local mpq_class scratch;
    return scratch.get_mpq_t();
}

// Reads "d.dddddde+XX" into mantissa and exponent; both are exact.
bool ReadScientific(const char* text, long& mantissa, int& exponent) {
    mantissa = 0;
    bool negative = false;
    const char* p = text;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p == '.') continue;
        // The terminating zero fails this test too, so text without an 'e' ends here instead of
        // running past the buffer.
        if (*p < '0' || *p > '9') return false;
        mantissa = mantissa * 10 + (*p - '0');
    }
    // "1.100000e+00" gives mantissa 1100000 and exponent 0 - 6 = -6, which is 1100000 / 10^6.
    exponent = std::atoi(p + 1) - 6;  // six digits after the point
    if (negative) mantissa = -mantissa;
    return true;
}

}  // namespace

BigNumber::BigNumber(long long value) {
    if (value == 0) return;
    if (FitsLong(value)) {
        mpz_set_si(num_.get_mpz_t(), static_cast<long>(value));
        return;
    }
    mp_limb_t limb;
    mpz_t storage;
    // mpz_set copies the limb, so the number does not depend on this stack frame afterwards.
    mpz_set(num_.get_mpz_t(), ReadOnlyLimb(value, limb, storage));
}

BigNumber::BigNumber(const BigNumber& other) : num_(other.num_) {
    // A whole number leaves den_ at its default zero, so no denominator is copied.
    if (!other.IsInteger()) den_ = other.den_;
}

BigNumber& BigNumber::operator=(const BigNumber& other) {
    num_ = other.num_;
    if (other.IsInteger()) {
        ClearDenominator();
    } else {
        den_ = other.den_;
    }
    return *this;
}

BigNumber BigNumber::FromFloat(float value) {
    if (!std::isfinite(value)) {
        platform::Log::Error("BigNumber: float {} is not a finite amount; using 0", value);
        return {};
    }
    char text[32];
    // One digit before the point and six after it make the seven significant digits, and
    // ReadScientific counts on exactly this layout.
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    long mantissa = 0;
    int exponent = 0;
    if (!ReadScientific(text, mantissa, exponent)) {
        platform::Log::Error("BigNumber: cannot read float text \"{}\"; using 0", text);
        return {};
    }
    BigNumber result(mantissa);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    if (exponent >= 0) {
        result.num_ *= scale;
    } else {
        // 2.5f arrives as 2500000 / 10^6 and is reduced by 500000 to 5/2. Zero arrives as 0 /
        // 10^6, where the gcd is 10^6, so the denominator becomes 1 and is cleared.
        result.den_ = scale;
        result.Canonicalize();
    }
    return result;
}

std::optional<BigNumber> BigNumber::Parse(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    bool seenPoint = false;
    unsigned long fractionDigits = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (c == '.') {
            if (seenPoint) return std::nullopt;
            seenPoint = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        digits.push_back(c);
        if (seenPoint) ++fractionDigits;
    }
    if (digits.empty()) return std::nullopt;

    BigNumber result;
    // The loop let through digits alone and at least one of them, so this conversion cannot fail.
    mpz_set_str(result.num_.get_mpz_t(), digits.c_str(), 10);
    if (negative) mpz_neg(result.num_.get_mpz_t(), result.num_.get_mpz_t());
    // "1,234.50" collects 123450 with two fraction digits, so 123450 / 100 is reduced to 2469/2.
    // "5." has no fraction digits and stays whole.
    if (fractionDigits > 0) {
        mpz_ui_pow_ui(result.den_.get_mpz_t(), 10, fractionDigits);
        result.Canonicalize();
    }
    return result;
}

BigNumber BigNumber::ParseOr(std::string_view text, const BigNumber& fallback,
                             std::string_view context) {
    if (auto parsed = Parse(text)) return std::move(*parsed);
    platform::Log::Error("BigNumber: {} \"{}\" is not a decimal number; using {}", context, text,
                         fallback.ToString());
    return fallback;
}

BigNumber& BigNumber::operator+=(const BigNumber& rhs) {
    if (rhs.IsInteger()) {
        // n/d + m = (n + m*d)/d stays in lowest terms.
        if (IsInteger()) {
            mpz_add(num_.get_mpz_t(), num_.get_mpz_t(), rhs.num_.get_mpz_t());
        } else {
            mpz_addmul(num_.get_mpz_t(), den_.get_mpz_t(), rhs.num_.get_mpz_t());
        }
    } else if (IsInteger()) {
        // 2 + 1/3 becomes (2*3 + 1)/3 = 7/3. The sum shares no factor with the denominator because
        // rhs was in lowest terms, so no gcd is needed.
        mpz_mul(num_.get_mpz_t(), num_.get_mpz_t(), rhs.den_.get_mpz_t());
        mpz_add(num_.get_mpz_t(), num_.get_mpz_t(), rhs.num_.get_mpz_t());
        den_ = rhs.den_;
    } else {
        // The views borrow limbs and need neither init nor clear. The result goes to Scratch
        // because they still point into num_ and den_ during the addition.
        mpq_t a;
        mpq_t b;
        mpq_add(Scratch(), View(a), rhs.View(b));
        Take(Scratch());
    }
    return *this;
}

BigNumber& BigNumber::operator-=(const BigNumber& rhs) {
    if (rhs.IsInteger()) {
        if (IsInteger()) {
            mpz_sub(num_.get_mpz_t(), num_.get_mpz_t(), rhs.num_.get_mpz_t());
        } else {
            // 7/3 - 2 becomes (7 - 3*2)/3 = 1/3 with the denominator untouched.
            mpz_submul(num_.get_mpz_t(), den_.get_mpz_t(), rhs.num_.get_mpz_t());
        }
    } else if (IsInteger()) {
        mpz_mul(num_.get_mpz_t(), num_.get_mpz_t(), rhs.den_.get_mpz_t());
        mpz_sub(num_.get_mpz_t(), num_.get_mpz_t(), rhs.num_.get_mpz_t());
        den_ = rhs.den_;
    } else {
        mpq_t a;
        mpq_t b;
        mpq_sub(Scratch(), View(a), rhs.View(b));
        Take(Scratch());
    }
    return *this;
}

BigNumber& BigNumber::operator*=(const BigNumber& rhs) {
    // Whole times whole cannot make a fraction, so the gcd work of MultiplySmall is skipped even
    // for small numbers.
    if (IsInteger() && rhs.IsInteger()) {
        mpz_mul(num_.get_mpz_t(), num_.get_mpz_t(), rhs.num_.get_mpz_t());
    } else if (!MultiplySmall(rhs, false)) {
        mpq_t a;
        mpq_t b;
        mpq_mul(Scratch(), View(a), rhs.View(b));
        Take(Scratch());
    }
    return *this;
}

BigNumber& BigNumber::operator/=(const BigNumber& rhs) {
    if (rhs.Sign() == 0) {
        platform::Log::Error("BigNumber: division of {} by zero; result 0", ToString());
        SetZero(num_);
        // The old denominator must go too, or 0 would be stored as a fraction and no longer equal
        // a plain 0.
        ClearDenominator();
    } else if (!MultiplySmall(rhs, true)) {
        mpq_t a;
        mpq_t b;
        mpq_div(Scratch(), View(a), rhs.View(b));
        Take(Scratch());
    }
    return *this;
}

bool BigNumber::MultiplySmall(const BigNumber& rhs, bool invert) {
    if (!(FitsLimb(num_.get_mpz_t()) && FitsLimb(den_.get_mpz_t()) &&
          FitsLimb(rhs.num_.get_mpz_t()) && FitsLimb(rhs.den_.get_mpz_t()))) {
        return false;
    }
    // All four parts and both signs are read before anything is written, so rhs may be this same
    // number.
    const uint64_t n1 = Magnitude(num_.get_mpz_t());
    const uint64_t d1 = IsInteger() ? 1 : Magnitude(den_.get_mpz_t());
    uint64_t n2 = Magnitude(rhs.num_.get_mpz_t());
    uint64_t d2 = rhs.IsInteger() ? 1 : Magnitude(rhs.den_.get_mpz_t());
    // Dividing is multiplying by the reciprocal. Only magnitudes are swapped, and the sign still
    // comes from rhs. The caller has to rule out a zero rhs, which would become a zero denominator
    // here.
    if (invert) std::swap(n2, d2);
    if (n1 == 0 || n2 == 0) {
        SetZero(num_);
        ClearDenominator();
        return true;
    }
    const bool negative = (Sign() < 0) != (rhs.Sign() < 0);
    // Cross-cancelling keeps the result in lowest terms.
    const uint64_t g1 = Gcd(n1, d2);
    const uint64_t g2 = Gcd(n2, d1);
    auto cancel = [](uint64_t value, uint64_t divisor) {
        return divisor == 1 ? value : value / divisor;
    };
    // For 3/4 * 2/9, g1 = gcd(3, 9) = 3 and g2 = gcd(2, 4) = 2, giving 1*1 over 2*3, or 1/6.
    // Cancelling first needs gcds of single limbs instead of one on the 128-bit products.
    const Wide num = static_cast<Wide>(cancel(n1, g1)) * cancel(n2, g2);
    const Wide den = static_cast<Wide>(cancel(d1, g2)) * cancel(d2, g1);
    SetMagnitude(num_.get_mpz_t(), num, negative);
    if (den == 1) {
        ClearDenominator();
    } else {
        SetMagnitude(den_.get_mpz_t(), den, false);
    }
    return true;
}

BigNumber BigNumber::operator-() const {
    BigNumber result(*this);
    mpz_neg(result.num_.get_mpz_t(), result.num_.get_mpz_t());
    return result;
}

bool operator==(const BigNumber& a, const BigNumber& b) {
    // Both are in lowest terms, so equal values have equal parts.
    return a.IsInteger() == b.IsInteger() && a.num_ == b.num_ &&
           (a.IsInteger() || a.den_ == b.den_);
}

std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b) {
    if (a.IsInteger() && b.IsInteger()) return cmp(a.num_, b.num_) <=> 0;
    // A whole operand takes part as n/1 through its View, so mixed comparisons need no case of
    // their own.
    mpq_t viewA;
    mpq_t viewB;
    return mpq_cmp(a.View(viewA), b.View(viewB)) <=> 0;
}

int BigNumber::CompareInteger(const BigNumber& a, long long b) {
    mpq_t view;
    if (FitsLong(b)) {
        if (a.IsInteger()) return mpz_cmp_si(a.num_.get_mpz_t(), static_cast<long>(b));
        return mpq_cmp_si(a.View(view), static_cast<long>(b), 1);
    }
    mp_limb_t limb;
    mpz_t storage;
    mpz_srcptr z = ReadOnlyLimb(b, limb, storage);
    return a.IsInteger() ? mpz_cmp(a.num_.get_mpz_t(), z) : mpq_cmp_z(a.View(view), z);
}

int BigNumber::CompareUnsigned(const BigNumber& a, unsigned long long b) {
    mpq_t view;
    if (FitsLong(b)) {
        if (a.IsInteger()) return mpz_cmp_ui(a.num_.get_mpz_t(), static_cast<unsigned long>(b));
        return mpq_cmp_ui(a.View(view), static_cast<unsigned long>(b), 1);
    }
    mp_limb_t limb;
    mpz_t storage;
    mpz_srcptr z = ReadOnlyLimb(b, limb, storage);
    return a.IsInteger() ? mpz_cmp(a.num_.get_mpz_t(), z) : mpq_cmp_z(a.View(view), z);
}

BigNumber BigNumber::Round() const& {
    BigNumber result(*this);
    result.RoundInPlace();
    return result;
}

BigNumber BigNumber::Round() && {
    // Rounds within the limbs of the expiring number and passes them on, where the const overload
    // copies first.
    RoundInPlace();
    return std::move(*this);
}

void BigNumber::AssignTimesRounded(const BigNumber& amount, const BigNumber& factor) {
    // The short division below needs a whole amount and a denominator that fits unsigned long;
    // other operands take the general product.
    if (!amount.IsInteger() ||
        (!factor.IsInteger() && !mpz_fits_ulong_p(factor.den_.get_mpz_t()))) {
        *this = (amount * factor).Round();
        return;
    }
    // Read before this number, which may be the factor, is written.
    const unsigned long den = factor.IsInteger() ? 1 : mpz_get_ui(factor.den_.get_mpz_t());
    // The product is built in num_, which may also be an operand's numerator; GMP allows a result
    // to overlap its inputs.
    mpz_ptr product = num_.get_mpz_t();
    mpz_srcptr rate = factor.num_.get_mpz_t();
    if (mpz_fits_slong_p(rate)) {
        mpz_mul_si(product, amount.num_.get_mpz_t(), mpz_get_si(rate));
    } else {
        mpz_mul(product, amount.num_.get_mpz_t(), rate);
    }
    ClearDenominator();
    if (den == 1) return;
    // floor(n / d), plus one when the remainder r (0 <= r < d) is at least half of d.
    const unsigned long remainder = mpz_fdiv_q_ui(product, product, den);
    // 7 * 3/2 gives 21/2: floor 10, remainder 1, and 1 >= 2 - 1 rounds up to 11. For -21/2 the
    // floor is -11 with remainder 1, giving -10. Comparing with den - remainder avoids doubling
    // the remainder, which could overflow.
    if (remainder >= den - remainder) mpz_add_ui(product, product, 1);
}

void BigNumber::RoundInPlace() {
    if (IsInteger()) return;
    // floor(n / d), plus one when the remainder is at least half of d (d > 1).
    mpz_ptr num = num_.get_mpz_t();
    mpz_srcptr den = den_.get_mpz_t();
    if (FitsLimb(num) && FitsLimb(den)) {
        const uint64_t n = Magnitude(num);
        const uint64_t d = Magnitude(den);
        const bool negative = Sign() < 0;
        Wide q = n / d;
        uint64_t r = n % d;
        if (negative) {
            // floor(-n/d) = -(q + 1), remainder d - r (r > 0: d does not divide n).
            ++q;
            r = d - r;
        }
        // q is a magnitude, so going up means one less for a negative number. -5/2 has q = 3, r =
        // 1 after the floor step, and 2 >= 2 brings it to -2. -13/5 has q = 3, r = 2, and 4 < 5
        // leaves -3.
        if (static_cast<Wide>(r) * 2 >= d) q = negative ? q - 1 : q + 1;
        SetMagnitude(num, q, negative);
    } else {
        thread_local mpz_class remainder;
        // Floor division keeps the remainder in 0 <= r < den for negative numbers too, so the half
        // test below is the same for both signs.
        mpz_fdiv_qr(num, remainder.get_mpz_t(), num, den);
        mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
        if (cmp(remainder, den_) >= 0) mpz_add_ui(num, num, 1);
    }
    ClearDenominator();
}

const mpz_class& BigNumber::Denominator() const {
    // Returned by reference, so it has to outlive the call; den_ itself holds 0 for a whole
    // number.
    static const mpz_class one(1);
    return IsInteger() ? one : den_;
}

void BigNumber::WriteTo(std::string& out) const {
    if (!IsInteger()) {
        out = ToString();
        return;
    }
    // mpz_sizeinbase may be one too high in base 10 and leaves out the sign and the terminator.
    // The two extra characters make room for those, and the last resize cuts the text to its real
    // length.
    out.resize(mpz_sizeinbase(num_.get_mpz_t(), 10) + 2);
    mpz_get_str(out.data(), 10, num_.get_mpz_t());
    out.resize(std::strlen(out.c_str()));
}

std::string BigNumber::ToString() const {
    auto digitsOf = [](mpz_srcptr z) {
        std::string text(mpz_sizeinbase(z, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, z);
        text.resize(std::strlen(text.c_str()));
        return text;
    };
    if (IsInteger()) return digitsOf(num_.get_mpz_t());

    // Dividing the magnitude makes the cut go towards zero for both signs; the sign is written by
    // hand below.
    mpz_class magnitude = abs(num_);
    mpz_class whole;
    mpz_class remainder;
    mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), magnitude.get_mpz_t(), den_.get_mpz_t());

    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, MaxFractionDigits);
    // The remainder is below the denominator, so the scaled quotient is below 10^MaxFractionDigits
    // and its text cannot be longer than the padding width below.
    mpz_class fraction = remainder * scale;
    mpz_tdiv_q(fraction.get_mpz_t(), fraction.get_mpz_t(), den_.get_mpz_t());

    std::string fractionText;
    if (fraction != 0) fractionText = digitsOf(fraction.get_mpz_t());
    // Restores the leading zeros the integer lost: 1/20 scales to 5 * 10^98, which has 99 digits,
    // so one zero goes in front and the text ends as "0.05". A zero fraction becomes all zeros and
    // is trimmed away.
    fractionText.insert(0, MaxFractionDigits - fractionText.size(), '0');
    while (!fractionText.empty() && fractionText.back() == '0') fractionText.pop_back();

    // A value such as -1/10^101 has no kept digit and prints as "0", so the sign is held back
    // until the digits are known.
    const bool negative = Sign() < 0;
    std::string text;
    if (fractionText.empty()) {
        // Every kept digit is zero: the cut value is the whole part alone.
        if (negative && whole != 0) text.push_back('-');
        text += digitsOf(whole.get_mpz_t());
        return text;
    }
    if (negative) text.push_back('-');
    text += digitsOf(whole.get_mpz_t());
    text.push_back('.');
    text += fractionText;
    return text;
}

float BigNumber::ToFloat() const {
    const double value = ToDouble();
    // Converting a double beyond the float range is undefined behaviour, so infinity is chosen by
    // hand; an infinite double is caught here as well.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(Sign()));
    }
    return static_cast<float>(value);
}

double BigNumber::ToDouble() const {
    // GMP leaves the result of an overflowing conversion to the system.
    const long bits = static_cast<long>(mpz_sizeinbase(num_.get_mpz_t(), 2)) -
                      static_cast<long>(mpz_sizeinbase(Denominator().get_mpz_t(), 2));
    // With a bits above and b below, the value exceeds 2^(a - b - 1). A difference of 1025
    // therefore already puts it above 2^1024, past the largest double.
    if (Sign() != 0 && bits > std::numeric_limits<double>::max_exponent) {
        return std::copysign(std::numeric_limits<double>::infinity(), Sign());
    }
    mpq_t view;
    return mpq_get_d(View(view));
}

mpq_srcptr BigNumber::View(mpq_ptr storage) const {
    mpz_srcptr num = num_.get_mpz_t();
    // Borrows the limbs without copying, so a view holds only until this number is changed. The
    // sign is carried by the signed limb count.
    mpz_roinit_n(mpq_numref(storage), mpz_limbs_read(num),
                 static_cast<mp_size_t>(mpz_size(num)) * mpz_sgn(num));
    if (IsInteger()) {
        // GMP must not be given the stored 0 as a denominator, so a whole number is shown as n/1.
        mpz_roinit_n(mpq_denref(storage), &OneLimb, 1);
    } else {
        mpz_srcptr den = den_.get_mpz_t();
        mpz_roinit_n(mpq_denref(storage), mpz_limbs_read(den),
                     static_cast<mp_size_t>(mpz_size(den)));
    }
    return storage;
}

void BigNumber::Take(mpq_ptr result) {
    mpz_swap(num_.get_mpz_t(), mpq_numref(result));
    // A fraction sum can come out whole, as 1/2 + 1/2 does; its denominator of 1 must be stored as
    // 0.
    if (mpz_cmp_ui(mpq_denref(result), 1) == 0) {
        ClearDenominator();
    } else {
        mpz_swap(den_.get_mpz_t(), mpq_denref(result));
    }
}

void BigNumber::ClearDenominator() {
    SetZero(den_);
}

// Expects den_ to be set and positive: with the 0 of a whole number the gcd would be the numerator
// itself, and 6 would be divided down to 1.
void BigNumber::Canonicalize() {
    mpz_class divisor;
    mpz_gcd(divisor.get_mpz_t(), num_.get_mpz_t(), den_.get_mpz_t());
    if (divisor != 1) {
        mpz_divexact(num_.get_mpz_t(), num_.get_mpz_t(), divisor.get_mpz_t());
        mpz_divexact(den_.get_mpz_t(), den_.get_mpz_t(), divisor.get_mpz_t());
    }
    if (den_ == 1) ClearDenominator();
}

std::ostream& operator<<(std::ostream& out, const BigNumber& number) {
    return out << number.ToString();
}

}  // namespace dino
