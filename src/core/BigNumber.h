#pragma once
// Money: an exact rational of two big integers, so prices, profits and boosts never
// drift. Saved and tabled amounts travel as the plain decimal text of ToString().
#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dino {

class BigNumber {
public:
    // Digits kept after the point in ToString(); further digits are cut, not rounded.
    static constexpr int MaxFractionDigits = 100;

    BigNumber() = default;
    BigNumber(long long value);  // NOLINT: implicit, amounts mix freely with integers
    // A float would silently lose its fraction through the integer constructor.
    template <std::floating_point F>
    BigNumber(F) = delete;
    BigNumber(const BigNumber& other);
    BigNumber& operator=(const BigNumber& other);
    // Moves allocate nothing: a chain of operations passes one number along.
    BigNumber(BigNumber&&) noexcept = default;
    BigNumber& operator=(BigNumber&&) noexcept = default;

    // The float as its 7-significant-digit decimal text, read exactly: 1.1f is 11/10.
    // Not a number or infinity logs an error and gives 0.
    static BigNumber FromFloat(float value);
    // Optional "-", digits, "," ignored anywhere, at most one "."; at least one digit.
    // Anything else (blanks, "+", exponents, letters) gives nullopt.
    static std::optional<BigNumber> Parse(std::string_view text);
    // Parse, or log an error naming context and text and give the fallback.
    static BigNumber ParseOr(std::string_view text, const BigNumber& fallback,
                             std::string_view context);

    BigNumber& operator+=(const BigNumber& rhs);
    BigNumber& operator-=(const BigNumber& rhs);
    BigNumber& operator*=(const BigNumber& rhs);
    // Division by zero logs an error and leaves 0.
    BigNumber& operator/=(const BigNumber& rhs);
    BigNumber operator-() const;

    // The left operand is taken by value so that a chain of operations reuses one number.
    friend BigNumber operator+(BigNumber lhs, const BigNumber& rhs) {
        lhs += rhs;
        return lhs;
    }
    friend BigNumber operator-(BigNumber lhs, const BigNumber& rhs) {
        lhs -= rhs;
        return lhs;
    }
    friend BigNumber operator*(BigNumber lhs, const BigNumber& rhs) {
        lhs *= rhs;
        return lhs;
    }
    friend BigNumber operator/(BigNumber lhs, const BigNumber& rhs) {
        lhs /= rhs;
        return lhs;
    }

    friend bool operator==(const BigNumber& a, const BigNumber& b);
    friend std::strong_ordering operator<=>(const BigNumber& a, const BigNumber& b);
    // Integer comparisons without building a temporary number.
    template <std::integral I>
    friend bool operator==(const BigNumber& a, I b) {
        return (a <=> b) == 0;
    }
    template <std::integral I>
    friend std::strong_ordering operator<=>(const BigNumber& a, I b) {
        if constexpr (std::is_unsigned_v<I>) {
            return CompareUnsigned(a, static_cast<unsigned long long>(b)) <=> 0;
        } else {
            return CompareInteger(a, static_cast<long long>(b)) <=> 0;
        }
    }

    // Nearest whole number; a fraction of exactly one half goes up, towards +infinity,
    // for negative numbers too: 2.5 -> 3, -2.5 -> -2, -2.6 -> -3.
    BigNumber Round() const&;
    BigNumber Round() &&;
    // Sets this to (amount * factor).Round(), exactly, in the limbs this number already
    // holds. A whole amount times a factor whose denominator fits one limb costs one
    // multiplication and one short division: no fraction is built and no gcd taken (a
    // lap's payment). This number may be either operand.
    void AssignTimesRounded(const BigNumber& amount, const BigNumber& factor);
    bool IsInteger() const { return sgn(den_) == 0; }
    // -1, 0 or 1.
    int Sign() const { return sgn(num_); }

    // Whole number: its digits, "-" when negative. Otherwise the whole part, "." and at
    // most MaxFractionDigits fraction digits (cut), trailing zeros dropped.
    std::string ToString() const;
    // The same text into a kept string, reusing its capacity (money saved every lap).
    void WriteTo(std::string& out) const;
    // For display maths only: beyond the float or double range these give infinity.
    float ToFloat() const;
    double ToDouble() const;

    // The exact value in lowest terms, for code that needs GMP directly (digit counts).
    const mpz_class& Numerator() const { return num_; }
    // At least 1; exactly 1 for a whole number.
    const mpz_class& Denominator() const;

    friend std::ostream& operator<<(std::ostream& out, const BigNumber& number);

private:
    static int CompareInteger(const BigNumber& a, long long b);
    static int CompareUnsigned(const BigNumber& a, unsigned long long b);
    // A read-only mpq_t over this number, for the general GMP paths.
    mpq_srcptr View(mpq_ptr storage) const;
    // Takes the parts of a result in lowest terms, leaving others in it.
    void Take(mpq_ptr result);
    void ClearDenominator();
    void Canonicalize();
    // The product or quotient in native arithmetic when every part fits one limb.
    bool MultiplySmall(const BigNumber& rhs, bool invert);
    void RoundInPlace();

    mpz_class num_;
    // 0 for a whole number, so that whole amounts never allocate one; otherwise > 1
    // and coprime to num_.
    mpz_class den_;
};

}  // namespace dino
