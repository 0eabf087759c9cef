// Money maths on the hot paths: the short money text of every display and the
// payment of a lap.
#include <benchmark/benchmark.h>

#include "core/BigNumber.h"
#include "core/Common.h"

namespace {

using dino::BigNumber;
using dino::Common;

BigNumber TenTo(int exponent) {
    BigNumber result = 1;
    for (int i = 0; i < exponent; ++i) result *= 10;
    return result;
}

void BM_BigNumberString(benchmark::State& state) {
    // A whole amount (money is paid rounded) that is not a round power: 2333...3.
    const BigNumber amount = (TenTo(static_cast<int>(state.range(0))) * 7 / 3).Round();
    for (auto _ : state) {
        std::string text = Common::BigNumberString(amount);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigNumberString)->Arg(20)->Arg(100)->Arg(300);

void BM_LapPayment(benchmark::State& state) {
    const BigNumber fullTrack = BigNumber::FromFloat(1.1f);
    const BigNumber decoration = BigNumber::FromFloat(1.8f);
    const BigNumber lapFactor = BigNumber::FromFloat(8.0f);
    const BigNumber profit5X = BigNumber::FromFloat(5.0f);
    const BigNumber profit = *BigNumber::Parse("123456789");
    BigNumber money = TenTo(30);
    for (auto _ : state) {
        money += (profit * fullTrack * decoration * lapFactor * profit5X).Round();
        benchmark::DoNotOptimize(money);
    }
}
BENCHMARK(BM_LapPayment);

}  // namespace

BENCHMARK_MAIN();
