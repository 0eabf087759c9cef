/*
 * Pure arithmetic without state: decorations become a factor, a runner's profit a rate per second,
 * and the summed rates the final figure.
 */
#include "track/LapEarnings.h"

namespace dino {

float LapEarnings::DecorationMagnification(int ownedDecorations, float share) {
    float factor = 1.0f;
    for (int i = 0; i < ownedDecorations; ++i) factor += share;
    return factor;
}

BigNumber LapEarnings::ProfitPerSecond(const BigNumber& profit, float speed) {
    // Written as a negation so that NaN also earns nothing, and no division by zero follows.
    if (!(speed > 0.0f)) return BigNumber(0);
    const float lapTime = LapLength / speed;
    return profit / BigNumber::FromFloat(lapTime);
}

BigNumber LapEarnings::MoneyPerSecond(const BigNumber& sum, bool isBonusProfit, bool isSpeedUp,
                                      bool isProfit5X, float decorationFactor) {
    // A sum of 12.4 with the bonus and speed-up goes 12, 13.2, 26.4, 211.2 and ends as 211.
    BigNumber amount = sum < 1 ? BigNumber(1) : sum;
    amount = std::move(amount).Round();
    amount *= BigNumber::FromFloat(isBonusProfit ? BonusProfit : 1.0f);
    if (isSpeedUp) amount *= SpeedUpMagnification;
    if (isProfit5X) amount *= Profit5XMagnification;
    amount *= ProfitMagnification;
    amount *= BigNumber::FromFloat(decorationFactor);
    return std::move(amount).Round();
}

}  // namespace dino
