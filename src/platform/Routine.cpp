/*
 * Keeps timers, per-frame callbacks and coroutines as entries in one vector and resumes those that
 * are due in each engine phase. A coroutine that waits records its reason in the running entry
 * through the global scheduler pointer, then suspends back into Resume; RunPhase later compares
 * that record with the clock, frame or step. When routines await one another, the entry's leaf
 * handle is the innermost one and its root owns the chain. Ending an entry only marks it, and
 * Compact must run between phases to free it.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace dino::platform {
namespace {
Scheduler* g_scheduler = nullptr;
}

// A finished child makes its parent the leaf again and hands control straight to it, within the
// same Resume. A finished root has no parent, so it marks the entry done and the no-op handle
// returns control to Resume.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto parent = h.promise().parent) {
        if (g_scheduler) g_scheduler->SetLeaf(parent);
        return parent;
    }
    if (g_scheduler) g_scheduler->SetWait(WaitKind::Done, 0);
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    // The child becomes the leaf, so later resumes enter it directly and not the waiting parent.
    // Returning its handle starts it at once, since routines are created suspended.
    handle_.promise().parent = parent;
    if (g_scheduler) g_scheduler->SetLeaf(handle_);
    return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<>) const noexcept {
    if (g_scheduler) g_scheduler->SetWait(kind, seconds);
}

void WaitUntilAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    if (g_scheduler) g_scheduler->SetWaitUntil(std::move(predicate));
}

void Disposable::Dispose() {
    // A handle may outlive its scheduler, so the pointer is used only while it equals the live
    // one. Exists comes first because Get asserts that there is one.
    if (scheduler_ && Scheduler::Exists() && &Scheduler::Get() == scheduler_)
        scheduler_->Dispose(id_);
    scheduler_ = nullptr;
}

bool Disposable::IsActive() const {
    return scheduler_ && Scheduler::Exists() && &Scheduler::Get() == scheduler_ &&
           scheduler_->IsActive(id_);
}

Scheduler::Scheduler() {
    assert(!g_scheduler);
    g_scheduler = this;
    entries_.reserve(256);
}

// The global pointer is cleared last: destroying coroutine frames runs the destructors of their
// locals, which may still call Dispose.
Scheduler::~Scheduler() {
    DisposeAll();
    Compact();
    g_scheduler = nullptr;
}

Scheduler& Scheduler::Get() {
    assert(g_scheduler && "no engine running");
    return *g_scheduler;
}

bool Scheduler::Exists() {
    return g_scheduler != nullptr;
}

Scheduler::Entry* Scheduler::FindEntry(uint64_t id) {
    // The binary search needs entries sorted by id. That holds because ids only grow, new entries
    // go to the back and Compact keeps the order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, uint64_t v) { return e.id < v; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

const Scheduler::Entry* Scheduler::FindEntry(uint64_t id) const {
    return const_cast<Scheduler*>(this)->FindEntry(id);
}

Disposable Scheduler::Start(Routine routine, const char* name, GameObject* owner) {
    // From here the entry owns the coroutine frame. An empty routine gives an inactive Disposable.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Entry e{};
    e.id = nextId_++;
    e.name = name;
    e.owner = owner;
    e.root = h;
    e.leaf = h;
    entries_.push_back(std::move(e));
    // Taken before Resume, since the routine may start others and the last entry would then be one
    // of those. The routine may also have ended by the time the caller gets the handle.
    Disposable d(this, entries_.back().id);
    Resume(entries_.size() - 1);
    return d;
}

// The action never runs inside this call, even for zero seconds; it waits for a RunFrame at or
// after the deadline. Started at time 10 with 2.5 seconds, it is due once time reaches 12.5.
Disposable Scheduler::Timer(double seconds, Action<void()> action, GameObject* owner) {
    Entry e{};
    e.id = nextId_++;
    e.name = "timer";
    e.owner = owner;
    e.callback = std::move(action);
    e.wait = WaitKind::Seconds;
    e.until = Time::time() + seconds;
    e.setFrame = Time::frameCount();
    entries_.push_back(std::move(e));
    return {this, entries_.back().id};
}

Disposable Scheduler::EveryUpdate(Action<void()> action, GameObject* owner) {
    Entry e{};
    e.id = nextId_++;
    e.name = "every-update";
    e.owner = owner;
    e.callback = std::move(action);
    e.wait = WaitKind::EveryFrame;
    entries_.push_back(std::move(e));
    return {this, entries_.back().id};
}

// The coroutine frame is left for Compact, because the entry may be the one now running and a
// running frame must not be destroyed. A routine that disposes itself therefore goes on to its
// next wait and is not resumed from there.
void Scheduler::Finish(Entry& e) {
    e.wait = WaitKind::Done;
    e.disposed = true;
    e.callback.Clear();
    e.predicate.Clear();
}

void Scheduler::Dispose(uint64_t id) {
    if (Entry* e = FindEntry(id)) Finish(*e);
}

bool Scheduler::IsActive(uint64_t id) const {
    const Entry* e = FindEntry(id);
    return e && !e->disposed;
}

// Has to happen before the owner's memory is freed, since RunPhase still asks the owner of a live
// entry whether it is destroyed.
void Scheduler::DisposeOwnedBy(const GameObject& owner) {
    for (Entry& e : entries_)
        if (e.owner == &owner) Finish(e);
}

void Scheduler::DisposeAll() {
    for (Entry& e : entries_) Finish(e);
}

// Stamps the frame and the fixed step so that a wait for the next one cannot be met by the current
// one. The deadline is kept on the clock of its kind, and RunPhase must compare it with that same
// clock.
void Scheduler::SetWait(WaitKind kind, double seconds) {
    Entry* e = Current();
    if (!e) return;
    e->wait = kind;
    e->setFrame = Time::frameCount();
    e->setFixed = fixedCount_;
    if (kind == WaitKind::Seconds) e->until = Time::time() + seconds;
    if (kind == WaitKind::RealSeconds) e->until = Time::realtimeSinceStartup() + seconds;
}

// No frame is stamped: the condition is polled in the frame phase and may let the routine go on in
// the very frame it began to wait.
void Scheduler::SetWaitUntil(Action<bool()> predicate) {
    Entry* e = Current();
    if (!e) return;
    e->wait = WaitKind::Until;
    e->predicate = std::move(predicate);
}

void Scheduler::SetLeaf(std::coroutine_handle<Routine::promise_type> leaf) {
    if (Entry* e = Current()) e->leaf = leaf;
}

void Scheduler::Resume(size_t index) {
    // The entry vector may grow while the routine runs: keep an index, re-read after.
    const size_t saved = current_;
    current_ = index;
    // Running means that no wait has been recorded yet, which is how the check after the resume
    // tells. The running flag keeps a nested phase from entering the coroutine again and Compact
    // from destroying it.
    entries_[index].wait = WaitKind::Running;
    entries_[index].running = true;
    Routine::Handle leaf = entries_[index].leaf;
    leaf.resume();
    Entry& e = entries_[index];
    e.running = false;
    if (e.wait == WaitKind::Running) e.wait = WaitKind::Done;  // ended without a wait
    if (e.wait == WaitKind::Done) e.disposed = true;
    // Resumes nest when a routine starts another, so the outer entry is put back and its next wait
    // is recorded in the right place.
    current_ = saved;
}

void Scheduler::RunPhase(WaitKind phase) {
    const int64_t frame = Time::frameCount();
    const double now = Time::time();
    const double real = Time::realtimeSinceStartup();
    // Entries started during the walk are not visited until the next phase.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.disposed || e.running) continue;
        if (e.owner && e.owner->destroyed()) {
            Finish(e);  // the owner is on its way out this frame
            continue;
        }
        bool due = false;
        // A wait answers to one phase only and stays put in the others. Frame, seconds,
        // real-seconds and condition waits all share the NextFrame phase.
        switch (e.wait) {
            case WaitKind::NextFrame:
                // A wait set in frame 7 is due from frame 8 on.
                due = phase == WaitKind::NextFrame && frame > e.setFrame;
                break;
            case WaitKind::Seconds:
                due = phase == WaitKind::NextFrame && now >= e.until;
                break;
            case WaitKind::RealSeconds:
                due = phase == WaitKind::NextFrame && real >= e.until;
                break;
            case WaitKind::Until:
                due = phase == WaitKind::NextFrame && (!e.predicate || e.predicate());
                break;
            case WaitKind::FixedStep:
                due = phase == WaitKind::FixedStep && fixedCount_ > e.setFixed;
                break;
            case WaitKind::EndOfFrame:
                // Needs no stamp, as a walk visits an entry once: a routine that waits again from
                // this phase is next resumed by the following RunEndOfFrame.
                due = phase == WaitKind::EndOfFrame;
                break;
            case WaitKind::EveryFrame:
                due = phase == WaitKind::EveryFrame;
                break;
            default:
                break;
        }
        if (!due) continue;
        if (e.root) {
            // Cleared before the resume and not after, because the routine may install a new
            // condition while it runs.
            entries_[i].predicate.Clear();
            Resume(i);
        } else if (e.wait == WaitKind::EveryFrame) {
            // Run a copy: the callback may start others and move the vector.
            Action<void()> callback = entries_[i].callback;
            entries_[i].running = true;
            callback();
            entries_[i].running = false;
        } else {
            // One-shot timer: mark ended first so the action may start another.
            Action<void()> action = std::move(entries_[i].callback);
            Finish(entries_[i]);
            if (action) action();
        }
    }
}

void Scheduler::RunFixedStep() {
    // Counted before the walk: a wait set at count 3 is due in step 4, and one set during step 4
    // has to wait for step 5.
    ++fixedCount_;
    RunPhase(WaitKind::FixedStep);
}
void Scheduler::RunUpdate() {
    RunPhase(WaitKind::EveryFrame);
}
void Scheduler::RunFrame() {
    RunPhase(WaitKind::NextFrame);
}
void Scheduler::RunEndOfFrame() {
    RunPhase(WaitKind::EndOfFrame);
}

// Erasing shifts the indices that RunPhase and Resume hold, so this must not be called from inside
// a phase. Only the root is destroyed: its frame holds the awaited Routine objects, whose
// destructors free the child frames in turn. Handles own nothing themselves, so the frames must go
// before the entries are erased.
void Scheduler::Compact() {
    auto dead = [](const Entry& e) { return e.disposed && !e.running; };
    for (Entry& e : entries_)
        if (dead(e) && e.root) {
            e.root.destroy();
            e.root = {};
        }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

// Ended entries still waiting for Compact are not counted.
size_t Scheduler::Count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.disposed; }));
}

}  // namespace dino::platform
