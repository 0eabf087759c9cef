// Money maths on the hot paths, at profits of 10^3, 10^30, 10^100 and 10^300:
//   BM_LapPayment       one lap paid into the money, as a runner's lap pays it; reports
//                       the heap allocations per lap
//   BM_LapIntoSmall     the same lap paid into a balance of 10^3 (a new stage's money
//                       receiving a late runner's lap): the sum outgrows the balance
//   BM_BigNumberString  the short money text of every display
// GMP takes its limbs from the recycled store, as in the game: the program stops when
// it does not. scripts/bench-money.sh runs the same operations beside a JavaScript
// big-number library and prints both.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>

#include "AllocationCounter.h"
#include "core/BigNumber.h"
#include "core/Common.h"
#include "core/Recycled.h"
#include "track/LapEarnings.h"

namespace {

using dino::BigNumber;
using dino::Common;
using dino::LapEarnings;
using dino::LapRate;
using dino::bench::g_allocations;

BigNumber TenTo(int exponent) {
    BigNumber result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

// A whole amount (money is paid rounded) that is not a round power: 2333...3.
BigNumber ProfitAt(int exponent) {
    return (TenTo(exponent) * 7 / 3).Round();
}

void BM_LapPayment(benchmark::State& state) {
    const BigNumber profit = ProfitAt(static_cast<int>(state.range(0)));
    BigNumber money = profit * 1000;
    // The full track, all eight decorations and the five-fold profit. The game hands the
    // rate its factors on every lap; it folds them only when one changed.
    const LapRate::Factors factors{
        .IsBonusProfit = true, .DecorationFactor = 1.8f, .IsProfit5X = true};
    LapRate rate(factors);
    BigNumber amount;
    LapEarnings::LapProfit(profit, rate, amount);
    money += amount;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        rate.Set(factors);
        LapEarnings::LapProfit(profit, rate, amount);
        money += amount;
        benchmark::DoNotOptimize(money);
    }
    state.counters["allocs/lap"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LapPayment)->Arg(3)->Arg(30)->Arg(100)->Arg(300);

void BM_LapIntoSmall(benchmark::State& state) {
    const BigNumber profit = ProfitAt(static_cast<int>(state.range(0)));
    const BigNumber small = ProfitAt(3);
    const LapRate::Factors factors{
        .IsBonusProfit = true, .DecorationFactor = 1.8f, .IsProfit5X = true};
    LapRate rate(factors);
    BigNumber amount;
    BigNumber money = small;
    const long long before = g_allocations.load();
    for (auto _ : state) {
        money = small;
        rate.Set(factors);
        LapEarnings::LapProfit(profit, rate, amount);
        money += amount;
        benchmark::DoNotOptimize(money);
    }
    state.counters["allocs/lap"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LapIntoSmall)->Arg(300);

void BM_BigNumberString(benchmark::State& state) {
    const BigNumber amount = ProfitAt(static_cast<int>(state.range(0)));
    const long long before = g_allocations.load();
    for (auto _ : state) {
        std::string text = Common::BigNumberString(amount);
        benchmark::DoNotOptimize(text);
    }
    state.counters["allocs/text"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BigNumberString)->Arg(3)->Arg(30)->Arg(100)->Arg(300);

// Naming the store's functions links it in; its start-up hands them to GMP.
bool GmpUsesTheRecycledStore() {
    void* (*allocate)(size_t) = nullptr;
    mp_get_memory_functions(&allocate, nullptr, nullptr);
    return allocate == &dino::Recycled::Allocate;
}

}  // namespace

int main(int argc, char** argv) {
    if (!GmpUsesTheRecycledStore()) {
        std::fputs("bench_numbers: GMP does not allocate from the recycled store\n", stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
