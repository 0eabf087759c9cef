/*
 * Pairs recorded and simulated checkpoints by frame, measures how far apart their money and
 * progress are, and prints the pairs as a text table. The rows point into the vectors given to
 * Compare, so both vectors must stay alive and unchanged for as long as the rows or Table are
 * used.
 */
#include "simulation/Agreement.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Common.h"

namespace dino::simulation {

namespace {

BigNumber Money(const std::string& text) {
    // Text that does not parse counts as 0.
    return BigNumber::Parse(text).value_or(BigNumber(0));
}

std::string Short(const BigNumber& n) {
    return Common::BigNumberString(n, Notation::Standard);
}

}  // namespace

Agreement Agreement::Compare(const std::vector<Checkpoint>& game,
                             const std::vector<Checkpoint>& simulated, int64_t every) {
    Agreement out;
    for (const Checkpoint& g : game) {
        // With every at 3600, frames 0, 3600 and 7200 are kept and 5000 is skipped.
        if (every > 0 && g.frame % every != 0) continue;
        const auto s = std::find_if(simulated.begin(), simulated.end(),
                                    [&](const Checkpoint& c) { return c.frame == g.frame; });
        Row row{.frame = g.frame, .game = &g};
        if (s != simulated.end()) {
            row.simulated = &*s;
            const BigNumber a = Money(g.money), b = Money(s->money);
            row.moneyGap = a > b ? a - b : b - a;
            // Game money 200 against 190 gives a gap of 10 and a share of 0.05. With no game money
            // there is nothing to divide by: the share is 1 if the simulation has some, else 0.
            row.share = a > BigNumber(0) ? (row.moneyGap / a).ToDouble() : (b > a ? 1.0 : 0.0);
            row.same = g.level == s->level && g.exp == s->exp && g.highest == s->highest &&
                       g.purchases == s->purchases;
        }
        // A missing partner counts as a gap of 1, and since same stays false the row also adds to
        // differing.
        out.worstShare = std::max(out.worstShare, row.simulated ? row.share : 1.0);
        out.differing += !row.same;
        out.rows.push_back(std::move(row));
    }
    return out;
}

std::string Agreement::Table() const {
    std::string out = fmt::format("{:>6} {:>10} {:>10} {:>9} {:>7} {:>7} {:>9} {:>11}\n", "minute",
                                  "money", "simulated", "gap", "level", "exp", "purchases", "laps");
    for (const Row& r : rows) {
        if (!r.simulated) {
            out += fmt::format("{:>6} missing in the simulation\n", r.frame / 3600);
            continue;
        }
        out += fmt::format(
            "{:>6} {:>10} {:>10} {:>8.4f}% {:>3}/{:<3} {:>3}/{:<3} {:>4}/{:<4} "
            "{:>5}/{:<5}{}\n",
            r.frame / 3600, Short(Money(r.game->money)), Short(Money(r.simulated->money)),
            r.share * 100, r.game->level, r.simulated->level, r.game->exp, r.simulated->exp,
            r.game->Purchases(), r.simulated->Purchases(), r.game->laps, r.simulated->laps,
            r.same ? "" : "  differs");
    }
    return out;
}

}  // namespace dino::simulation
