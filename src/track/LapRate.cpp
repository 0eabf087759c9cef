#include "track/LapRate.h"

#include "track/LapEarnings.h"

namespace dino {

LapRate::LapRate(const Factors& factors) : factors_(factors), value_(Fold(factors)) {}

void LapRate::Set(const Factors& factors) {
    if (factors == factors_) return;
    factors_ = factors;
    value_ = Fold(factors);
}

BigNumber LapRate::Fold(const Factors& factors) {
    // The floats are read as their decimal texts (1.1f is 11/10). Exact fractions
    // multiply in any grouping, so a profit times the rate is the profit times each
    // factor in turn.
    BigNumber rate = BigNumber::FromFloat(factors.IsBonusProfit ? LapEarnings::BonusProfit : 1.0f);
    rate *= BigNumber::FromFloat(factors.DecorationFactor);
    rate *= LapEarnings::ProfitMagnification;
    if (factors.IsProfit5X) rate *= LapEarnings::Profit5XMagnification;
    return rate;
}

}  // namespace dino
