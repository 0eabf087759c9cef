#pragma once
// An autoplay run: boots the game with the bot's input in front of the platform,
// plays for the asked game time on fixed 1/60 s frames (as fast as the machine allows,
// or paced to real time in a window), prints a progress line every game-minute,
// checks the invariants, and, when asked, saves, quits and starts the game again on
// the same data folder at a fixed interval, checking that the saved game comes back.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "autoplay/AutoplayReport.h"
#include "autoplay/BotBrain.h"
#include "autoplay/InvariantChecks.h"
#include "platform/WallClock.h"
#include "simulation/PlayLog.h"

namespace dino {
class GameApp;
namespace platform {
class IPlatform;
class IRenderer;
}  // namespace platform
}  // namespace dino

namespace dino::autoplay {

class Bot;
class BotInput;
class PlayRecorder;

struct AutoplayOptions {
    double hours = 1;
    uint64_t seed = 1;
    std::filesystem::path dataDir;  // empty: a new folder under the temporary folder
    std::filesystem::path assetsRoot;
    std::filesystem::path reportPath;  // empty: no JSON report
    bool realtime = false;             // paced to the wall clock, the clock is the system's
    bool watchAds = true;
    double restartEveryMinutes = 0;  // 0: one boot for the whole run
    std::FILE* progress = stdout;
    // Empty: none. Every frame appends "real-seconds money" to it, written through at
    // once, so that a kill leaves the game's last state there (scripts/kill-test.sh).
    std::filesystem::path tracePath;
    platform::DateTime start = platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60);
    // When given: the moves of the run go into it, with a checkpoint every game-minute
    // (the simulation plays them again).
    simulation::PlayLog* record = nullptr;
};

// How the run gets its screen and its operating system: headless by default.
struct AutoplayFrontEnd {
    std::function<std::unique_ptr<platform::IRenderer>()> renderer;
    std::function<std::unique_ptr<platform::IPlatform>()> platform;
    std::function<void(GameApp&)> prepare;  // after creation, before the first frame
};

class AutoplaySession {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    static constexpr int64_t FramesPerMinute = 3600;
    static constexpr int BootFrames = 1200;

    explicit AutoplaySession(AutoplayOptions options, AutoplayFrontEnd frontEnd = {});
    ~AutoplaySession();

    // Plays to the end; the exit code: 0 when every check held, 1 otherwise.
    int Run();
    // Plays at most this many frames (tests step a run in pieces).
    void Play(int64_t frames);
    bool finished() const;
    bool Boot();
    // Saves and quits the way a player leaves, checks the stored game, starts again.
    bool Restart();
    // Quits the game as a player does (it saves) and checks the saved game.
    PlayerData Quit();

    GameApp* app() { return app_.get(); }
    Bot* bot() { return bot_.get(); }
    const InvariantChecks& checks() const { return checks_; }
    const AutoplayReport& report() const { return report_; }
    int64_t frames() const { return frames_; }
    double gameSeconds() const { return static_cast<double>(frames_) * FrameTime; }
    int restarts() const { return restarts_; }
    const std::filesystem::path& dataDir() const { return options_.dataDir; }
    nlohmann::json Summary(double wallSeconds) const;

private:
    void Frame();
    void EveryMinute();
    void Stop();
    void Trace();

    AutoplayOptions options_;
    AutoplayFrontEnd frontEnd_;
    std::unique_ptr<GameApp> app_;
    BotInput* input_ = nullptr;
    std::unique_ptr<Bot> bot_;
    std::unique_ptr<PlayRecorder> recorder_;
    InvariantChecks checks_;
    AutoplayReport report_;
    int64_t frames_ = 0;
    int64_t nextRestart_ = 0;
    int restarts_ = 0;
    int boots_ = 0;
    bool windowClosed_ = false;
    int trace_ = -1;
    // The platform's clock at the last frame (realtime runs).
    double lastFrameAt_ = 0;
    std::array<int64_t, static_cast<size_t>(BotAction::Count)> actions_{};
};

}  // namespace dino::autoplay
