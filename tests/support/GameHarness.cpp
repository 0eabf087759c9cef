/*
 * Runs a complete GameApp inside a test and steps it frame by frame. Boot hands the renderer, the
 * platform and the ad network over to the game and keeps plain pointers to them, which are good
 * only as long as app_ lives. Input methods push events into the scripted platform and then run
 * frames, since the game reacts only while a frame runs. The log capture, the wall clock and the
 * singletons belong to the whole process, so two harnesses alive at once would disturb each other.
 */
#include "support/GameHarness.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "app/GameSystem.h"
#include "core/Singleton.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "platform/Random.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "services/AdsSystem.h"
#include "services/ScriptedAdNetwork.h"

namespace dino::test {

using namespace platform;

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
    dataDir_ = options_.dataDir;
    if (dataDir_.empty()) {
        std::random_device rd;
        // The process id and a random number keep test programs running side by side, and several
        // harnesses in one program, out of each other's folders.
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("dinolaps-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    }
    std::filesystem::create_directories(dataDir_);
    Log::StartCapture();
    Log::SetQuiet(std::getenv("DINO_TEST_LOG") == nullptr);
    // Set here and not in Boot, so a Restart goes on from the time the test has reached instead of
    // jumping back to the start.
    WallClock::Set(options_.start);
    Boot();
}

GameHarness::~GameHarness() {
    // The game is torn down first, while the frozen clock and the log capture still hold for
    // whatever it does on its way out.
    app_.reset();
    WallClock::UseSystemClock();
    Log::StopCapture();
    Log::SetQuiet(false);
    std::error_code ec;
    // options_.dataDir tells whose folder it is, as dataDir_ is filled in either case. The error
    // code keeps a failed removal from throwing out of the destructor.
    if (options_.dataDir.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void GameHarness::Boot() {
    SingletonRegistry::ResetAll();
    if (options_.beforeBoot) {
        options_.beforeBoot(dataDir_);
        // The hook may have created singletons, as WriteSavedGame does with PlayerDataSystem. They
        // are dropped so that the game reads the folder itself.
        SingletonRegistry::ResetAll();
    }
    // Has to follow the hook, because the one BootWith makes ends by resetting the current store
    // and would discard this one.
    if (options_.store) PreferenceStore::SetCurrent(options_.store(dataDir_));
    // Seeded after the hook, so random numbers drawn there cannot shift the game's sequence.
    Random::InitState(options_.seed);
    GameOptions game;
    game.dataDir = dataDir_;
    game.assetsRoot = options_.assetsRoot.empty() ? std::filesystem::path(DINO_SOURCE_ASSETS)
                                                  : options_.assetsRoot;
    game.assetsProblem = options_.assetsProblem;
    game.seed = options_.seed;
    game.language = options_.language;
    std::unique_ptr<IRenderer> renderer;
    if (options_.software) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        renderer = sdl::SoftwareRenderer::Create(static_cast<int>(options_.screen.x),
                                                 static_cast<int>(options_.screen.y));
    }
    // Also the fallback when the software renderer could not be created.
    if (!renderer) renderer = std::make_unique<NullRenderer>(options_.screen);
    renderer_ = renderer.get();
    std::unique_ptr<ScriptedPlatform> os =
        options_.platform ? options_.platform() : std::make_unique<ScriptedPlatform>();
    input_ = os.get();
    app_ = std::make_unique<GameApp>(game, std::move(renderer), std::move(os));
    InstallAds();
    // A restart the game asks for (an imported save) gets the same test services.
    app_->beforeRestart = [this] {
        if (options_.store) PreferenceStore::SetCurrent(options_.store(dataDir_));
        Random::InitState(options_.seed);
    };
    app_->afterRestart = [this] { InstallAds(); };
}

void GameHarness::InstallAds() {
    // Cleared first, so that ads() gives null with desktopAds. Otherwise each boot or restart
    // makes a new network, and a pointer a test took from ads() earlier must be fetched again.
    ads_ = nullptr;
    if (options_.desktopAds) return;
    auto network = std::make_unique<ScriptedAdNetwork>();
    ads_ = network.get();
    AdsSystem::Instance().SetNetwork(std::move(network));
}

void GameHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) app_->Frame(1.0f / 60.0f);
}

void GameHarness::FramesTaking(int n, double realSeconds) {
    for (int i = 0; i < n; ++i) app_->Frame(Engine::CappedDelta(realSeconds), realSeconds);
}

void GameHarness::Seconds(double seconds) {
    // Rounded to the nearest frame: 0.51 seconds is 30.6 frames and runs 31.
    Frames(static_cast<int>(std::lround(seconds * 60.0)));
}

// The condition is checked before each frame and once more after the last, so one that already
// holds costs no frame and one met by the final frame still counts.
bool GameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Frames(1);
    }
    return condition();
}

bool GameHarness::BootToGame(int maxFrames) {
    return RunUntil(
        [] {
            return World::Get().activeScene() == 1 && GameSystem::HasInstance() &&
                   GameSystem::Instance().startupStep() >= 6;
        },
        maxFrames);
}

void GameHarness::TapScreen(Vec2 s) {
    // Press and release get a frame each, so the game meets them as two separate steps.
    input_->Push({InputEvent::Type::PointerDown, s});
    Frames(1);
    input_->Push({InputEvent::Type::PointerUp, s});
    Frames(1);
}

void GameHarness::DragScreen(Vec2 from, Vec2 to, int steps) {
    input_->Push({InputEvent::Type::PointerDown, from});
    Frames(1);
    // At least one step, which also keeps the division below from dividing by zero. With 4 steps t
    // runs 0.25, 0.5, 0.75, 1, so the last move lands exactly on the target before the release.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input_->Push({InputEvent::Type::PointerMove, from + (to - from) * t});
        Frames(1);
    }
    input_->Push({InputEvent::Type::PointerUp, to});
    Frames(1);
}

Vec2 GameHarness::WorldToScreen(Vec3 world) const {
    Camera* cam = Camera::main();
    return cam ? cam->WorldToScreenPoint(world) : world.XY();
}

void GameHarness::Tap(Vec3 world) {
    TapScreen(WorldToScreen(world));
}

void GameHarness::Drag(Vec3 from, Vec3 to, int steps) {
    DragScreen(WorldToScreen(from), WorldToScreen(to), steps);
}

void GameHarness::Press(const GameObject& ui) {
    // The layout is rebuilt before the rectangle is read, so the tap goes where the element is now
    // and not where the last frame had it.
    engine().ui().Build(renderer_->OutputSize());
    TapScreen(engine().ui().ScreenRect(ui).Center());
}

void GameHarness::Key(platform::Key key) {
    input_->Push({InputEvent::Type::KeyDown, {}, key});
    Frames(1);
    input_->Push({InputEvent::Type::KeyUp, {}, key});
    Frames(1);
}

void GameHarness::Pause() {
    input_->Push(AppEvent::Pause);
    Frames(1);
}

void GameHarness::Resume() {
    input_->Push(AppEvent::Resume);
    Frames(1);
}

void GameHarness::Focus(bool focused) {
    input_->Push(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
    Frames(1);
}

void GameHarness::Quit() {
    input_->Push(AppEvent::Quit);
    Frames(1);
}

void GameHarness::Restart() {
    // The old game must be gone before Boot resets the singletons and opens the same folder again.
    app_.reset();
    Boot();
}

void GameHarness::Close() {
    // A second Close does nothing. After the first, input_ and renderer_ point at freed objects,
    // so only Restart makes the harness playable again.
    if (!app_) return;
    app_->engine().Quit();
    app_.reset();
}

bool GameHarness::Screenshot(const std::string& path) {
    Frames(1);
    return renderer_->SaveScreenshot(path);
}

GameObject* GameHarness::Find(std::string_view name) {
    return World::Get().Find(name);
}

}  // namespace dino::test
