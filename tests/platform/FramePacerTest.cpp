#include <gtest/gtest.h>

#include "platform/FramePacer.h"

namespace dino::platform {
namespace {

// Runs frames that take `work` seconds each on a clock the test owns, the way the
// window's loop does: frame, then wait what the pacer says.
struct Loop {
    FramePacer pacer;
    double clock = 1000;
    double Frame(bool input, bool drawn, double work = 0.002, bool hurried = false) {
        const double start = clock;
        clock += work;
        const double wait = pacer.Next(start, clock, {input, drawn, hurried});
        clock += wait;
        return wait;
    }
    // Seconds between frame starts over n frames.
    double Interval(int n, bool input, bool drawn) {
        const double from = clock;
        for (int i = 0; i < n; ++i) Frame(input, drawn);
        return (clock - from) / n;
    }
};

TEST(FramePacerTest, RateFollowsInputAndMotion) {
    Loop loop;
    EXPECT_NEAR(loop.Interval(60, false, true), 1.0 / 60, 1e-9) << "the start: the full rate";
    EXPECT_NEAR(loop.Interval(60, true, true), 1.0 / 60, 1e-9) << "touched: the full rate";
    // Motion only: the full rate for a few seconds, then half.
    loop.Interval(60 * 3, false, true);
    EXPECT_NEAR(loop.Interval(30, false, true), 1.0 / 30, 1e-9);
    // Nothing on screen changes: after a second it drops low.
    loop.Interval(30, false, false);
    EXPECT_NEAR(loop.Interval(10, false, false), 1.0 / FramePacer::StillRate, 1e-9);
    // Something moves (a second changed frame in a row): back to half at once; a touch:
    // full at once.
    loop.Frame(false, true);
    EXPECT_EQ(loop.pacer.rate(), FramePacer::StillRate) << "one change is not motion yet";
    loop.Frame(false, true);
    EXPECT_EQ(loop.pacer.rate(), FramePacer::CalmRate);
    loop.Frame(true, true);
    EXPECT_EQ(loop.pacer.rate(), FramePacer::ActiveRate);
}

// A picture that changes a few times a second (a sprite flipping) is shown at the low
// rate: every change is still drawn within one frame of it.
TEST(FramePacerTest, ChangesNowAndThenAreNotMotion) {
    Loop loop;
    loop.Interval(60 * 4, false, false);
    const double from = loop.clock;
    int frames = 0;
    double nextChange = loop.clock;
    while (loop.clock - from < 4) {
        const bool changed = loop.clock >= nextChange;
        if (changed) nextChange += 0.4;
        loop.Frame(false, changed);
        ++frames;
    }
    EXPECT_NEAR(frames / 4.0, FramePacer::StillRate, 1);
    // The same picture changing every frame is motion.
    loop.Interval(30, false, true);
    EXPECT_EQ(loop.pacer.rate(), FramePacer::CalmRate);
}

TEST(FramePacerTest, DeadlinesDoNotDriftAndLateFramesDoNotRush) {
    Loop loop;
    // Frames of uneven work still start exactly 1/60 apart.
    const double from = loop.clock;
    for (int i = 0; i < 600; ++i) loop.Frame(true, true, 0.001 + 0.01 * (i % 3) / 2);
    EXPECT_NEAR(loop.clock - from, 10.0, 1e-6);
    // One very slow frame: the next starts at once, the ones after it on the new grid.
    EXPECT_EQ(loop.Frame(true, true, 0.5), 0);
    EXPECT_NEAR(loop.Frame(true, true, 0.004), 1.0 / 60 - 0.004, 1e-9);
    // Loading work left: the next frame starts at once.
    EXPECT_EQ(loop.Frame(false, true, 0.012, true), 0);
}

// Away (the window minimised), no frame is due until input; loading work left still
// runs at once, and the return is at the full rate.
TEST(FramePacerTest, AwayWaitsForInputAndComesBackAtTheFullRate) {
    Loop loop;
    loop.Interval(60 * 5, false, false);
    EXPECT_EQ(loop.pacer.Next(loop.clock, loop.clock, {.hurried = true, .away = true}), 0);
    EXPECT_EQ(loop.pacer.Next(loop.clock, loop.clock, {.away = true}), FramePacer::UntilInput);
    loop.clock += 600;
    EXPECT_NEAR(loop.Interval(10, false, false), 1.0 / FramePacer::ActiveRate, 1e-9);
}

TEST(FramePacerTest, JumpingClockNeverWaitsLongerThanAFrame) {
    for (const double jump : {-3600.0, -1.0, 1.0, 86400.0 * 365}) {
        Loop loop;
        loop.Interval(10, false, false);
        loop.clock += jump;
        for (int i = 0; i < 5; ++i) {
            const double wait = loop.Frame(false, false);
            EXPECT_GE(wait, 0) << jump;
            EXPECT_LE(wait, 1.0 / FramePacer::StillRate) << jump;
        }
        // After a jump backwards the marks of the past do not hold the rate down or up.
        loop.Frame(true, true);
        EXPECT_EQ(loop.pacer.rate(), FramePacer::ActiveRate) << jump;
    }
}

}  // namespace
}  // namespace dino::platform
