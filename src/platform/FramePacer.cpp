#include "platform/FramePacer.h"

#include <algorithm>

namespace dino::platform {

double FramePacer::Next(double start, double now, Frame frame) {
    if (frame.away && !frame.hurried) {
        started_ = false;
        return UntilInput;
    }
    // A clock that went backwards: the marks of the past are in its future now.
    if (lastInput_ > start) lastInput_ = start;
    if (lastDrawn_ > start) lastDrawn_ = start;
    if (lastMotion_ > start) lastMotion_ = start;
    // The start counts as a touch: loading and the first look run at the full rate.
    if (frame.input || !started_) lastInput_ = start;
    if (frame.drawn) {
        if (start - lastDrawn_ < MotionGap) lastMotion_ = start;
        lastDrawn_ = start;
    }
    if (start - lastInput_ < CalmAfter)
        rate_ = ActiveRate;
    else if (start - lastMotion_ < StillAfter)
        rate_ = CalmRate;
    else
        rate_ = StillRate;
    const double interval = 1.0 / rate_;
    deadline_ += interval;
    // The first frame, a faster rate, a late frame or a jumped clock: the grid starts
    // again from this frame.
    if (!started_ || deadline_ > start + interval || now - deadline_ > interval * MaxCatchUp)
        deadline_ = start + interval;
    started_ = true;
    if (frame.hurried) return 0;
    return std::clamp(deadline_ - now, 0.0, interval);
}

}  // namespace dino::platform
