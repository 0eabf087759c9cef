// A child process saves in a loop and is killed with SIGKILL at random moments. Every
// restart must load one of the child's last two saves: never a new game, never an error.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <vector>

#include "save/LateGameTree.h"
#include "save/SLMaster.h"
#include "save/SaveTestSupport.h"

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
            if (!master->Save(data)) _exit(3);
        }
    }
};

TEST_P(SaveCrashTest, EveryRestartLoadsOneOfTheLastTwoSaves) {
    SLMaster::SetUseFileSaves(GetParam() == Strategy::File);
    std::mt19937 random(20260314);
    std::uniform_int_distribution<int> delayMicros(0, 12000);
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
        // The delay counts from the first save, so a slow start-up on a busy machine does
        // not turn the kill into one of an idle child.
        int32_t number = 0;
        const bool saving = read(fds[0], &number, sizeof number) == sizeof number;
        usleep(static_cast<useconds_t>(delayMicros(random)));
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
            ASSERT_EQ(result.Outcome, eLoadOutcome::NewGame);
            ASSERT_EQ(loaded, 0) << "a new game after a completed save";
        } else {
            ASSERT_EQ(result.Outcome, eLoadOutcome::Loaded);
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

}  // namespace
}  // namespace dino
