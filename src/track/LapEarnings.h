#pragma once
// The arithmetic of lap earnings: what one lap pays and the money per second of all
// runners, with the full-track bonus, the decoration factor and the boosts.
#include "core/BigNumber.h"
#include "track/LapRate.h"

namespace dino {

struct LapEarnings {
    static constexpr float BonusProfit = 1.1f;  // every track place taken, at least two
    static constexpr int ProfitMagnification = 8;
    static constexpr int Profit5XMagnification = 5;
    static constexpr int SpeedUpMagnification = 2;
    static constexpr float LapLength = 10.0f;  // a lap takes LapLength / speed seconds

    // 1 plus the decoration share for each owned decoration, summed as a float.
    static float DecorationMagnification(int ownedDecorations, float share);
    // One lap of a kind of the given profit, into amount: the profit times the rate,
    // rounded to a whole number. A kept amount keeps its limbs from lap to lap.
    static void LapProfit(const BigNumber& profit, const LapRate& rate, BigNumber& amount) {
        rate.Pay(profit, amount);
    }
    // One runner's share of the money per second; a runner that stands still earns none.
    static BigNumber ProfitPerSecond(const BigNumber& profit, float speed);
    // The money per second from the runners' summed shares.
    static BigNumber MoneyPerSecond(const BigNumber& sum, bool isBonusProfit, bool isSpeedUp,
                                    bool isProfit5X, float decorationFactor);
};

}  // namespace dino
