// From a fresh start to PreLoadSystem::preloaded over the shipped catalogue, with the
// headless SDL renderer rasterising every SVG at the reference screen (1080x1920).
// Target: well under half a second.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace {

using namespace dino;

void BM_PreloadRealCatalogue(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::Log::SetQuiet(true);
    int frames = 0;
    for (auto _ : state) {
        SingletonRegistry::ResetAll();
        auto renderer = platform::sdl::SoftwareRenderer::Create(1080, 1920);
        if (!renderer) {
            state.SkipWithError("no headless SDL renderer");
            return;
        }
        platform::Engine engine(std::move(renderer),
                                std::make_unique<platform::ScriptedPlatform>());
        ResourceStation::SetAssetRootPath(DINO_SOURCE_ASSETS);
        // The scene builders' templates are code; one stands in for them here.
        ResourceStation::Instance().RegisterTemplate(
            Bundle::Game, "Place", [](platform::Transform* parent) -> platform::GameObject& {
                return platform::GameObject::Create("Place", parent);
            });
        // The scripted clock stands still: every step fits in the budget, and the bench
        // times the work itself.
        platform::FrameBudget budget;
        platform::GameObject::Create("SceneLoaderAsync")
            .AddComponent<PreLoadSystem>()
            .Preload(budget);
        for (frames = 0; !PreLoadSystem::Preloaded() && frames < 2000; ++frames)
            engine.Frame(1.0f / 60.0f);
        if (!PreLoadSystem::Preloaded()) {
            state.SkipWithError("the catalogue did not preload");
            return;
        }
    }
    SingletonRegistry::ResetAll();
    state.counters["frames"] = frames;
}
BENCHMARK(BM_PreloadRealCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(7);

}  // namespace

BENCHMARK_MAIN();
