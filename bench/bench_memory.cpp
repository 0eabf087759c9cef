// The memory of a long drawn game: the bot plays a new game for the asked game-minutes
// on fixed 1/60 s frames with every frame drawn by the software renderer at a phone's
// size (540x960, 1080x2340), and the resident size, its anonymous part (what the program
// itself holds, not the files it maps) and the heap in use are read at the end of each
// game-minute.
// What counts is the growth after the first minute, when the game has loaded what it
// shows: a cache, a pool or a list that only grows shows here. The minute-by-minute
// figures go to stderr.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/GameApp.h"
#include "autoplay/AutoplaySession.h"
#include "core/Singleton.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace {

using namespace dino;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// RssAnon of /proc/self/status, in MiB.
double AnonymousMebibytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "RssAnon:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
    return 0;
}

double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / 1e6;
}

void BM_DrawnPlayMemory(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::Log::SetQuiet(true);
    const int minutes = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1)), height = static_cast<int>(state.range(2));
    for (auto _ : state) {
        std::random_device rd;
        const auto dir =
            std::filesystem::temp_directory_path() / ("dinolaps-memory-" + std::to_string(rd()));
        std::FILE* progress = std::fopen("/dev/null", "w");
        autoplay::AutoplayOptions options;
        options.hours = static_cast<double>(minutes) / 60.0;
        options.seed = 3;
        options.dataDir = dir;
        options.assetsRoot = DINO_SOURCE_ASSETS;
        options.progress = progress;
        autoplay::AutoplayFrontEnd frontEnd;
        frontEnd.renderer = [width, height] {
            return platform::sdl::SoftwareRenderer::Create(width, height);
        };
        frontEnd.prepare = [](GameApp& app) { app.engine().SetDrawing(true); };
        double firstRss = 0, firstHeap = 0, peakRss = 0, peakHeap = 0, rss = 0, heap = 0;
        double firstAnon = 0, peakAnon = 0, anon = 0;
        {
            autoplay::AutoplaySession session(options, frontEnd);
            if (!session.Boot()) {
                state.SkipWithError("the game did not start");
                break;
            }
            std::fprintf(stderr, "minute  resident MB  anonymous MiB  heap in use MB\n");
            for (int minute = 1; minute <= minutes && !session.finished(); ++minute) {
                session.Play(autoplay::AutoplaySession::FramesPerMinute);
                rss = ResidentMegabytes();
                heap = HeapMegabytes();
                anon = AnonymousMebibytes();
                std::fprintf(stderr, "%6d  %11.2f  %13.2f  %14.2f\n", minute, rss, anon, heap);
                if (minute == 1) firstRss = rss, firstHeap = heap, firstAnon = anon;
                peakRss = std::max(peakRss, rss);
                peakHeap = std::max(peakHeap, heap);
                peakAnon = std::max(peakAnon, anon);
            }
        }
        SingletonRegistry::ResetAll();
        std::fclose(progress);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        state.counters["resident MB after minute 1"] = firstRss;
        state.counters["resident MB at the end"] = rss;
        state.counters["resident growth MB"] = peakRss - firstRss;
        state.counters["anonymous MiB at the end"] = anon;
        state.counters["anonymous growth MiB"] = peakAnon - firstAnon;
        state.counters["heap growth MB"] = peakHeap - firstHeap;
        state.counters["heap MB at the end"] = heap;
    }
}
BENCHMARK(BM_DrawnPlayMemory)
    ->ArgNames({"minutes", "w", "h"})
    ->Args({30, 540, 960})
    ->Args({30, 1080, 2340})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
