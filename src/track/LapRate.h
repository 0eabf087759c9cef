#pragma once
// The factors of a lap folded into one exact fraction.
#include "core/BigNumber.h"
#include "core/RoundedProducts.h"

namespace dino {

// Everything one lap multiplies its profit by: the full-track bonus, the decoration
// factor, the lap factor and the five-fold profit, folded into one exact fraction when
// one of them changes, so that a lap costs one multiplication and one short division.
class LapRate {
public:
    struct Factors {
        bool IsBonusProfit = false;
        float DecorationFactor = 1.0f;
        bool IsProfit5X = false;
        friend bool operator==(const Factors&, const Factors&) = default;
    };

    LapRate() : LapRate(Factors{}) {}
    explicit LapRate(const Factors& factors);
    // Folds the factors again when they differ from the folded ones.
    void Set(const Factors& factors);
    const Factors& Folded() const { return factors_; }
    // The product of the factors, in lowest terms.
    const BigNumber& Value() const { return value_; }
    // amount = (profit * Value()).Round(), remembered for the profits of the last kinds.
    void Pay(const BigNumber& profit, BigNumber& amount) const {
        paid_.Times(profit, value_, amount);
    }

private:
    static BigNumber Fold(const Factors& factors);

    Factors factors_;
    BigNumber value_;
    mutable RoundedProducts paid_;
};

}  // namespace dino
