#pragma once
// Timers, every-frame subscriptions and routines (C++20 coroutines), all resumed
// by the scheduler once per frame in the order they were started. Every start
// returns a Disposable whose Dispose() cancels; a routine may co_await another
// routine, which then runs to its end before the caller goes on.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/Action.h"

namespace dino::platform {

class GameObject;
class Scheduler;

class Disposable {
public:
    Disposable() = default;
    Disposable(Scheduler* s, uint64_t id) : scheduler_(s), id_(id) {}
    void Dispose();
    // True while the timer, subscription or routine has not ended.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }

private:
    Scheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
};

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> parent;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind : uint8_t {
    Running,
    NextFrame,
    Seconds,
    RealSeconds,
    FixedStep,
    EndOfFrame,
    Until,
    EveryFrame,  // subscriptions
    Done,
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntilAwaiter {
    Action<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() {
    return {WaitKind::NextFrame};
}
inline WaitAwaiter WaitSeconds(double s) {
    return {WaitKind::Seconds, s};
}
inline WaitAwaiter WaitRealSeconds(double s) {
    return {WaitKind::RealSeconds, s};
}
inline WaitAwaiter NextFixedStep() {
    return {WaitKind::FixedStep};
}
inline WaitAwaiter EndOfFrame() {
    return {WaitKind::EndOfFrame};
}
inline WaitUntilAwaiter WaitUntil(Action<bool()> predicate) {
    return {std::move(predicate)};
}

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    static Scheduler& Get();
    static bool Exists();

    // Runs the routine up to its first wait at once. With an owner, it ends when
    // the owner is destroyed.
    Disposable Start(Routine routine, const char* name = "routine", GameObject* owner = nullptr);
    Disposable Timer(double seconds, Action<void()> action, GameObject* owner = nullptr);
    Disposable EveryUpdate(Action<void()> action, GameObject* owner = nullptr);

    void Dispose(uint64_t id);
    bool IsActive(uint64_t id) const;
    void DisposeOwnedBy(const GameObject& owner);
    void DisposeAll();

    // Engine phases.
    void RunFixedStep();
    void RunUpdate();
    void RunFrame();
    void RunEndOfFrame();
    // Frees ended entries (between frames).
    void Compact();

    // For routines' awaiters: the entry now running.
    void SetWait(WaitKind kind, double seconds);
    void SetWaitUntil(Action<bool()> predicate);
    void SetLeaf(std::coroutine_handle<Routine::promise_type> leaf);

    size_t Count() const;

private:
    struct Entry {
        uint64_t id;
        const char* name;
        GameObject* owner;
        Routine::Handle root;
        Routine::Handle leaf;
        Action<void()> callback;
        Action<bool()> predicate;
        WaitKind wait = WaitKind::Running;
        double until = 0;
        int64_t setFrame = 0;
        int64_t setFixed = 0;
        bool disposed = false;
        bool running = false;
    };
    Entry* FindEntry(uint64_t id);
    const Entry* FindEntry(uint64_t id) const;
    void Resume(size_t index);
    void RunPhase(WaitKind phase);
    void Finish(Entry& e);

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int64_t fixedCount_ = 0;
    // The running entry, by index: starting a routine may move the vector.
    static constexpr size_t NoEntry = ~size_t{0};
    Entry* Current() { return current_ == NoEntry ? nullptr : &entries_[current_]; }
    size_t current_ = NoEntry;
    bool iterating_ = false;
};

}  // namespace dino::platform
