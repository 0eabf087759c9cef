// dinolaps: play in a window, or run headless for screenshots and tests.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/GameApp.h"
#include "assets/AssetFolder.h"
#include "autoplay/AutoplaySession.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "platform/sdl/WindowPlacement.h"
#include "save/DataFolder.h"

namespace {

constexpr const char* Usage = R"(dinolaps - a portrait idle merge game

  dinolaps                          play in a window (portrait 540x960, or as big as last time)
  dinolaps --window 1080x2340       another phone shape, in a window of that size
  dinolaps --headless --frames N --screenshot out.png
                                    run N frames without a window, save the last one
  dinolaps --headless --autoplay --hours H [--report FILE]
                                    a bot plays H game-hours as fast as it can
  dinolaps --autoplay --realtime    the bot plays in a window, at real speed
    --restart-every M               autoplay saves, quits and starts again every M game-minutes
  options:
    --data-dir DIR                  keep the saved game in DIR
                                    (default: $XDG_DATA_HOME/dinolaps or ~/.local/share/dinolaps)
    --assets DIR                    read the game's data from DIR
    --lang EN|ZH_TW|ZH_CH|JP        the device language
    --seed N                        seed the random numbers
    --file-saves                    keep the saved game in two files instead of the store
    --cheats                        developer aids
    --help                          this text
    --version                       the version
Mouse is the finger, Escape is the Back key, F11 switches fullscreen, F12 saves a screenshot.
)";

struct Args {
    dino::GameOptions game;
    int width = 540, height = 960;
    bool windowGiven = false;  // --window: this size, not the remembered one
    std::string assets;
    bool headless = false;
    long frames = -1;
    std::string screenshot;
    bool autoplay = false;
    bool realtime = false;
    double hours = 1;
    double restartEvery = 0;
    std::string report;
};

bool ParseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    try {
        w = std::stoi(std::string(s.substr(0, x)));
        h = std::stoi(std::string(s.substr(x + 1)));
    } catch (...) {
        return false;
    }
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

// Returns 0 to run, or the exit code.
int Parse(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "dinolaps: %s needs a value\n", name);
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            std::fputs(Usage, stdout);
            return -1;
        } else if (arg == "--version") {
            std::puts("dinolaps " DINO_VERSION);
            return -1;
        } else if (arg == "--headless") {
            a.headless = true;
        } else if (arg == "--file-saves") {
            a.game.fileSaves = true;
        } else if (arg == "--cheats") {
            a.game.debugCheats = true;
        } else if (arg == "--window") {
            const char* v = value("--window");
            if (!v || !ParseSize(v, a.width, a.height)) {
                std::fprintf(stderr, "dinolaps: --window wants WIDTHxHEIGHT, like 1080x2340\n");
                return 2;
            }
            a.windowGiven = true;
        } else if (arg == "--frames") {
            const char* v = value("--frames");
            char* end = nullptr;
            a.frames = v ? std::strtol(v, &end, 10) : -1;
            if (!v || *end != '\0' || a.frames < 0) {
                std::fprintf(stderr, "dinolaps: --frames wants a whole number\n");
                return 2;
            }
        } else if (arg == "--screenshot") {
            const char* v = value("--screenshot");
            if (!v) return 2;
            a.screenshot = v;
        } else if (arg == "--autoplay") {
            a.autoplay = true;
        } else if (arg == "--realtime") {
            a.realtime = true;
        } else if (arg == "--hours") {
            const char* v = value("--hours");
            char* end = nullptr;
            a.hours = v ? std::strtod(v, &end) : -1;
            if (!v || *end != '\0' || !(a.hours > 0) || a.hours > 10000) {
                std::fprintf(stderr, "dinolaps: --hours wants a number of game-hours above 0\n");
                return 2;
            }
        } else if (arg == "--restart-every") {
            const char* v = value("--restart-every");
            char* end = nullptr;
            a.restartEvery = v ? std::strtod(v, &end) : -1;
            if (!v || *end != '\0' || !(a.restartEvery > 0)) {
                std::fprintf(stderr, "dinolaps: --restart-every wants a number of game-minutes above 0\n");
                return 2;
            }
        } else if (arg == "--report") {
            const char* v = value("--report");
            if (!v) return 2;
            a.report = v;
        } else if (arg == "--assets") {
            const char* v = value("--assets");
            if (!v) return 2;
            a.assets = v;
        } else if (arg == "--data-dir") {
            const char* v = value("--data-dir");
            if (!v) return 2;
            a.game.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value("--seed");
            char* end = nullptr;
            const unsigned long long seed = v ? std::strtoull(v, &end, 10) : 0;
            if (!v || *end != '\0') {
                std::fprintf(stderr, "dinolaps: --seed wants a whole number\n");
                return 2;
            }
            a.game.seed = seed;
        } else if (arg == "--lang") {
            const char* v = value("--lang");
            const std::string_view l = v ? v : "";
            if (l != "EN" && l != "ZH_TW" && l != "ZH_CH" && l != "JP") {
                std::fprintf(stderr, "dinolaps: --lang wants EN, ZH_TW, ZH_CH or JP\n");
                return 2;
            }
            a.game.language = std::string(l);
        } else {
            std::fprintf(stderr, "dinolaps: unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    if ((a.realtime || !a.report.empty() || a.restartEvery > 0) && !a.autoplay) {
        std::fprintf(stderr, "dinolaps: --realtime, --report and --restart-every go with --autoplay\n");
        return 2;
    }
    if (a.headless && a.frames < 0) a.frames = 120;
    return 0;
}

// The bot plays: headless as fast as it goes, or in a window at the pace of a person.
int Autoplay(const Args& args) {
    using namespace dino;
    autoplay::AutoplayOptions options;
    options.hours = args.hours;
    options.seed = args.game.seed.value_or(1);
    options.dataDir = args.game.dataDir;
    options.assetsRoot = args.game.assetsRoot;
    options.reportPath = args.report;
    options.realtime = args.realtime;
    options.restartEveryMinutes = args.restartEvery;
    autoplay::AutoplayFrontEnd frontEnd;
    if (args.realtime) {
        const int w = args.width, h = args.height;
        frontEnd.renderer = [w, h]() -> std::unique_ptr<platform::IRenderer> {
            return platform::sdl::SdlRenderer::CreateWindowed(w, h, "Dino Laps - autoplay");
        };
        frontEnd.platform = [] { return std::make_unique<platform::sdl::SdlPlatform>(); };
        frontEnd.prepare = [](GameApp& app) { app.engine().SetAudio(std::make_unique<platform::sdl::SdlAudio>()); };
    }
    autoplay::AutoplaySession session(options, frontEnd);
    return session.Run();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dino;
    Args args;
    if (int code = Parse(argc, argv, args); code != 0) return code < 0 ? 0 : code;
    const AssetFolder assets =
        AssetFolder::Find(args.assets, AssetFolder::RunningExecutable(argv[0]), DINO_VERSION);
    args.game.assetsRoot = assets.root;
    args.game.assetsProblem = assets.problem;
    if (args.autoplay) return Autoplay(args);

    std::unique_ptr<platform::IRenderer> renderer;
    platform::sdl::SdlRenderer* window = nullptr;
    if (args.headless) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // silent unless the caller picked a driver
        renderer = platform::sdl::SoftwareRenderer::Create(args.width, args.height);
    } else {
        auto windowed =
            platform::sdl::SdlRenderer::CreateWindowed(args.width, args.height, "Dino Laps");
        window = windowed.get();
        renderer = std::move(windowed);
        if (!renderer) {
            std::fprintf(stderr,
                         "dinolaps: no window could be opened (is there a display?).\n"
                         "  Run it under a virtual display:  xvfb-run dinolaps\n"
                         "  Or headless:                     dinolaps --headless --frames 120 --screenshot out.png\n");
            return 2;
        }
    }
    if (!renderer) return 1;
    platform::IRenderer* screen = renderer.get();

    GameApp app(args.game, std::move(renderer), std::make_unique<platform::sdl::SdlPlatform>());
    // Before the first frame: nothing has opened an audio source yet.
    app.engine().SetAudio(std::make_unique<platform::sdl::SdlAudio>());
    platform::IPlatform& os = app.engine().platform();
    const std::filesystem::path placementFile = DataFolder::Get() / "window.json";
    if (window && !args.windowGiven)
        if (const auto placement = platform::sdl::WindowPlacement::Load(placementFile))
            window->Place(*placement);

    if (args.headless) {
        for (long i = 0; i < args.frames && !app.quitRequested(); ++i) app.Frame(1.0f / 60.0f);
        app.engine().Quit();
        if (!args.screenshot.empty() && !screen->SaveScreenshot(args.screenshot)) {
            platform::Log::Error("Cannot write the screenshot {}", args.screenshot);
            return 1;
        }
        return 0;
    }

    double last = os.MonotonicSeconds();
    long frame = 0;
    while (!app.quitRequested()) {
        const double now = os.MonotonicSeconds();
        // Long stalls (a dragged window) count as one slow frame, not a jump.
        const float delta = static_cast<float>(std::min(now - last, 0.1));
        last = now;
        app.Frame(delta);
        ++frame;
        if (platform::Input::GetKeyDown(platform::Key::F11)) window->ToggleFullscreen();
        if (platform::Input::GetKeyDown(platform::Key::F12)) {
            const std::string path = "dinolaps-" + std::to_string(frame) + ".png";
            if (screen->SaveScreenshot(path)) platform::Log::Info("Screenshot saved to {}", path);
        }
        if (args.frames >= 0 && frame >= args.frames) break;
        const double spent = os.MonotonicSeconds() - now;
        os.SleepSeconds(1.0 / 60.0 - spent);
    }
    app.engine().Quit();
    if (!args.screenshot.empty()) screen->SaveScreenshot(args.screenshot);
    window->Placement().Save(placementFile);
    return 0;
}
