#pragma once
// How long a runner takes on the oval, from the same pieces, lengths and speeds the
// runners move by: a straight of 2 LINEAR_ECC at StraightSpeed units a second, a half
// circle of 180 degrees at TurnSpeed degrees a second, both times the kind's speed and
// the boost's power. A piece moves its runner one frame's step at a time and ends on the
// first frame that reaches its end (the runner is then put exactly on it), so its time
// is a whole number of frames. A game without a scene (the simulation) counts laps with
// these functions; the runners move by the same constants.
#include "core/Common.h"
#include "track/TrackPlanner.h"

namespace dino {

struct LapTiming {
    static constexpr float StraightSpeed = 3.0f;  // units a second at speed 1
    static constexpr float TurnSpeed = 40.0f;     // degrees a second at speed 1
    static constexpr float StraightLength = 2 * TrackPlanner::LINEAR_ECC;
    static constexpr float TurnDegrees = 180.0f;

    // The goal crosses the left straight; a runner's body (RunnerBody tall, standing on
    // its root, which is scaled by Common::DinosaurScale) reaches it GoalEntry units after
    // the top of that straight.
    static constexpr float GoalY = -2.2f;
    static constexpr float GoalHeight = 0.4f;
    static constexpr float RunnerBody = 1.2f;
    static constexpr float GoalEntry =
        TrackPlanner::LINEAR_ECC - (GoalY + GoalHeight / 2 + RunnerBody * Common::DinosaurScale.y);

    // The pieces in the order a runner takes them from the start (the top of the right
    // straight, where the walk onto the track ends).
    enum class Piece { UpperCircle, StraightDown, DownCircle, StraightUp, Count };
    static constexpr Piece Next(Piece p) {
        return p == Piece::StraightUp ? Piece::UpperCircle
                                      : static_cast<Piece>(static_cast<int>(p) + 1);
    }
    static constexpr bool IsStraight(Piece p) {
        return p == Piece::StraightDown || p == Piece::StraightUp;
    }
    // Units (straights) or degrees (half circles).
    static constexpr float Length(Piece p) { return IsStraight(p) ? StraightLength : TurnDegrees; }
    // One frame's progress on the piece; power: the speed-up boost's factor (1 or 2).
    static float Step(Piece p, float speed, float power, float frameSeconds);
    // The frames until a piece with remaining length left ends, at step a frame: at
    // least one while something is left.
    static int FramesToCover(float remaining, float step);
    // A whole piece, step by step in single precision as the runner adds its steps up:
    // where the length is a whole number of steps, the sum may fall short of the end by a
    // rounding and take one frame more.
    static int PieceFrames(Piece p, float speed, float power, float frameSeconds);
    // The walk onto the track from the drop to the start: it starts at 1 unit of speed
    // and gains WalkGain of the kind's speed a second, up to WalkLimit(speed).
    static constexpr float WalkGain = 0.5f;
    static float WalkLimit(float speed);
    // One frame of the walk: walkSpeed gains and is held at limit; returns the frame's
    // distance at power (the boosts' factors).
    static float WalkStep(float& walkSpeed, float speed, float limit, float power,
                          float frameSeconds);
};

}  // namespace dino
