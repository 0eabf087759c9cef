// The headless game on a full late board: level 15, every one of the 15 places taken,
// 10 dinosaurs running laps, the cloner sending the bonus runner now and then.
//   BM_SteadyFrame   one frame with drawing off while a popup opens and closes every
//                    two seconds: time, allocations per frame, frames that allocate;
//                    the autosave's frames (one per ten seconds of laps) apart.
//   BM_BotPlaysFrame one frame with the bot playing through the input queue (merges,
//                    saves, level-ups and their popups): the speed of --autoplay.
// Each reports frames per second and game seconds per wall second. Run with
// DINO_BENCH_TRACE=N to print the call stacks of the first N allocations made in the
// measured frames of BM_SteadyFrame (addresses: resolve with addr2line -e bench_game).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "app/GameApp.h"
#include "app/GameSystem.h"
#include "autoplay/Bot.h"
#include "autoplay/BotInput.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/IPlatform.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "popups/PopupNoSpace.h"
#include "save/DataFolder.h"
#include "save/PlayerDataSystem.h"
#include "ui/UIStation.h"

// While tracing, prints the stack of the next allocations.
namespace {
using dino::bench::g_allocations;
std::atomic<int> g_traceLeft{0};
thread_local bool t_inTrace = false;

void Trace() {
    if (g_traceLeft.load() <= 0 || t_inTrace) return;
    t_inTrace = true;
    if (g_traceLeft.fetch_sub(1) > 0) {
        void* frames[32];
        const int n = backtrace(frames, 32);
        static const char header[] = "---- allocation in a steady frame ----\n";
        (void)!write(STDERR_FILENO, header, sizeof header - 1);
        backtrace_symbols_fd(frames, n, STDERR_FILENO);
    }
    t_inTrace = false;
}
}  // namespace

namespace {

using namespace dino;

constexpr float FrameTime = 1.0f / 60.0f;

// Level 15 past the tutorial: 10 runners of kinds 9 to 18 and 5 idle kinds 4 to 8
// (distinct, so a bare frame merges nothing).
void WriteLateGame(const std::filesystem::path& dir) {
    SingletonRegistry::ResetAll();
    DataFolder::Set(dir);
    platform::PreferenceStore::ResetCurrent();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    data.Load();
    data.SetLevel(15);
    data.SetMoney(BigNumber(50000000));
    for (int kind = 1; kind <= 18; ++kind)
        data.AddDinosaurHave("Dinosaur1_" + std::to_string(kind));
    for (int place = 0; place < 15; ++place) {
        if (place < 10) {
            DinosaurRunSaveState run;
            run.Pos = {4.4f, -3.0f + 0.6f * static_cast<float>(place)};
            run.State = DinosaurRunState::StraightUp;
            data.SetPlaceState(place, {.DinosaurID = "Dinosaur1_" + std::to_string(place + 9),
                                       .IsRun = true,
                                       .DinosaurRunSaveState = run});
        } else {
            data.SetPlaceState(place, {.DinosaurID = "Dinosaur1_" + std::to_string(place - 6)});
        }
    }
    data.SetMaxDinosaur("Dinosaur1_18");
    data.SetTip(AllFeatureTips);  // saves
    platform::PreferenceStore::ResetCurrent();
    SingletonRegistry::ResetAll();
}

struct LateGame {
    LateGame() {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("dinolaps-bench-game-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        platform::Log::SetQuiet(true);
        platform::WallClock::Set(platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60));
        WriteLateGame(dir);
        platform::Random::InitState(3);
        GameOptions options;
        options.dataDir = dir;
        options.assetsRoot = DINO_SOURCE_ASSETS;
        options.seed = 3;
        auto input =
            std::make_unique<autoplay::BotInput>(std::make_unique<platform::ScriptedPlatform>());
        botInput = input.get();
        app = std::make_unique<GameApp>(options, std::make_unique<platform::NullRenderer>(),
                                        std::move(input));
        app->engine().SetDrawing(false);
        for (int i = 0; i < 900 && !Booted(); ++i) Frame();
        // Warm-up: runners spread over the oval, the popup built once, lists at size.
        for (int i = 0; i < 60 * 40; ++i) Frame();
    }
    ~LateGame() {
        app.reset();
        SingletonRegistry::ResetAll();
        platform::WallClock::UseSystemClock();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void Frame() {
        app->Frame(FrameTime);
        platform::WallClock::Advance(FrameTime);
    }
    static bool Booted() {
        return GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 6;
    }

    std::filesystem::path dir;
    std::unique_ptr<GameApp> app;
    autoplay::BotInput* botInput = nullptr;
};

void Rates(benchmark::State& state, long long allocations, long long allocatingFrames) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["game s/wall s"] =
        benchmark::Counter(frames * FrameTime, benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    state.counters["allocating frames %"] = 100.0 * static_cast<double>(allocatingFrames) / frames;
}

void BM_SteadyFrame(benchmark::State& state) {
    LateGame game;
    // Opening and closing the no-space popup once before measuring builds it.
    UIStation::Instance().Show<PopupNoSpace>();
    for (int i = 0; i < 60; ++i) game.Frame();
    UIStation::Instance().Hide(UI::NoSpace);
    for (int i = 0; i < 60; ++i) game.Frame();
    if (const char* trace = std::getenv("DINO_BENCH_TRACE")) {
        g_traceLeft = std::atoi(trace);
        dino::bench::g_onAllocation = Trace;
    }
    const PlayerDataSystem& data = PlayerDataSystem::Instance();
    long long allocations = 0, allocating = 0, frame = 0, saves = 0, saveAllocations = 0;
    double saveSeconds = 0;
    for (auto _ : state) {
        if (frame % 120 == 0) UIStation::Instance().Show<PopupNoSpace>();
        if (frame % 120 == 60) UIStation::Instance().Hide(UI::NoSpace);
        ++frame;
        const bool unsaved = data.HasUnsavedChanges();
        const long long before = g_allocations.load();
        const auto started = std::chrono::steady_clock::now();
        game.Frame();
        const auto ended = std::chrono::steady_clock::now();
        const long long made = g_allocations.load() - before;
        // Lap money waits for the autosave's interval, so a frame that leaves nothing
        // unsaved after something was is the save's own.
        if (unsaved && !data.HasUnsavedChanges()) {
            ++saves;
            saveAllocations += made;
            saveSeconds += std::chrono::duration<double>(ended - started).count();
            continue;
        }
        allocations += made;
        allocating += made > 0;
    }
    g_traceLeft = 0;
    Rates(state, allocations, allocating);
    state.counters["saves"] = static_cast<double>(saves);
    const double n = saves ? static_cast<double>(saves) : 1.0;
    state.counters["allocs/save"] = static_cast<double>(saveAllocations) / n;
    state.counters["us/save frame"] = 1e6 * saveSeconds / n;
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

void BM_BotPlaysFrame(benchmark::State& state) {
    LateGame game;
    autoplay::Bot bot(game.app->engine(), *game.botInput, true);
    long long allocations = 0, allocating = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load();
        bot.BeforeFrame();
        game.Frame();
        const long long made = g_allocations.load() - before;
        allocations += made;
        allocating += made > 0;
    }
    Rates(state, allocations, allocating);
}
BENCHMARK(BM_BotPlaysFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
