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
    if (!(step > 0)) return -1;
    return std::max(1, static_cast<int>(std::ceil(remaining / step)));
}

int LapTiming::PieceFrames(Piece p, float speed, float power, float frameSeconds) {
    const float step = Step(p, speed, power, frameSeconds);
    if (!(step > 0)) return -1;
    // A straight runs from one end of the oval's height to the other.
    float at = IsStraight(p) ? -TrackPlanner::LINEAR_ECC : 0.0f;
    const float end = IsStraight(p) ? TrackPlanner::LINEAR_ECC : TurnDegrees;
    int frames = 0;
    while (at < end) {
        at += step;
        ++frames;
    }
    return frames;
}

int LapTiming::LapFrames(float speed, float power, float frameSeconds) {
    int frames = 0;
    for (int i = 0; i < static_cast<int>(Piece::Count); ++i) {
        const int n = PieceFrames(static_cast<Piece>(i), speed, power, frameSeconds);
        if (n < 0) return -1;
        frames += n;
    }
    return frames;
}

float LapTiming::WalkLimit(float speed) {
    return std::max(speed * 0.5f, 1.0f);
}

int LapTiming::WalkFrames(float distance, float speed, float power, float frameSeconds) {
    if (!(distance > 0)) return 0;
    if (!(speed > 0) || !(power > 0)) return -1;
    const float limit = WalkLimit(speed);
    float walkSpeed = 1;
    int frames = 0;
    // The speed reaches its limit within a few hundred frames; the rest is one division.
    while (distance > 0 && walkSpeed < limit) {
        walkSpeed = std::min(walkSpeed + speed * frameSeconds * WalkGain, limit);
        distance -= walkSpeed * power * StraightSpeed * frameSeconds;
        ++frames;
    }
    if (distance > 0)
        frames += FramesToCover(distance, limit * power * StraightSpeed * frameSeconds);
    return frames;
}

}  // namespace dino
