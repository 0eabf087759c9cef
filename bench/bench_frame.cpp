// The game in mid play: 15 places (10 dinosaurs running laps, 5 on the board) at level
// 12. One frame of game logic (input, fixed steps, ticks, routines, tweens) with the
// heap allocations it makes, one frame drawn at 540x960 by the software renderer with
// the allocations it makes (the money counts up after every lap, the lap amounts float
// up: new text lines in most frames), and texts drawn from the text cache.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "MallocCounter.h"
#include "app/GameApp.h"
#include "app/GameSystem.h"
#include "assets/FontList.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/IPlatform.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "save/DataFolder.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace {

using namespace dino;

// A saved game past the tutorial with every place taken.
void WriteMidGame(const std::filesystem::path& dir) {
    SingletonRegistry::ResetAll();
    DataFolder::Set(dir);
    platform::PreferenceStore::ResetCurrent();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    data.Load();
    data.SetLevel(12);
    data.SetMoney(BigNumber(5000000));
    for (int place = 0; place < 15; ++place) {
        const std::string id = "Dinosaur1_" + std::to_string(place % 8 + 1);
        data.AddDinosaurHave(id);
        if (place < 10) {
            DinosaurRunSaveState run;
            // Spread along the right straight and the top bend: every piece in use soon.
            run.Pos = {4.4f, -3.0f + 0.6f * static_cast<float>(place)};
            run.State = DinosaurRunState::StraightUp;
            data.SetPlaceState(place,
                               {.DinosaurID = id, .IsRun = true, .DinosaurRunSaveState = run});
        } else {
            data.SetPlaceState(place, {.DinosaurID = id});
        }
    }
    data.SetMaxDinosaur("Dinosaur1_8");
    data.SetTip(AllFeatureTips);  // saves
    platform::PreferenceStore::ResetCurrent();
    SingletonRegistry::ResetAll();
}

struct MidGame {
    explicit MidGame(std::unique_ptr<platform::IRenderer> renderer) {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("dinolaps-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        platform::Log::SetQuiet(true);
        platform::WallClock::Set(platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60));
        WriteMidGame(dir);
        platform::Random::InitState(7);
        GameOptions options;
        options.dataDir = dir;
        options.assetsRoot = DINO_SOURCE_ASSETS;
        options.seed = 7;
        app = std::make_unique<GameApp>(options, std::move(renderer),
                                        std::make_unique<platform::ScriptedPlatform>());
        for (int i = 0; i < 900 && !Booted(); ++i) app->Frame(1.0f / 60.0f);
        // Warm-up: every runner on the oval, pools and lists at their working sizes.
        for (int i = 0; i < 60 * 30; ++i) app->Frame(1.0f / 60.0f);
    }
    ~MidGame() {
        app.reset();
        SingletonRegistry::ResetAll();
        platform::WallClock::UseSystemClock();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    static bool Booted() {
        return platform::World::Get().activeScene() == 1 && GameSystem::HasInstance() &&
               GameSystem::Instance().startupStep() >= 6;
    }
    int Runners() const {
        return GameSystem::Instance().scene().runners
                   ? GameSystem::Instance().scene().runners->DinosaurRunTotalCount()
                   : 0;
    }

    std::filesystem::path dir;
    std::unique_ptr<GameApp> app;
};

// Runs the benchmark's frames and reports the runners and the heap blocks per frame: made by
// operator new ("allocs") and by any malloc, C libraries' included ("mallocs"), as a mean and as
// the median frame.
void TimeFrames(benchmark::State& state, MidGame& game) {
    std::vector<long long> perFrame;
    perFrame.reserve(static_cast<size_t>(state.max_iterations));
    const long long before = bench::g_allocations.load();
    const long long mallocsBefore = bench::g_mallocs.load();
    long long framesAllocating = 0;
    for (auto _ : state) {
        const long long start = bench::g_allocations.load();
        const long long mallocStart = bench::g_mallocs.load();
        game.app->Frame(1.0f / 60.0f);
        framesAllocating += bench::g_allocations.load() > start ? 1 : 0;
        perFrame.push_back(bench::g_mallocs.load() - mallocStart);
    }
    // Read before the counters below, whose map nodes are allocations of their own.
    const long long made = bench::g_allocations.load() - before;
    const long long mallocs = bench::g_mallocs.load() - mallocsBefore;
    const double frames = static_cast<double>(state.iterations());
    std::nth_element(perFrame.begin(), perFrame.begin() + static_cast<long>(perFrame.size() / 2),
                     perFrame.end());
    state.counters["runners"] = game.Runners();
    state.counters["allocs/frame"] = static_cast<double>(made) / frames;
    state.counters["allocating frames %"] = 100.0 * static_cast<double>(framesAllocating) / frames;
    state.counters["mallocs/frame"] = static_cast<double>(mallocs) / frames;
    state.counters["median mallocs/frame"] =
        perFrame.empty() ? 0.0 : static_cast<double>(perFrame[perFrame.size() / 2]);
}

void BM_LogicFrame(benchmark::State& state) {
    MidGame game(std::make_unique<platform::NullRenderer>(platform::Vec2{1080, 1920}));
    game.app->engine().SetDrawing(false);
    TimeFrames(state, game);
}
BENCHMARK(BM_LogicFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SoftwareRenderedFrame540x960(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = platform::sdl::SoftwareRenderer::Create(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    MidGame game(std::move(renderer));
    for (int i = 0; i < 60; ++i) game.app->Frame(1.0f / 60.0f);  // every text drawn once
    TimeFrames(state, game);
}
BENCHMARK(BM_SoftwareRenderedFrame540x960)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The badges of a late board and a wrapped popup text, drawn again and again from the
// text cache: the cost of a hit, and the allocations it makes (none).
void BM_CachedTexts(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto renderer = platform::sdl::SoftwareRenderer::Create(540, 960);
    std::ifstream in(std::string(DINO_SOURCE_ASSETS) + "/fonts/fonts.json");
    std::stringstream json;
    json << in.rdbuf();
    const FontList list = FontList::Parse(json.str(), "fonts.json");
    for (const FontList::Font& font : list.fonts())
        if (const FontList::File file = FontList::Resolve(font); !file.path.empty())
            renderer->RegisterFont(font.key, file.path, file.face);
    std::vector<std::string> texts;
    for (int level = 1; level <= 36; ++level) texts.push_back(std::to_string(level));
    texts.push_back("Your dinosaurs will keep\nearning while you are away.");
    const auto frame = [&] {
        renderer->BeginFrame(platform::Color::Black());
        for (const std::string& t : texts)
            for (platform::Color outline :
                 {platform::Color::Clear(), platform::Color::Bytes(60, 36, 20)})
                renderer->DrawText({"Default",
                                    21,
                                    t,
                                    {0, 0, 540, 100},
                                    platform::TextAlign::Center,
                                    platform::Color::White(),
                                    outline});
        renderer->EndFrame();
    };
    frame();
    const long long before = bench::g_allocations.load();
    const long long mallocsBefore = bench::g_mallocs.load();
    for (auto _ : state) frame();
    const double frames = static_cast<double>(state.iterations());
    const long long made = bench::g_allocations.load() - before;
    const long long mallocs = bench::g_mallocs.load() - mallocsBefore;
    state.counters["allocs/frame"] = static_cast<double>(made) / frames;
    state.counters["mallocs/frame"] = static_cast<double>(mallocs) / frames;
}
BENCHMARK(BM_CachedTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
