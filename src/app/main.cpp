// dinolaps: play in a window, or run headless for screenshots and tests.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/ProcessAge.h"
#include "assets/AssetFolder.h"
#include "autoplay/AutoplaySession.h"
#include "platform/FramePacer.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RasterCache.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/sdl/WindowScreen.h"
#include "save/DataFolder.h"
#include "save/DataFolderLock.h"
#include "simulation/SimulationSession.h"

namespace {

// The bot plays: headless as fast as it goes, or in a window at the pace of a person.
int Autoplay(const dino::CommandLine& args) {
    using namespace dino;
    autoplay::AutoplayOptions options;
    options.hours = args.hours;
    // Without a given seed the run uses 1, so repeated runs start from the same seed.
    options.seed = args.game.seed.value_or(1);
    options.dataDir = args.game.dataDir;
    options.assetsRoot = args.game.assetsRoot;
    options.reportPath = args.report;
    options.tracePath = args.trace;
    options.realtime = args.realtime;
    options.restartEveryMinutes = args.restartEvery;
    autoplay::AutoplayFrontEnd frontEnd;
    // Without realtime the three functions of frontEnd stay unset, and the session runs with no
    // window or sound from here.
    if (args.realtime) {
        // Copied into locals so that the function below holds its own values and no reference to
        // args.
        const int w = args.width, h = args.height;
        const platform::sdl::RendererChoice choice = args.renderer;
        // A function rather than a finished renderer, so a new window can be opened at each call.
        // The result is null when no window could be opened.
        frontEnd.renderer = [w, h, choice]() -> std::unique_ptr<platform::IRenderer> {
            return platform::sdl::OpenWindowScreen(w, h, "Dino Laps - autoplay", choice).renderer;
        };
        frontEnd.platform = [] { return std::make_unique<platform::sdl::SdlPlatform>(); };
        frontEnd.prepare = [](GameApp& app) {
            app.engine().SetAudio(std::make_unique<platform::sdl::SdlAudio>());
        };
    }
    autoplay::AutoplaySession session(options, frontEnd);
    return session.Run();
}

// The bot plays on the rules alone: no scene, no window, no data folder.
int Simulate(const dino::CommandLine& args) {
    dino::simulation::SessionOptions options;
    options.hours = args.hours;
    options.seed = args.game.seed.value_or(1);
    options.assetsRoot = args.game.assetsRoot;
    options.reportPath = args.report;
    return dino::simulation::RunSession(options);
}

// Said on the console, and in a window too unless the game runs without one.
void AlreadyRunning(const std::filesystem::path& folder, bool headless) {
    const std::string text = "Dino Laps is already running with the data folder\n" +
                             folder.string() + "\nThis copy closes without changing anything.";
    std::fprintf(stderr, "dinolaps: %s\n", text.c_str());
    if (!headless) dino::platform::sdl::ShowMessageWindow("Dino Laps is already running", text);
}

}  // namespace

// Exit codes: 0 for a normal end, 1 when the headless renderer or its screenshot fails, 2 for bad
// arguments or no window, 3 when the data folder is in use; Autoplay and Simulate return their
// own.
int main(int argc, char** argv) {
    using namespace dino;
    CommandLine args;
    std::string error;
    // The check on argc matters because with argc 0 the count would be -1, which becomes a huge
    // number as size_t.
    if (!args.Parse({argv + 1, static_cast<size_t>(argc > 0 ? argc - 1 : 0)}, error)) {
        std::fprintf(stderr, "dinolaps: %s\n", error.c_str());
        return 2;
    }
    // Help and version are answered before the assets are looked up, so they work without the
    // game's files.
    if (args.help) {
        std::fputs(CommandLine::Usage, stdout);
        return 0;
    }
    if (args.version) {
        std::puts("dinolaps " DINO_VERSION);
        return 0;
    }
    const AssetFolder assets =
        AssetFolder::Find(args.assets, AssetFolder::RunningExecutable(argv[0]), DINO_VERSION);
    // A problem with the assets does not end the program here; it is handed on to the game in its
    // options.
    args.game.assetsRoot = assets.root;
    args.game.assetsProblem = assets.problem;
    // Leaves before the lock is taken, so a simulation can run beside an open game.
    if (args.simulate) return Simulate(args);
    // Before anything opens the store: a second copy on the same folder writes nothing.
    if (!args.game.dataDir.empty()) DataFolder::Set(args.game.dataDir);
    // Declared before the app and therefore destroyed after it, so the folder stays locked until
    // the app is gone.
    std::optional<DataFolderLock> lock;
    // A normal game locks its folder, and so does autoplay with a folder given. Autoplay without
    // one takes no lock.
    if (!args.autoplay || !args.game.dataDir.empty()) {
        lock.emplace(DataFolder::Get());
        if (lock->state() == DataFolderLock::State::HeldElsewhere) {
            // Autoplay that is not in realtime has no window either, so it too reports on the
            // console alone.
            AlreadyRunning(DataFolder::Get(), args.headless || (args.autoplay && !args.realtime));
            return 3;
        }
    }
    if (args.autoplay) return Autoplay(args);
    // --exit-when-interactive: the start-up time, once the game can be played.
    const auto interactiveExit = [&args](const GameApp& app) {
        // Both loops call this once per frame and stop when it returns true, so the time is
        // printed at most once. The frame limit is tested first; when that ends the run, nothing
        // is printed.
        if (!args.exitWhenInteractive || !app.interactive()) return false;
        std::printf("interactive after %.3f s\n", ProcessAge::Seconds());
        return true;
    };

    std::unique_ptr<platform::IRenderer> renderer;
    // Stays null in a headless run, which returns before the window loop that uses it.
    platform::sdl::SdlWindow* window = nullptr;
    if (args.headless) {
        // Both variables must be set before SDL starts, as it picks its drivers from the
        // environment then. The 1 overrides a video driver the caller has set, while the 0 keeps
        // the caller's audio driver.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // silent unless the caller picked a driver
        renderer = platform::sdl::SoftwareRenderer::Create(args.width, args.height);
    } else {
        // A window's start reads the pictures rasterised at the last one.
        platform::sdl::KeepRasters(platform::RasterCache::DefaultFolder());
        auto screen =
            platform::sdl::OpenWindowScreen(args.width, args.height, "Dino Laps", args.renderer);
        window = screen.window;
        renderer = std::move(screen.renderer);
        if (!renderer) {
            std::fprintf(stderr,
                         "dinolaps: no window could be opened (is there a display?).\n"
                         "  Run it under a virtual display:  xvfb-run dinolaps\n"
                         "  Or headless:                     dinolaps --headless --frames 120 "
                         "--screenshot out.png\n");
            return 2;
        }
    }
    // Reached with null only in a headless run, as the window branch has already returned 2.
    if (!renderer) return 1;
    // Taken before the move below empties renderer. The app owns the object from then on, so this
    // pointer is good only while app lives.
    platform::IRenderer* screen = renderer.get();

    GameApp app(args.game, std::move(renderer), std::make_unique<platform::sdl::SdlPlatform>());
    // Before the first frame: nothing has opened an audio source yet.
    app.engine().SetAudio(std::make_unique<platform::sdl::SdlAudio>());
    platform::IPlatform& os = app.engine().platform();
    const std::filesystem::path placementFile = DataFolder::Get() / "window.json";
    // A size given on the command line wins over the saved placement. Without a readable file the
    // window stays where it opened.
    if (window && !args.windowGiven)
        if (const auto placement = platform::sdl::WindowPlacement::Load(placementFile))
            window->Place(*placement);

    if (args.headless) {
        // Steps are a fixed 1/60 s with no waiting, so 120 frames are always 2 s of game time
        // however fast the machine is. A negative count runs no frame here, whereas the window
        // loop takes it as no limit.
        for (long i = 0; i < args.frames && !app.quitRequested() && !interactiveExit(app); ++i)
            app.Frame(1.0f / 60.0f);
        app.engine().Quit();
        if (!args.screenshot.empty() && !screen->SaveScreenshot(args.screenshot)) {
            platform::Log::Error("Cannot write the screenshot {}", args.screenshot);
            return 1;
        }
        return 0;
    }

    platform::FramePacer pacer;
    // Read just before the loop, so that the time spent opening the window and building the app
    // does not count as the first frame's.
    double last = os.MonotonicSeconds();
    long frame = 0;
    while (!app.quitRequested()) {
        const double now = os.MonotonicSeconds();
        const double elapsed = now - last;
        last = now;
        // Passes the capped step together with the real time since the last frame, which can be
        // far longer, for instance after the computer slept.
        app.Frame(platform::Engine::CappedDelta(elapsed), elapsed);
        ++frame;
        if (platform::Input::GetKeyDown(platform::Key::F11)) window->ToggleFullscreen();
        if (platform::Input::GetKeyDown(platform::Key::F12)) {
            // Frame 250 gives dinolaps-250.png in the working directory.
            const std::string path = "dinolaps-" + std::to_string(frame) + ".png";
            if (screen->SaveScreenshot(path)) platform::Log::Info("Screenshot saved to {}", path);
        }
        // The frame is already counted, so a limit of 1 draws exactly one. Leaving here also skips
        // the wait below.
        if (args.frames >= 0 && frame >= args.frames) break;
        if (interactiveExit(app)) break;
        const platform::Engine& engine = app.engine();
        // The pacer gets the frame's start and the time after its work, so the wait can allow for
        // what the frame has already used.
        os.WaitSeconds(
            pacer.Next(now, os.MonotonicSeconds(),
                       {engine.touched(), engine.drawn(), engine.hurried(), engine.paused()}));
    }
    // Every way out of the loop comes through here. The app still exists afterwards, so its
    // renderer can write the screenshot.
    app.engine().Quit();
    if (!args.screenshot.empty()) screen->SaveScreenshot(args.screenshot);
    // Saved even when the size came from the command line; the next start without one uses it.
    window->Placement().Save(placementFile);
    return 0;
}
