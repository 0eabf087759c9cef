/*
 * Works out steps and frame counts of a lap from speed, power and frame time, without moving a
 * runner.
 */
#include "track/LapTiming.h"

#include <algorithm>
#include <cmath>

namespace dino {

float LapTiming::Step(Piece p, float speed, float power, float frameSeconds) {
    const float rate = IsStraight(p) ? StraightSpeed : TurnSpeed;
    return speed * power * rate * frameSeconds;
}

int LapTiming::FramesToCover(float remaining, float step) {
    if (!(remaining > 0)) return 0;
    // Minus one means the end is never reached.
    if (!(step > 0)) return -1;
    // A remainder of 1 with steps of 0.4 takes 3 frames.
    return std::max(1, static_cast<int>(std::ceil(remaining / step)));
}

int LapTiming::PieceFrames(Piece p, float speed, float power, float frameSeconds) {
    const float step = Step(p, speed, power, frameSeconds);
    if (!(step > 0)) return -1;
    // A straight runs from one end of the oval's height to the other.
    float at = IsStraight(p) ? -TrackPlanner::LINEAR_ECC : 0.0f;
    const float end = IsStraight(p) ? TrackPlanner::LINEAR_ECC : TurnDegrees;
    int frames = 0;
    // Adds step by step instead of dividing, so float rounding builds up as in a frame-by-frame
    // run.
    while (at < end) {
        at += step;
        ++frames;
    }
    return frames;
}

float LapTiming::WalkLimit(float speed) {
    // Speed 3 gives 1.5; speeds up to 2 give 1.
    return std::max(speed * 0.5f, 1.0f);
}

float LapTiming::WalkStep(float& walkSpeed, float speed, float limit, float power,
                          float frameSeconds) {
    walkSpeed += speed * frameSeconds * WalkGain;
    // Capped before the step is taken, so no frame exceeds the limit.
    if (walkSpeed >= limit) walkSpeed = limit;
    return walkSpeed * power * StraightSpeed * frameSeconds;
}

}  // namespace dino
