// The price of the next purchase at growing purchase counts: worked out afresh (the
// count just changed) and asked again at the same count (every money change asks).
// Past about 550 purchases the single-precision factor overflows and the factor is
// raised exactly; the count stops at SavedGameCheck::MaxMoneyTimes.
#include <benchmark/benchmark.h>

#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "economy/Prices.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Log.h"
#include "save/SavedGameCheck.h"

namespace {

using namespace dino;

// The first two kinds of the game: growth 1.07 for level 1, 1.175 above.
const DinosaurTable& Dinosaurs() {
    static const DinosaurTable table(R"({
      "Dinosaur1_1": {"Stage": 1, "Level": 1},
      "Dinosaur1_2": {"Stage": 1, "Level": 2}})");
    return table;
}

const ShopTable& Shop() {
    static const ShopTable table(R"({
      "Dinosaur1_1": {"Stage": 1, "Cost": "902"},
      "Dinosaur1_2": {"Stage": 1, "Cost": "20400"}})");
    return table;
}

GameTables Tables() {
    platform::Log::SetQuiet(true);
    return {.Dinosaurs = &Dinosaurs(), .Shop = &Shop()};
}

const char* Id(const benchmark::State& state) {
    return state.range(1) == 1 ? "Dinosaur1_1" : "Dinosaur1_2";
}

// Each round the count moves between two values, so every price is worked out.
void BM_PriceAfterAPurchase(benchmark::State& state) {
    const GameTables tables = Tables();
    GameModel model;
    const Prices prices;
    const char* id = Id(state);
    int& times = model.PurchaseRecordOf(id).MoneyTimes;
    const int n = static_cast<int>(state.range(0));
    int round = 0;
    for (auto _ : state) {
        times = n - (++round & 1);
        benchmark::DoNotOptimize(prices.GetNewCost(model, tables, id));
    }
    state.SetLabel(std::to_string(prices.GetNewCost(model, tables, id)->ToString().size()) +
                   " digits");
}
BENCHMARK(BM_PriceAfterAPurchase)
    ->ArgsProduct({{10, 500, 600, 2000, SavedGameCheck::MaxMoneyTimes}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// The count stays: the price is the one already worked out.
void BM_PriceOnAMoneyChange(benchmark::State& state) {
    const GameTables tables = Tables();
    GameModel model;
    const Prices prices;
    const char* id = Id(state);
    model.PurchaseRecordOf(id).MoneyTimes = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(prices.GetNewCost(model, tables, id));
}
BENCHMARK(BM_PriceOnAMoneyChange)
    ->ArgsProduct({{10, SavedGameCheck::MaxMoneyTimes, 10'000'000}, {2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
