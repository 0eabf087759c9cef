// From a fresh start to PreLoadSystem::preloaded over the shipped catalogue, with the
// headless SDL renderer at the reference screen (1080x1920): /0 rasterising every SVG,
// /1 reading them from a filled picture cache, as a window's second start does. Counts
// the processor time of all threads ("cpu", seconds a start). Target: well under half a
// second; from the cache under a tenth.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RasterCache.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace {

using namespace dino;

double ProcessorSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// One start to preloaded: its frames, or why it failed.
int Preload(std::string& error) {
    SingletonRegistry::ResetAll();
    auto renderer = platform::sdl::SoftwareRenderer::Create(1080, 1920);
    if (!renderer) {
        error = "no headless SDL renderer";
        return 0;
    }
    platform::Engine engine(std::move(renderer), std::make_unique<platform::ScriptedPlatform>());
    ResourceStation::SetAssetRootPath(DINO_SOURCE_ASSETS);
    // The scene builders' templates are code; one stands in for them here.
    ResourceStation::Instance().RegisterTemplate(
        Bundle::Game, "Place", [](platform::Transform* parent) -> platform::GameObject& {
            return platform::GameObject::Create("Place", parent);
        });
    // The scripted clock stands still: every step fits in the budget, and the bench
    // times the work itself.
    platform::FrameBudget budget;
    platform::GameObject::Create("SceneLoaderAsync").AddComponent<PreLoadSystem>().Preload(budget);
    int frames = 0;
    for (; !PreLoadSystem::Preloaded() && frames < 2000; ++frames) engine.Frame(1.0f / 60.0f);
    if (!PreLoadSystem::Preloaded()) error = "the catalogue did not preload";
    return frames;
}

void BM_PreloadRealCatalogue(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Log::SetQuiet(true);
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() /
        ("dinolaps-bench-rasters-" + std::to_string(std::random_device{}()));
    std::string error;
    if (state.range(0) == 1) {
        platform::RasterCache::Use(cache, "bench");
        Preload(error);  // fills the cache
    }
    int frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        if (!error.empty()) break;
        const double before = ProcessorSeconds();
        frames = Preload(error);
        cpu += ProcessorSeconds() - before;
    }
    SingletonRegistry::ResetAll();
    platform::RasterCache::Use({}, {});
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["frames"] = frames;
    state.counters["cpu"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreloadRealCatalogue)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(7);

}  // namespace

BENCHMARK_MAIN();
