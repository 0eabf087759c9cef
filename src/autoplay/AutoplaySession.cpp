/*
 * Drives whole games frame by frame with a bot at the controls and reports how they went. Run
 * repeats Play until finished() holds; Play boots the game when there is none, restarts it when
 * due and otherwise calls Frame, which runs the bot, the game, the clock and the checks in that
 * order. Frame count, checks, report rows and action totals belong to the session and carry on
 * over restarts, while the app, its input and the bot are made anew by Boot and dropped by Stop. A
 * failed boot and a closed window both end the run through windowClosed_.
 */
#include "autoplay/AutoplaySession.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

#include "actions/GameActions.h"
#include "app/GameApp.h"
#include "app/GameSystem.h"
#include "autoplay/Bot.h"
#include "autoplay/BotInput.h"
#include "autoplay/PlayRecorder.h"
#include "core/Singleton.h"
#include "economy/ValueSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"

namespace dino::autoplay {

namespace {

// Linux gives ru_maxrss in kilobytes; 0 means the call failed.
int64_t PeakMemoryKb() {
    rusage usage{};
    return getrusage(RUSAGE_SELF, &usage) == 0 ? static_cast<int64_t>(usage.ru_maxrss) : 0;
}

}  // namespace

// report_ is declared after options_, so it reads the progress stream from the member once the
// argument has been moved there.
AutoplaySession::AutoplaySession(AutoplayOptions options, AutoplayFrontEnd frontEnd)
    : options_(std::move(options)), frontEnd_(std::move(frontEnd)), report_(options_.progress) {
    // Seed and process id in the name keep runs side by side out of each other's saved games.
    if (options_.dataDir.empty())
        options_.dataDir = std::filesystem::temp_directory_path() /
                           fmt::format("dinolaps-autoplay-{}-{}", options_.seed, ::getpid());
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (!options_.realtime) platform::WallClock::Set(options_.start);
    // Counted in frames: 0.5 minutes gives 1800. Left at 0, no restart ever falls due.
    if (options_.restartEveryMinutes > 0)
        nextRestart_ = static_cast<int64_t>(options_.restartEveryMinutes * FramesPerMinute);
    if (!options_.tracePath.empty()) {
        trace_ = ::open(options_.tracePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (trace_ < 0)
            platform::Log::Error("Autoplay: no trace in {}", options_.tracePath.string());
    }
}

AutoplaySession::~AutoplaySession() {
    // The game goes down first, while the clock it ran on is still in place.
    Stop();
    if (trace_ >= 0) ::close(trace_);
    if (!options_.realtime) platform::WallClock::UseSystemClock();
}

// Starts a fresh game on the data folder and runs it until the start-up is through. The singletons
// are reset first, so that state comes back from the saved files and not from the previous boot's
// memory. False when no renderer could be made, the start-up took too long or the run ended
// meanwhile.
bool AutoplaySession::Boot() {
    SingletonRegistry::ResetAll();
    // Each boot plays on from its own seed, as a new session of the app would.
    const uint64_t seed = options_.seed + static_cast<uint64_t>(boots_++);
    // With seed 5 the first boot uses 5 and the one after a restart 6.
    platform::Random::InitState(seed);
    GameOptions game;
    game.dataDir = options_.dataDir;
    game.assetsRoot = options_.assetsRoot;
    game.seed = seed;
    std::unique_ptr<platform::IRenderer> renderer =
        frontEnd_.renderer ? frontEnd_.renderer() : nullptr;
    // No factory means a headless run; a factory that returns null is a failure.
    if (!renderer && frontEnd_.renderer) {
        checks_.Fail("start-up", "no window could be opened (is there a display?)");
        return false;
    }
    if (!renderer) renderer = std::make_unique<platform::NullRenderer>();
    std::unique_ptr<platform::IPlatform> os = frontEnd_.platform ? frontEnd_.platform() : nullptr;
    if (!os) os = std::make_unique<platform::ScriptedPlatform>();
    auto input = std::make_unique<BotInput>(std::move(os));
    // Ownership moves to the app two statements on, so this pointer is good only as long as app_
    // and Stop clears both.
    input_ = input.get();
    app_ = std::make_unique<GameApp>(game, std::move(renderer), std::move(input));
    if (!options_.realtime) app_->engine().SetDrawing(false);
    if (frontEnd_.prepare) frontEnd_.prepare(*app_);
    bot_ = std::make_unique<Bot>(app_->engine(), *input_, options_.watchAds);
    // At most 1200 frames, 20 seconds of game time; they count in frames_ and so towards the asked
    // hours.
    for (int i = 0; i < BootFrames && !finished(); ++i) {
        if (GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 6) break;
        Frame();
    }
    const bool up = GameSystem::HasInstance() && GameSystem::Instance().startupStep() >= 6;
    if (up && options_.record) {
        // The recorder is made at the first successful boot and kept; later boots only attach it
        // again, because the reset replaced the GameActions it listened to.
        if (!recorder_) {
            recorder_ = std::make_unique<PlayRecorder>(*options_.record, frames_);
            options_.record->startFrame = frames_;
        }
        recorder_->Attach(GameActions::Instance().events());
    }
    if (!up && !finished()) checks_.Fail("start-up", "the game did not finish its start-up");
    return up;
}

// Adds the bot's counts to the session's totals before the bot is lost, then takes things down in
// reverse: the bot refers to the input and the engine, so it goes before the app. A second call
// finds no bot and adds nothing, so calling it again does no harm.
void AutoplaySession::Stop() {
    if (bot_)
        for (size_t i = 0; i < actions_.size(); ++i)
            actions_[i] += bot_->brain().count(static_cast<BotAction>(i));
    bot_.reset();
    if (recorder_) recorder_->Detach();
    app_.reset();
    input_ = nullptr;
}

// One hour is reached after 216000 frames.
bool AutoplaySession::finished() const {
    return windowClosed_ || gameSeconds() >= options_.hours * 3600.0;
}

void AutoplaySession::Frame() {
    const double started = options_.realtime ? app_->engine().platform().MonotonicSeconds() : 0;
    // A slow frame of a realtime run counts whole in real time: the autosave's clock.
    const double real = options_.realtime && lastFrameAt_ > 0 ? started - lastFrameAt_ : FrameTime;
    lastFrameAt_ = started;
    bot_->BeforeFrame();
    app_->Frame(FrameTime, real);
    // From the end of the start-up on: before it the game holds no money yet.
    if (trace_ >= 0 && GameSystem::HasInstance() &&
        GameSystem::Instance().startupStep() >= GameSystem::StartupSteps)
        Trace();
    // The simulated clock moves by exactly one frame, however long the frame took to compute.
    if (!options_.realtime) platform::WallClock::Advance(FrameTime);
    ++frames_;
    checks_.EveryFrame();
    // The count has already gone up, so the first row comes after frame 3600 as minute 1.
    if (frames_ % FramesPerMinute == 0) EveryMinute();
    if (app_->quitRequested()) windowClosed_ = true;
    if (options_.realtime) {
        platform::IPlatform& os = app_->engine().platform();
        // Sleeps for what is left of the frame: after 5 ms of work, about 11.7 ms.
        os.SleepSeconds(FrameTime - (os.MonotonicSeconds() - started));
    }
}

void AutoplaySession::Trace() {
    const std::string line = fmt::format("{:.4f} {}\n", platform::Time::realtimeSinceStartup(),
                                         ValueSystem::Instance().Money().ToString());
    // One unbuffered write per line; a short write counts as a failure too.
    if (::write(trace_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        platform::Log::Error("Autoplay: the trace could not be written; it stops");
        ::close(trace_);
        // A negative descriptor turns tracing off in Frame and keeps the destructor from closing
        // it twice.
        trace_ = -1;
    }
}

void AutoplaySession::EveryMinute() {
    checks_.EveryMinute();
    if (recorder_) recorder_->Checkpoint();
    MinuteRow row;
    // No row is added while the game is still starting up.
    if (AutoplayReport::Read(static_cast<int>(frames_ / FramesPerMinute), row))
        report_.AddMinute(row);
}

void AutoplaySession::Play(int64_t frames) {
    if (!app_ && !Boot()) {
        // Makes finished() true, without which the loop in Run would try to boot for ever.
        windowClosed_ = true;
        return;
    }
    for (int64_t i = 0; i < frames && !finished(); ++i) {
        // A due restart waits until the current gesture is over, so that the finger is not cut off
        // halfway.
        if (nextRestart_ > 0 && frames_ >= nextRestart_ && !bot_->Busy()) {
            // Counted from the planned frame, not the actual one, so delays do not add up: every
            // 10 minutes means 36000, 72000 and so on.
            nextRestart_ += static_cast<int64_t>(options_.restartEveryMinutes * FramesPerMinute);
            if (!Restart()) {
                windowClosed_ = true;
                return;
            }
        }
        Frame();
    }
}

// Needs a running game, since it uses input_ and app_ directly. This last frame bypasses Frame, so
// the bot does not act and frames_ stays as it is.
PlayerData AutoplaySession::Quit() {
    input_->Push(platform::AppEvent::Quit);
    // A frame of no time: the game saves as it quits and nothing moves after the save.
    app_->Frame(0.0f);
    // A copy, because Restart compares the new board with it after this game is gone.
    PlayerData saved = PlayerDataSystem::Instance().Data();
    checks_.SavedGameEquals(saved);
    Stop();
    return saved;
}

bool AutoplaySession::Restart() {
    const PlayerData saved = Quit();
    ++restarts_;
    if (!Boot()) return false;
    checks_.BoardMatches(saved);
    return true;
}

nlohmann::json AutoplaySession::Summary(double wallSeconds) const {
    nlohmann::json actions = nlohmann::json::object();
    for (size_t i = 1; i < actions_.size(); ++i) {
        // Totals of earlier boots plus those of the bot still playing; after Stop the totals
        // already hold everything.
        int64_t n = actions_[i];
        if (bot_) n += bot_->brain().count(static_cast<BotAction>(i));
        actions[BotActionName(static_cast<BotAction>(i))] = n;
    }
    const PoolFigures& peak = checks_.peak();
    nlohmann::json final = nlohmann::json::object();
    if (!report_.rows().empty()) {
        const MinuteRow& last = report_.rows().back();
        final = {{"level", last.level},
                 {"highestDinosaur", last.highest},
                 {"highestLevel", last.highestLevel},
                 {"money", last.money},
                 {"moneyPerSecond", last.moneyPer}};
    }
    const double gameTime = gameSeconds();
    return {{"seed", options_.seed},
            {"hours", options_.hours},
            {"frames", frames_},
            {"gameSeconds", gameTime},
            {"wallSeconds", wallSeconds},
            {"framesPerSecond", wallSeconds > 0 ? static_cast<double>(frames_) / wallSeconds : 0.0},
            {"speedUp", wallSeconds > 0 ? gameTime / wallSeconds : 0.0},
            {"restarts", restarts_},
            {"dataDir", options_.dataDir.string()},
            {"final", final},
            {"actions", actions},
            {"invariants",
             {{"checks", checks_.checks()},
              {"failures", checks_.failures()},
              {"messages", checks_.messages()}}},
            {"peakPools",
             {{"worldObjects", peak.worldObjects},
              {"dinosaurs", peak.dinosaurs},
              {"boxes", peak.boxes},
              {"runners", peak.runners},
              {"routines", peak.routines},
              {"tweens", peak.tweens}}},
            {"peakMemoryKb", PeakMemoryKb()}};
}

int AutoplaySession::Run() {
    const auto started = std::chrono::steady_clock::now();  // measures the run only
    if (options_.progress)
        std::fprintf(options_.progress, "autoplay: %.2f game-hours, seed %llu, data in %s\n",
                     options_.hours, static_cast<unsigned long long>(options_.seed),
                     options_.dataDir.c_str());
    while (!finished()) Play(FramesPerMinute);
    // Taken before the closing save, which therefore does not count in the speed.
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const nlohmann::json summary = Summary(wall);
    // The game ends as a player closes it, so the data folder holds the board as it was.
    if (app_ && !windowClosed_) Quit();
    // Covers a run whose window was closed, where the app may still be there; after Quit it has
    // nothing left to do.
    Stop();
    if (!options_.reportPath.empty())
        AutoplayReport::Write(options_.reportPath, report_.Document(summary));
    if (options_.progress)
        std::fprintf(
            options_.progress,
            "autoplay: %.1f game-minutes in %.2f s (%.0f frames per second, %.0fx real time), "
            "%d restarts, %lld checks, %lld broken\n",
            gameSeconds() / 60.0, wall, summary["framesPerSecond"].get<double>(),
            summary["speedUp"].get<double>(), restarts_, static_cast<long long>(checks_.checks()),
            static_cast<long long>(checks_.failures()));
    // Read after the final Quit, so a failed check of the last save also makes the exit code 1.
    return checks_.failures() == 0 ? 0 : 1;
}

}  // namespace dino::autoplay
