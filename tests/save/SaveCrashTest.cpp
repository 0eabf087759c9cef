// Child processes are killed with SIGKILL at random moments. One saves in a loop: every
// restart must load one of its last two saves, never a new game, never an error. The
// other plays the game with runners earning lap money: every restart must keep all the
// money but that of the last ten seconds of play.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

#include "economy/ValueSystem.h"
#include "platform/Time.h"
#include "save/AutoSave.h"
#include "save/LateGameTree.h"
#include "save/SLMaster.h"
#include "save/SaveTestSupport.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

enum class Strategy { Root, File };

class SaveCrashTest : public testing_save::SaveTest, public testing::WithParamInterface<Strategy> {
protected:
    static constexpr int Kills = 200;

    // Announces each save before it starts, then saves, until killed.
    [[noreturn]] void SaveForever(int firstVariant, int announce) {
        OpenStore();
        std::unique_ptr<SLMaster> master = SLMaster::GetSLMaster();
        for (int variant = firstVariant;; ++variant) {
            const PlayerData data = testing_save::LateGameTree(variant);
            const int32_t number = variant;
            if (write(announce, &number, sizeof number) != sizeof number) _exit(2);
            // Each save waits for its commit, so that a kill lands inside the disk's part.
            if (!master->Save(data) || !platform::PreferenceStore::Current()->Flush()) _exit(3);
        }
    }
};

TEST_P(SaveCrashTest, EveryRestartLoadsOneOfTheLastTwoSaves) {
    SLMaster::SetUseFileSaves(GetParam() == Strategy::File);
    std::mt19937 random(20260314);
    // A kill comes during the n-th save of a child (n from 1 to 4), at a random moment
    // within one save's length as the child last measured it. Counting in saves rather
    // than in microseconds keeps the spread of kills the same on a busy machine.
    std::uniform_int_distribution<int> savesBeforeKill(1, 4);
    std::uniform_real_distribution<double> withinSave(0.0, 1.2);
    std::chrono::steady_clock::duration saveLength = std::chrono::milliseconds(2);
    int loaded = 0;  // the variant that the last restart loaded; 0 is the new game
    int landedMidLoop = 0;
    for (int round = 0; round < Kills; ++round) {
        // The parent holds no database connection across the fork.
        platform::PreferenceStore::ResetCurrent();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(loaded + 1, fds[1]);
        }
        close(fds[1]);
        int32_t number = 0;
        bool saving = read(fds[0], &number, sizeof number) == sizeof number;
        auto started = std::chrono::steady_clock::now();
        for (int n = savesBeforeKill(random); saving && n > 1; --n) {
            saving = read(fds[0], &number, sizeof number) == sizeof number;
            const auto now = std::chrono::steady_clock::now();
            saveLength = now - started;
            started = now;
        }
        std::this_thread::sleep_for(saveLength * withinSave(random));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(saving) << "the child never started saving";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

        int lastStarted = number;
        while (read(fds[0], &number, sizeof number) == sizeof number) lastStarted = number;
        close(fds[0]);
        if (lastStarted > loaded + 1) ++landedMidLoop;

        OpenStore();
        const LoadResult result = SLMaster::GetSLMaster()->Load();
        const int variant = result.Data.SceneDatas.empty() ? 0 : result.Data.SceneDatas.at(1).Exp;
        SCOPED_TRACE(testing::Message() << "kill " << round << ", last started " << lastStarted);
        if (variant == 0) {
            ASSERT_EQ(result.Outcome, LoadOutcome::NewGame);
            ASSERT_EQ(loaded, 0) << "a new game after a completed save";
        } else {
            ASSERT_EQ(result.Outcome, LoadOutcome::Loaded);
            ASSERT_EQ(result.Data, testing_save::LateGameTree(variant));
        }
        ASSERT_TRUE(variant == lastStarted || variant == lastStarted - 1) << "loaded " << variant;
        loaded = variant;
    }
    // Most kills must land after some saves completed, not all in the first one.
    EXPECT_GT(landedMidLoop, Kills / 4);
    EXPECT_GT(loaded, Kills);
}

INSTANTIATE_TEST_SUITE_P(Strategies, SaveCrashTest, testing::Values(Strategy::Root, Strategy::File),
                         [](const testing::TestParamInfo<Strategy>& info) {
                             return info.param == Strategy::Root ? "Root" : "File";
                         });

// Kills a game in play. Eight games run at once, each on its own data folder, each
// paced to ten times real time so that two hundred kills fit in about a minute; each
// reports its engine time and money after every frame. A kill comes at a random
// moment of up to 25 s of play after the boot; the next game boots from what the
// killed one left, as a restart does.
class AutoSaveCrashTest : public ::testing::Test {
protected:
    static constexpr int Kills = 200;
    static constexpr int Parallel = 8;
    static constexpr double Pace = 10;  // game seconds per wall second
    static constexpr double LongestPlay = 25;
    static constexpr double FrameTime = 1.0 / 60.0;

    struct Moment {
        double time;
        BigNumber money;
    };
    struct Game {
        std::filesystem::path folder;
        pid_t pid = -1;
        int report = -1;
        std::string unread;
        std::vector<Moment> played;
        double killAfter = 0;
        uint64_t boots = 0;
    };

    void SetUp() override {
        platform::Log::SetQuiet(true);
        folder_ = testing_save::MakeTempFolder("autosave-crash");
        // The fixture is written at the harness's frozen clock, as the game would save it.
        platform::WallClock::Set(test::HarnessOptions{}.start);
        for (int i = 0; i < Parallel; ++i) {
            Game& game = games_[i];
            game.folder = folder_ / fmt::format("game{}", i);
            std::filesystem::create_directories(game.folder);
            test::WriteSavedGame(game.folder, test::RunnersOnAFullBoard());
        }
        platform::WallClock::UseSystemClock();
        SingletonRegistry::ResetAll();
        platform::PreferenceStore::ResetCurrent();
    }
    void TearDown() override {
        for (Game& game : games_)
            if (game.pid > 0) {
                ::kill(game.pid, SIGKILL);
                waitpid(game.pid, nullptr, 0);
            }
        SingletonRegistry::ResetAll();
        platform::PreferenceStore::ResetCurrent();
        platform::Log::SetQuiet(false);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // The game, booted from the folder, reports "time money" lines until it is killed.
    [[noreturn]] static void PlayUntilKilled(const Game& game, int out) {
        test::HarnessOptions options = test::WithoutBoosts();
        options.dataDir = game.folder;
        options.seed = game.boots + 1;
        test::GameHarness harness(options);
        if (!harness.BootToGame()) _exit(3);
        ValueSystem& values = ValueSystem::Instance();
        const auto frameWall = std::chrono::duration<double>(FrameTime / Pace);
        for (;;) {
            const auto started = std::chrono::steady_clock::now();
            harness.Frames(1);
            const std::string line = fmt::format("{} {}\n", platform::Time::realtimeSinceStartup(),
                                                 values.Money().ToString());
            if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
            std::this_thread::sleep_until(started + frameWall);
        }
    }

    void Launch(Game& game) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayUntilKilled(game, fds[1]);
        }
        close(fds[1]);
        game.pid = child;
        game.report = fds[0];
        game.unread.clear();
        game.played.clear();
        game.killAfter = std::uniform_real_distribution<double>(0, LongestPlay)(random_);
        ++game.boots;
    }

    // False at the end of the report (the game ended).
    bool Read(Game& game) {
        char buffer[8192];
        const ssize_t n = read(game.report, buffer, sizeof buffer);
        if (n <= 0) return false;
        game.unread.append(buffer, static_cast<size_t>(n));
        size_t end;
        while ((end = game.unread.find('\n')) != std::string::npos) {
            const std::string line = game.unread.substr(0, end);
            game.unread.erase(0, end + 1);
            const size_t space = line.find(' ');
            game.played.push_back(
                {std::stod(line.substr(0, space)), *BigNumber::Parse(line.substr(space + 1))});
        }
        return true;
    }

    // Kills the game, reads the rest of its report, and measures what its store kept:
    // the seconds from the oldest money it lost to the kill (0 when it lost none).
    double KillAndMeasure(Game& game) {
        // Anywhere within the frame that follows the one seen last.
        std::this_thread::sleep_for(std::chrono::duration<double>(
            std::uniform_real_distribution<double>(0, FrameTime / Pace)(random_)));
        ::kill(game.pid, SIGKILL);
        int status = 0;
        waitpid(game.pid, &status, 0);
        game.pid = -1;
        while (Read(game)) {
        }
        close(game.report);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself: " << status;

        platform::PreferenceStore::SetCurrent(std::make_unique<platform::SqlitePreferenceStore>(
            game.folder / platform::SqlitePreferenceStore::FileName));
        const LoadResult stored = SLMaster::GetSLMaster()->Load();
        platform::PreferenceStore::ResetCurrent();
        SingletonRegistry::ResetAll();
        EXPECT_EQ(stored.Outcome, LoadOutcome::Loaded);
        const BigNumber money = BigNumber::ParseOr(stored.Data.SceneDatas.at(1).Money.value_or(""),
                                                   BigNumber(), "stored money");
        const Moment& last = game.played.back();
        EXPECT_GE(money, game.played.front().money) << "less than the game booted with";
        const auto lost = std::find_if(game.played.begin(), game.played.end(),
                                       [&](const Moment& m) { return m.money > money; });
        // The kill came before the end of the frame after the last report; the oldest
        // lost money was paid in its frame.
        return lost == game.played.end() ? 0.0 : last.time + FrameTime - lost->time;
    }

    std::filesystem::path folder_;
    Game games_[Parallel];
    std::mt19937 random_{20261224};
};

TEST_F(AutoSaveCrashTest, AGameKilledInPlayLosesAtMostTenSecondsOfLapMoney) {
    std::vector<double> lostSeconds, playedSeconds;
    int launched = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
    while (static_cast<int>(lostSeconds.size()) < Kills) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the games are too slow";
        std::vector<pollfd> reports;
        std::vector<Game*> running;
        for (Game& game : games_) {
            if (game.pid < 0 && launched < Kills) {
                // No store connection of the parent may cross the fork.
                platform::PreferenceStore::ResetCurrent();
                Launch(game);
                ++launched;
            }
            if (game.pid < 0) continue;
            reports.push_back({game.report, POLLIN, 0});
            running.push_back(&game);
        }
        poll(reports.data(), reports.size(), 5);
        for (size_t i = 0; i < running.size(); ++i) {
            Game& game = *running[i];
            if (reports[i].revents != 0) {
                ASSERT_TRUE(Read(game)) << "a game ended before it was killed, in " << game.folder;
            }
            if (game.played.empty() ||
                game.played.back().time - game.played.front().time < game.killAfter)
                continue;
            const double played = game.played.back().time - game.played.front().time;
            const double lost = KillAndMeasure(game);
            SCOPED_TRACE(testing::Message()
                         << "kill " << lostSeconds.size() << " after " << played << " s");
            ASSERT_LE(lost, AutoSave::SaveInterval + FrameTime);
            lostSeconds.push_back(lost);
            playedSeconds.push_back(played);
        }
    }
    std::vector<double> sorted = lostSeconds;
    std::sort(sorted.begin(), sorted.end());
    const auto earning =
        std::count_if(sorted.begin(), sorted.end(), [](double s) { return s > 0; });
    const auto pastASave = std::count_if(playedSeconds.begin(), playedSeconds.end(),
                                         [](double s) { return s > AutoSave::SaveInterval; });
    std::printf(
        "autosave crash: %d kills (%lld after 10 s of play), %lld lost money; lost seconds of "
        "income: worst %.3f, median %.3f\n",
        Kills, static_cast<long long>(pastASave), static_cast<long long>(earning), sorted.back(),
        sorted[sorted.size() / 2]);
    RecordProperty("worstLostSeconds", fmt::format("{:.3f}", sorted.back()));
    // Kills fell on every part of the save interval, and laps were lost and kept.
    EXPECT_GT(pastASave, Kills / 3);
    EXPECT_GT(earning, Kills / 3);
    EXPECT_GT(sorted.back(), AutoSave::SaveInterval * 0.8);
}

}  // namespace
}  // namespace dino
