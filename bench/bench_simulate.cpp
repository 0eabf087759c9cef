// The game on its rules alone (--simulate), against real time and against the full game.
//   BM_SimulatedHour    the full game's bot plays a new game for one game-hour without the
//                       scene: game seconds per wall second (the goal is 100,000 and more).
//   BM_SimulatedMonth   thirty game-days of the same bot: the speed over a long game.
//   BM_ReplayedHour     the moves of a recorded hour of the full headless game played again
//                       on the rules; before the timings, the agreement table (every five
//                       game-minutes: money, level, experience, purchases, laps, game and
//                       simulation side by side) goes to standard error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "autoplay/AutoplaySession.h"
#include "platform/Log.h"
#include "simulation/Agreement.h"
#include "simulation/ReplayPlayer.h"
#include "simulation/Simulation.h"
#include "simulation/SteadyBot.h"

namespace {

using namespace dino;
using simulation::Simulation;

constexpr int64_t Hour = 60 * Simulation::FramesPerMinute;

void PlayFor(benchmark::State& state, int64_t frames) {
    platform::Log::SetQuiet(true);
    int64_t laps = 0;
    for (auto _ : state) {
        Simulation game({.seed = 1});
        simulation::SteadyBot bot(true);
        game.Play(bot, frames);
        laps = game.laps();
        benchmark::DoNotOptimize(laps);
    }
    const double gameSeconds = static_cast<double>(frames) / Simulation::FramesPerSecond;
    state.counters["game s per wall s"] = benchmark::Counter(
        gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["laps"] = static_cast<double>(laps);
}

void BM_SimulatedHour(benchmark::State& state) {
    PlayFor(state, Hour);
}
BENCHMARK(BM_SimulatedHour)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_SimulatedMonth(benchmark::State& state) {
    PlayFor(state, 30 * 24 * Hour);
}
BENCHMARK(BM_SimulatedMonth)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// One recorded hour of the full game, kept for every run of the benchmark.
const simulation::PlayLog& Recorded() {
    static const simulation::PlayLog log = [] {
        simulation::PlayLog out;
        autoplay::AutoplayOptions options;
        options.hours = 1;
        options.seed = 1;
        options.progress = nullptr;
        options.record = &out;
        options.dataDir = std::filesystem::temp_directory_path() /
                          ("dinolaps-bench-simulate-" + std::to_string(std::random_device{}()));
        {
            autoplay::AutoplaySession session(options);
            session.Run();
        }
        std::error_code ec;
        std::filesystem::remove_all(options.dataDir, ec);
        return out;
    }();
    return log;
}

void BM_ReplayedHour(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    const simulation::PlayLog& log = Recorded();
    const int64_t end = log.checkpoints.empty() ? Hour : log.checkpoints.back().frame;
    std::vector<simulation::Checkpoint> seen;
    int late = 0;
    for (auto _ : state) {
        Simulation game({.seed = 1, .firstFrame = log.startFrame, .cloner = false});
        simulation::ReplayPlayer replay(log);
        game.Play(replay, end);
        seen = game.checkpoints();
        late = replay.delayed();
    }
    state.counters["moves late"] = late;
    static bool shown = false;
    const auto agreement = simulation::Agreement::Compare(log.checkpoints, seen, 5 * 3600);
    if (!shown) {
        std::fputs(agreement.Table().c_str(), stderr);
        shown = true;
    }
    state.counters["worst money gap %"] = agreement.worstShare * 100;
    state.counters["rows differing"] = agreement.differing;
    const double gameSeconds = static_cast<double>(end - log.startFrame) / 60.0;
    state.counters["game s per wall s"] = benchmark::Counter(
        gameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayedHour)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
