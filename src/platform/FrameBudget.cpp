#include "platform/FrameBudget.h"

#include "platform/Engine.h"
#include "platform/Time.h"

namespace dino::platform {

bool FrameBudget::HasTime() {
    if (Time::frameCount() != frame_) {
        Open();
        return true;
    }
    return Engine::Get().platform().MonotonicSeconds() - sliceStart_ < seconds_;
}

void FrameBudget::StepAwaiter::await_suspend(std::coroutine_handle<> h) const noexcept {
    // The slice is used up and work is left: the next frame need not wait for its time.
    Engine::Get().Hurry();
    NextFrame().await_suspend(h);
}

void FrameBudget::Open() {
    if (Time::frameCount() == frame_) return;
    frame_ = Time::frameCount();
    sliceStart_ = Engine::Get().platform().MonotonicSeconds();
}

}  // namespace dino::platform
