// The store's writer thread over a disk that is slow or refuses: whole batches in
// order with the later state winning, one commit at a time, waits that end when the
// write landed or failed, and refused changes kept and tried again.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/WriteBehind.h"

namespace dino::platform {
namespace {

using namespace std::chrono_literals;

// A disk that holds each commit until let through, refuses while told to, and
// records what it was given.
class Disk {
public:
    bool Commit(const WriteBehind::Changes& changes) {
        if (++inside_ > 1) overlapped_ = true;
        std::unique_lock lock(mutex_);
        ++arrived_;
        arrivedChanged_.notify_all();
        open_.wait(lock, [&] { return !holding_; });
        const bool taken = !refusing_;
        if (taken) {
            for (const auto& [key, value] : changes) state_[key] = value;
            commits_.push_back(changes);
            arrivedChanged_.notify_all();
        }
        --inside_;
        return taken;
    }
    void Hold() {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            holding_ = false;
        }
        open_.notify_all();
    }
    void Refuse(bool refusing) {
        std::lock_guard lock(mutex_);
        refusing_ = refusing;
    }
    // Waits until n commits have begun.
    void AwaitArrivals(int n) {
        std::unique_lock lock(mutex_);
        arrivedChanged_.wait(lock, [&] { return arrived_ >= n; });
    }
    // Waits until n commits were taken.
    void AwaitCommits(size_t n) {
        std::unique_lock lock(mutex_);
        arrivedChanged_.wait(lock, [&] { return commits_.size() >= n; });
    }
    int Arrived() {
        std::lock_guard lock(mutex_);
        return arrived_;
    }
    std::vector<WriteBehind::Changes> Commits() {
        std::lock_guard lock(mutex_);
        return commits_;
    }
    WriteBehind::Changes State() {
        std::lock_guard lock(mutex_);
        return state_;
    }
    bool Overlapped() const { return overlapped_; }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    std::condition_variable arrivedChanged_;
    bool holding_ = false;
    bool refusing_ = false;
    int arrived_ = 0;
    std::atomic<int> inside_{0};
    std::atomic<bool> overlapped_{false};
    std::vector<WriteBehind::Changes> commits_;
    WriteBehind::Changes state_;
};

WriteBehind::Change Text(const char* text) {
    return std::string(text);
}

TEST(WriteBehindTest, BatchesQueuedDuringASlowCommitLandTogetherWithTheLaterStateWinning) {
    Disk disk;
    WriteBehind writer([&](const WriteBehind::Changes& c) { return disk.Commit(c); });
    disk.Hold();
    const std::array first{PreferenceWrite::String("GameSave1", "one"),
                           PreferenceWrite::String("GameSave2", "one"),
                           PreferenceWrite::Int("IsLoadBackupData", 1)};
    writer.Queue(first);
    disk.AwaitArrivals(1);
    // The frame goes on while the disk is busy: two more saves, the last one wins.
    const std::array second{PreferenceWrite::String("GameSave1", "two"),
                            PreferenceWrite::String("GameSave2", "two"),
                            PreferenceWrite::Int("IsLoadBackupData", 0)};
    const std::array third{PreferenceWrite::String("GameSave1", "three"),
                           PreferenceWrite::String("GameSave2", "three"),
                           PreferenceWrite::Int("IsLoadBackupData", 1),
                           PreferenceWrite::Delete("GameSaveBeforeImport")};
    writer.Queue(second);
    writer.Queue(third);
    disk.Release();
    EXPECT_TRUE(writer.Flush());

    const std::vector<WriteBehind::Changes> commits = disk.Commits();
    ASSERT_EQ(commits.size(), 2u);
    EXPECT_EQ(commits[0].at("GameSave1"), Text("one"));
    const WriteBehind::Changes expected{{"GameSave1", Text("three")},
                                        {"GameSave2", Text("three")},
                                        {"IsLoadBackupData", 1},
                                        {"GameSaveBeforeImport", std::monostate{}}};
    EXPECT_EQ(commits[1], expected);
    EXPECT_FALSE(disk.Overlapped());
    EXPECT_FALSE(writer.Failing());
}

TEST(WriteBehindTest, ARefusedCommitIsToldKeptUnderNewerChangesAndTriedAgain) {
    Disk disk;
    WriteBehind writer([&](const WriteBehind::Changes& c) { return disk.Commit(c); }, 5ms);
    disk.Refuse(true);
    const std::array save{PreferenceWrite::String("GameSave1", "full disk"),
                          PreferenceWrite::Int("IsLoadBackupData", 1)};
    writer.Queue(save);
    EXPECT_FALSE(writer.Flush());
    EXPECT_TRUE(writer.Failing());
    EXPECT_TRUE(disk.State().empty());

    // A newer save replaces the refused text; the flag it did not touch is still owed.
    const std::array newer{PreferenceWrite::String("GameSave1", "newer")};
    writer.Queue(newer);
    EXPECT_FALSE(writer.Flush());
    disk.Refuse(false);
    // No more saves come: the delay alone brings the next try.
    disk.AwaitCommits(1);
    const WriteBehind::Changes expected{{"GameSave1", Text("newer")}, {"IsLoadBackupData", 1}};
    EXPECT_EQ(disk.State(), expected);
    EXPECT_TRUE(writer.Flush());
    EXPECT_FALSE(writer.Failing());
}

TEST(WriteBehindTest, StoppingWritesWhatIsQueuedAndTheNextBatchStartsAgain) {
    Disk disk;
    {
        WriteBehind writer([&](const WriteBehind::Changes& c) { return disk.Commit(c); });
        disk.Hold();
        const std::array save{PreferenceWrite::String("GameSave1", "before quit")};
        writer.Queue(save);
        disk.AwaitArrivals(1);
        const std::array last{PreferenceWrite::String("GameSave1", "at quit")};
        writer.Queue(last);
        std::thread release([&] { disk.Release(); });
        EXPECT_TRUE(writer.Stop());
        release.join();
        EXPECT_EQ(disk.State().at("GameSave1"), Text("at quit"));

        const std::array again{PreferenceWrite::String("GameSave1", "after")};
        writer.Queue(again);
    }  // the destructor waits too
    EXPECT_EQ(disk.State().at("GameSave1"), Text("after"));

    // A disk that still refuses at the quit: one more try, and the loss is told.
    Disk refusing;
    refusing.Refuse(true);
    WriteBehind writer([&](const WriteBehind::Changes& c) { return refusing.Commit(c); }, 1h);
    const std::array save{PreferenceWrite::String("GameSave1", "lost")};
    writer.Queue(save);
    EXPECT_FALSE(writer.Flush());
    EXPECT_FALSE(writer.Stop());
    EXPECT_EQ(refusing.Arrived(), 2);
}

}  // namespace
}  // namespace dino::platform
