#pragma once
// A slice of real time in every frame for work that is cut into steps (the loading
// screen's): a routine takes as many steps in a frame as fit in the slice, and a step
// that overruns it ends that frame, so the screen keeps drawing between slices. The
// time is the platform's monotonic clock: a test's clock decides exactly what fits.
#include <coroutine>
#include <cstdint>

#include "platform/Routine.h"

namespace dino::platform {

class FrameBudget {
public:
    // About three quarters of a frame at 60 frames a second: the rest draws it.
    static constexpr double DefaultSeconds = 0.012;

    explicit FrameBudget(double seconds = DefaultSeconds) : seconds_(seconds) {}
    void SetSeconds(double seconds) { seconds_ = seconds; }
    double seconds() const { return seconds_; }

    // True while this frame's slice has time left; the first ask in a frame opens it.
    bool HasTime();
    // Opens this frame's slice unless it is open already.
    void Open();

    struct StepAwaiter {
        FrameBudget& budget;
        bool await_ready() { return budget.HasTime(); }
        void await_suspend(std::coroutine_handle<> h) const noexcept {
            NextFrame().await_suspend(h);
        }
        // Resumed in a new frame: its slice starts with the next step.
        void await_resume() { budget.Open(); }
    };
    // Between two steps: goes on at once while the slice has time left, else in the
    // next frame.
    StepAwaiter NextStep() { return {*this}; }

private:
    double seconds_;
    int64_t frame_ = -1;
    double sliceStart_ = 0;
};

}  // namespace dino::platform
