#pragma once
// A scripted desktop whose monotonic clock moves on by a fixed step at every reading,
// as if the work between two readings took that long: what fits in a frame's budget
// is then exact.
#include "platform/IPlatform.h"

namespace dino::test {

class SteppedClockPlatform : public platform::ScriptedPlatform {
public:
    explicit SteppedClockPlatform(double secondsPerReading) : step_(secondsPerReading) {}
    double MonotonicSeconds() override { return now_ += step_; }
    void SleepSeconds(double seconds) override { now_ += seconds; }

private:
    double step_;
    double now_ = 0;
};

}  // namespace dino::test
