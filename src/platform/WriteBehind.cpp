/*
 * Callers merge changes into queued_ under mutex_, and one thread, started on demand, takes the
 * whole map, commits it with the lock released and puts it back if refused. wake_ tells that
 * thread of new work or a stop, and settled_ tells Flush that an attempt has ended. While a batch
 * is out of queued_ but not yet settled, writing_ keeps Idle false.
 */
#include "platform/WriteBehind.h"

#include <pthread.h>
#include <sched.h>

#include <utility>

namespace dino::platform {

WriteBehind::WriteBehind(Commit commit, std::chrono::milliseconds retryDelay)
    : commit_(std::move(commit)), retryDelay_(retryDelay) {}

WriteBehind::~WriteBehind() {
    Stop();
}

void WriteBehind::Queue(std::span<const PreferenceWrite> changes) {
    std::lock_guard lock(mutex_);
    for (const PreferenceWrite& change : changes) {
        Change value;
        if (change.kind == PreferenceWrite::Kind::Int) value = change.intValue;
        if (change.kind == PreferenceWrite::Kind::String) value = std::string(change.text);
        if (auto it = queued_.find(change.key); it != queued_.end())
            it->second = std::move(value);
        else
            queued_.emplace(std::string(change.key), std::move(value));
    }
    hurry_ = true;
    if (!thread_.joinable()) thread_ = std::thread(&WriteBehind::Run, this);
    wake_.notify_one();
}

bool WriteBehind::Flush() {
    std::unique_lock lock(mutex_);
    if (Idle()) return true;
    if (!thread_.joinable()) thread_ = std::thread(&WriteBehind::Run, this);
    // If attempt 5 is running, the mark is 5: its failure brings ended_ only to 5, so the wait
    // goes on until attempt 6 fails or everything is written.
    const uint64_t mark = begun_;
    hurry_ = true;
    wake_.notify_one();
    settled_.wait(lock, [&] { return Idle() || (ended_ > mark && failing_); });
    return Idle();
}

bool WriteBehind::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) return queued_.empty();
        stop_ = hurry_ = true;
    }
    wake_.notify_one();
    // Joined without the lock, which Run needs to finish its last commit.
    thread_.join();
    std::lock_guard lock(mutex_);
    stop_ = hurry_ = false;
    return queued_.empty();
}

bool WriteBehind::Failing() const {
    return failing_.load();
}

void WriteBehind::Run() {
#ifdef SCHED_BATCH
    // Woken by a save, the writer must not take the core from the frame that woke it.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        if (queued_.empty()) {
            if (stop_) return;
            wake_.wait(lock, [&] { return stop_ || !queued_.empty(); });
            continue;
        }
        // A disk that refused is given time before the next try.
        if (failing_) wake_.wait_for(lock, retryDelay_, [&] { return hurry_; });
        // Cleared before the lock is released, so changes queued during the commit set it again
        // and skip the retry delay.
        hurry_ = false;
        Changes batch = std::exchange(queued_, {});
        writing_ = true;
        ++begun_;
        lock.unlock();
        const bool written = commit_(batch);
        lock.lock();
        writing_ = false;
        ++ended_;
        failing_ = !written;
        // What came meanwhile is newer and stays; the refused changes fill in the rest.
        if (!written) queued_.merge(batch);
        settled_.notify_all();
        // Without this, a stopping thread would retry for as long as the commit is refused, and
        // Stop would not return.
        if (!written && stop_) return;
    }
}

}  // namespace dino::platform
