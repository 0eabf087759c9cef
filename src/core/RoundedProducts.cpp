#include "core/RoundedProducts.h"

namespace dino {

size_t RoundedProducts::SlotOf(const BigNumber& amount) {
    // The lowest limb tells whole amounts of different sizes apart well enough.
    const mp_limb_t low = mpz_getlimbn(amount.Numerator().get_mpz_t(), 0);
    return static_cast<size_t>((low * 0x9E3779B97F4A7C15ull) >> 59) % Slots;
}

void RoundedProducts::Times(const BigNumber& amount, const BigNumber& factor, BigNumber& out) {
    if (factor != factor_) {
        factor_ = factor;
        for (Entry& entry : entries_) entry.used = false;
    }
    const size_t first = SlotOf(amount);
    Entry* free = nullptr;
    for (size_t probe = 0; probe < Probes; ++probe) {
        Entry& entry = entries_[(first + probe) % Slots];
        if (!entry.used) {
            if (!free) free = &entry;
            continue;
        }
        if (entry.amount == amount) {
            out = entry.product;
            return;
        }
    }
    if (!free) free = &entries_[(first + nextVictim_++ % Probes) % Slots];
    // Kept before out is written: out may be the amount or the factor.
    free->amount = amount;
    out.AssignTimesRounded(free->amount, factor_);
    free->product = out;
    free->used = true;
}

}  // namespace dino
