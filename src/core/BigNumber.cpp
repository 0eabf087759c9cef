#include "core/BigNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <ostream>

#include "platform/Log.h"

namespace dino {

namespace {

static_assert(sizeof(long) == sizeof(long long), "GMP's si functions take long");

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
        if (*p < '0' || *p > '9') return false;
        mantissa = mantissa * 10 + (*p - '0');
    }
    exponent = std::atoi(p + 1) - 6;  // six digits after the point
    if (negative) mantissa = -mantissa;
    return true;
}

}  // namespace

BigNumber::BigNumber(long long value) { mpq_set_si(value_.get_mpq_t(), static_cast<long>(value), 1); }

BigNumber BigNumber::FromFloat(float value) {
    if (!std::isfinite(value)) {
        platform::Log::Error("BigNumber: float {} is not a finite amount; using 0", value);
        return {};
    }
    char text[32];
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
        result.value_ *= scale;
    } else {
        result.value_ /= scale;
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
    mpq_ptr q = result.value_.get_mpq_t();
    mpz_set_str(mpq_numref(q), digits.c_str(), 10);
    if (negative) mpz_neg(mpq_numref(q), mpq_numref(q));
    if (fractionDigits > 0) {
        mpz_ui_pow_ui(mpq_denref(q), 10, fractionDigits);
        mpq_canonicalize(q);
    }
    return result;
}

BigNumber BigNumber::ParseOr(std::string_view text, const BigNumber& fallback,
                             std::string_view context) {
    if (auto parsed = Parse(text)) return *parsed;
    platform::Log::Error("BigNumber: {} \"{}\" is not a decimal number; using {}", context, text,
                         fallback.ToString());
    return fallback;
}

BigNumber& BigNumber::operator+=(const BigNumber& rhs) {
    mpq_add(value_.get_mpq_t(), value_.get_mpq_t(), rhs.value_.get_mpq_t());
    return *this;
}

BigNumber& BigNumber::operator-=(const BigNumber& rhs) {
    mpq_sub(value_.get_mpq_t(), value_.get_mpq_t(), rhs.value_.get_mpq_t());
    return *this;
}

BigNumber& BigNumber::operator*=(const BigNumber& rhs) {
    mpq_mul(value_.get_mpq_t(), value_.get_mpq_t(), rhs.value_.get_mpq_t());
    return *this;
}

BigNumber& BigNumber::operator/=(const BigNumber& rhs) {
    if (rhs.Sign() == 0) {
        platform::Log::Error("BigNumber: division of {} by zero; result 0", ToString());
        mpq_set_ui(value_.get_mpq_t(), 0, 1);
        return *this;
    }
    mpq_div(value_.get_mpq_t(), value_.get_mpq_t(), rhs.value_.get_mpq_t());
    return *this;
}

BigNumber BigNumber::operator-() const {
    BigNumber result(*this);
    mpq_neg(result.value_.get_mpq_t(), result.value_.get_mpq_t());
    return result;
}

int BigNumber::CompareInteger(const BigNumber& a, long long b) {
    return mpq_cmp_si(a.value_.get_mpq_t(), static_cast<long>(b), 1);
}

BigNumber BigNumber::Round() const {
    if (IsInteger()) return *this;
    // floor(n / d), plus one when the remainder is at least half of d (d > 0).
    mpz_srcptr num = mpq_numref(value_.get_mpq_t());
    mpz_srcptr den = mpq_denref(value_.get_mpq_t());
    BigNumber result;
    mpz_ptr quotient = mpq_numref(result.value_.get_mpq_t());
    mpz_class remainder;
    mpz_fdiv_qr(quotient, remainder.get_mpz_t(), num, den);
    mpz_mul_2exp(remainder.get_mpz_t(), remainder.get_mpz_t(), 1);
    if (mpz_cmp(remainder.get_mpz_t(), den) >= 0) mpz_add_ui(quotient, quotient, 1);
    return result;
}

bool BigNumber::IsInteger() const { return mpz_cmp_ui(mpq_denref(value_.get_mpq_t()), 1) == 0; }

std::string BigNumber::ToString() const {
    mpz_srcptr num = mpq_numref(value_.get_mpq_t());
    mpz_srcptr den = mpq_denref(value_.get_mpq_t());
    auto digitsOf = [](mpz_srcptr z) {
        std::string text(mpz_sizeinbase(z, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, z);
        text.resize(std::strlen(text.c_str()));
        return text;
    };
    if (IsInteger()) return digitsOf(num);

    mpz_class magnitude;
    mpz_abs(magnitude.get_mpz_t(), num);
    mpz_class whole;
    mpz_class remainder;
    mpz_tdiv_qr(whole.get_mpz_t(), remainder.get_mpz_t(), magnitude.get_mpz_t(), den);

    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, MaxFractionDigits);
    mpz_class fraction = remainder * scale;
    mpz_tdiv_q(fraction.get_mpz_t(), fraction.get_mpz_t(), den);

    std::string fractionText = digitsOf(fraction.get_mpz_t());
    if (fraction == 0) fractionText.clear();
    fractionText.insert(0, MaxFractionDigits - fractionText.size(), '0');
    while (!fractionText.empty() && fractionText.back() == '0') fractionText.pop_back();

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
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(Sign()));
    }
    return static_cast<float>(value);
}

double BigNumber::ToDouble() const {
    // GMP leaves the result of an overflowing conversion to the system.
    mpz_srcptr num = mpq_numref(value_.get_mpq_t());
    mpz_srcptr den = mpq_denref(value_.get_mpq_t());
    const long bits = static_cast<long>(mpz_sizeinbase(num, 2)) -
                      static_cast<long>(mpz_sizeinbase(den, 2));
    if (Sign() != 0 && bits > std::numeric_limits<double>::max_exponent) {
        return std::copysign(std::numeric_limits<double>::infinity(), Sign());
    }
    return mpq_get_d(value_.get_mpq_t());
}

std::ostream& operator<<(std::ostream& out, const BigNumber& number) {
    return out << number.ToString();
}

}  // namespace dino
