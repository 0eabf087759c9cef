#pragma once
// How long the window waits before the next frame. A player's hand on the game gets
// the full rate at once; with no input for a while and only motion on screen the
// rate halves; with nothing changing on screen it drops low, since the only work
// left is the game's clocks. Motion is a picture that changes in frames close
// together; one that changes now and then (a sprite flipping a few times a second)
// is shown as soon at the low rate. Frames start on a fixed grid of deadlines, so sleeps
// are exact and do not drift; a late frame starts the grid again instead of
// rushing to catch up, and a clock that jumps never makes a wait longer than one
// frame. While the game is away (its window minimised or hidden) nothing is shown and
// its clocks wait for its return: no frame runs until input or the window wakes it.
#include <limits>

namespace dino::platform {

class FramePacer {
public:
    static constexpr double ActiveRate = 60;  // frames a second
    static constexpr double CalmRate = 30;
    static constexpr double StillRate = 10;
    static constexpr double CalmAfter = 3;      // seconds without input
    static constexpr double StillAfter = 1;     // seconds without motion
    static constexpr double MotionGap = 0.25;   // seconds between changes that make motion
    static constexpr double MaxCatchUp = 0.25;  // frames behind before the grid restarts
    static constexpr double UntilInput = std::numeric_limits<double>::infinity();

    // What a frame did: the player touched the game in it (or holds the pointer down),
    // its picture changed, work cut into frames (loading) is left for the next, and the
    // game is away.
    struct Frame {
        bool input = false, drawn = false, hurried = false, away = false;
    };
    // After a frame that began at `start`: the seconds to wait, measured from `now`,
    // before the next frame; none while work is left; UntilInput while the game is away
    // (its return starts the grid again, at the full rate).
    double Next(double start, double now, Frame frame);
    double rate() const { return rate_; }

private:
    double lastInput_ = -1e300, lastDrawn_ = -1e300, lastMotion_ = -1e300;
    double deadline_ = 0;
    bool started_ = false;
    double rate_ = ActiveRate;
};

}  // namespace dino::platform
