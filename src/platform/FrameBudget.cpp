/*
 * Times each frame's slice on the monotonic clock; HasTime in a frame not yet opened opens it and
 * returns true, however small the budget.
 */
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

void FrameBudget::Open() {
    if (Time::frameCount() == frame_) return;
    frame_ = Time::frameCount();
    sliceStart_ = Engine::Get().platform().MonotonicSeconds();
}

}  // namespace dino::platform
