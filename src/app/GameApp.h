#pragma once
// The game as a program: the engine with its two scenes, started with the
// options of the command line. main() and the test harness both run this.
#include <filesystem>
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
    bool fileSaves = false;
    bool debugCheats = false;
};

class GameApp {
public:
    GameApp(const GameOptions& options, std::unique_ptr<platform::IRenderer> renderer,
            std::unique_ptr<platform::IPlatform> platform);
    ~GameApp();

    platform::Engine& engine() { return *engine_; }
    void Frame(float delta) { engine_->Frame(delta); }
    bool quitRequested() const { return engine_->quitRequested(); }

private:
    std::unique_ptr<platform::Engine> engine_;
};

}  // namespace dino
