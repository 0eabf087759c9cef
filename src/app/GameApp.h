#pragma once
// The game as a program: the engine with its two scenes, started with the
// options of the command line. main() and the test harness both run this.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Engine.h"

namespace dino {

struct GameOptions {
    std::filesystem::path dataDir;  // empty: the desktop's user data folder
    std::filesystem::path
        assetsRoot;  // empty: the source tree's, unless assetsProblem says why there is none
    std::string assetsProblem;  // no usable data folder: the start-up shows the broken-files screen
    std::optional<uint64_t> seed;
    std::optional<std::string> language;  // EN, ZH_TW, ZH_CH, JP
    // Real time each frame gives the loading steps. A headless run takes them all at
    // once, so that its frames repeat exactly whatever the machine's speed.
    double loadingStepSeconds = 0.012;
    bool fileSaves = false;
    bool debugCheats = false;
};

class GameApp {
public:
    GameApp(const GameOptions& options, std::unique_ptr<platform::IRenderer> renderer,
            std::unique_ptr<platform::IPlatform> platform);
    ~GameApp();

    platform::Engine& engine() { return *engine_; }
    // A frame; a restart the game asked for in it (an imported save) follows at once.
    // delta: the frame's time; realSeconds: the platform's clock since the last frame.
    void Frame(float delta, double realSeconds);
    void Frame(float delta) { Frame(delta, delta); }
    bool quitRequested() const { return engine_->quitRequested(); }
    // The game scene has finished its start-up: the loading screen is gone and the
    // player can play.
    bool interactive() const;

    // A fresh game on the same devices and data folder, as after closing the app and
    // opening it again: every object and singleton goes, the loading scene starts.
    void Restart();
    // Run around a restart's new engine by an owner that installs services of its own
    // (the test harness): before it is built and after.
    std::function<void()> beforeRestart, afterRestart;

private:
    void Build(std::unique_ptr<platform::IRenderer> renderer,
               std::unique_ptr<platform::IPlatform> platform);

    GameOptions options_;
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace dino
