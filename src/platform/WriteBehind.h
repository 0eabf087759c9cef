#pragma once
// Hands a store's writes to a thread of their own, so that the frame that saves never
// waits for the disk. The changes queued since the last commit are merged by key (a
// later value replaces an earlier one), and the thread commits all of them at once:
// whole batches only, in order, the later state winning. A commit that fails keeps its
// changes queued under any newer ones and is tried again after RetryDelay, or at once
// when more changes come or someone waits for them.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <variant>

#include "platform/PreferenceStore.h"

namespace dino::platform {

class WriteBehind {
public:
    // A value to write, or std::monostate for a key to delete.
    using Change = std::variant<std::monostate, int, std::string>;
    using Changes = std::map<std::string, Change, std::less<>>;
    // Writes every change in one transaction (all or nothing); false when refused.
    // Runs on the writer's thread, never on two at once.
    using Commit = std::function<bool(const Changes&)>;

    static constexpr std::chrono::milliseconds RetryDelay{2000};

    explicit WriteBehind(Commit commit, std::chrono::milliseconds retryDelay = RetryDelay);
    // Stop().
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    // Takes a batch; the thread starts with the first one.
    void Queue(std::span<const PreferenceWrite> changes);
    // Waits until every change taken before the call is committed (true), or an attempt
    // begun after the call failed (false: the changes stay queued).
    bool Flush();
    // Commits what is queued (with one more try when the last one failed) and ends the
    // thread; the next Queue starts it again. False when changes were left unwritten.
    bool Stop();
    // The last commit failed, and its changes are still waiting.
    bool Failing() const;

private:
    void Run();
    bool Idle() const { return queued_.empty() && !writing_; }

    Commit commit_;
    std::chrono::milliseconds retryDelay_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    Changes queued_;
    bool writing_ = false;
    // Read by every frame (the could-not-save notice) without taking the lock.
    std::atomic<bool> failing_{false};
    bool hurry_ = false;  // try now, even within the retry delay
    bool stop_ = false;
    // Attempts begun and ended; an attempt numbered above a waiter's mark began after it.
    uint64_t begun_ = 0;
    uint64_t ended_ = 0;
    std::thread thread_;
};

}  // namespace dino::platform
