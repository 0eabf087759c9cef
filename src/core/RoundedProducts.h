#pragma once
// Products of amounts by one factor, rounded to whole numbers (BigNumber::
// AssignTimesRounded), remembered for the last few amounts: the same few amounts are
// multiplied by an unchanged factor again and again (each kind of runner's profit, lap
// after lap), and at large magnitudes the division inside a product costs more than
// the rest of a lap. A product is only ever handed out for the same amount and the
// same factor, compared exactly.
#include <array>
#include <cstddef>

#include "core/BigNumber.h"

namespace dino {

class RoundedProducts {
public:
    static constexpr size_t Slots = 32;

    // out = (amount * factor).Round(). Allocates only while a slot grows.
    void Times(const BigNumber& amount, const BigNumber& factor, BigNumber& out);

private:
    static constexpr size_t Probes = 4;
    struct Entry {
        BigNumber amount;
        BigNumber product;
        bool used = false;
    };
    static size_t SlotOf(const BigNumber& amount);

    BigNumber factor_;
    std::array<Entry, Slots> entries_;
    size_t nextVictim_ = 0;
};

}  // namespace dino
