/*
 * Works out the frame of a runner's next goal crossing and the frame its lap is paid, jumping over
 * whole stretches where the speed is steady. A known position at a known frame serves as the
 * anchor: Advance carries it forward and NextCrossing looks ahead from it. Start must come first;
 * after that Paid plans the next lap and SetPower plans again from where the runner is.
 */
#include "simulation/RunnerLaps.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dino::simulation {

using Piece = LapTiming::Piece;

namespace {
// A quarter of the range, so that adding the pay delay cannot overflow.
constexpr int64_t Never = std::numeric_limits<int64_t>::max() / 4;
}

void RunnerLaps::MeasurePieces() {
    for (size_t i = 0; i < pieceFrames_.size(); ++i)
        pieceFrames_[i] =
            LapTiming::PieceFrames(static_cast<Piece>(i), speed_, power_, FrameSeconds);
}

// A piece run at one power takes its measured frames; one begun at another power what
// is left of its length.
int RunnerLaps::FramesLeft(const Position& p) const {
    if (p.covered <= 0) return pieceFrames_[static_cast<size_t>(p.piece)] - p.frames;
    return LapTiming::FramesToCover(LapTiming::Length(p.piece) - Done(p), StepOf(p.piece));
}

void RunnerLaps::Start(int64_t at, float walkDistance, float speed, float power) {
    speed_ = speed;
    power_ = power;
    MeasurePieces();
    anchor_ = Position{.frame = at, .walking = walkDistance > 0, .walkLeft = walkDistance};
    Plan(at);
}

void RunnerLaps::SetPower(int64_t at, float power) {
    if (power == power_) return;
    anchor_ = Advance(anchor_, at);
    // The length done is saved and the frame count cleared while the old power still holds, since
    // those frames were run at the old step.
    anchor_.covered = Done(anchor_);
    anchor_.frames = 0;
    power_ = power;
    MeasurePieces();
    // A lap already crossed is paid as planned.
    if (nextPay_ - PayDelayFrames < at) return;
    Plan(at);
}

void RunnerLaps::Paid() {
    // One frame past the crossing, so the same one is not found again.
    Plan(crossing_ + 1);
}

void RunnerLaps::Plan(int64_t from) {
    if (!(speed_ > 0) || !(power_ > 0)) {
        crossing_ = nextPay_ = Never;
        return;
    }
    // The anchor never goes back: if a power change moved it past the crossing before the pay,
    // planning goes on from there.
    anchor_ = Advance(anchor_, std::max(from, anchor_.frame));
    crossing_ = NextCrossing(anchor_);
    nextPay_ = crossing_ + PayDelayFrames;
}

RunnerLaps::Position RunnerLaps::Advance(Position p, int64_t at) const {
    // A runner that cannot move stays where it is while time passes.
    if (!(speed_ > 0) || !(power_ > 0)) {
        p.frame = std::max(p.frame, at);
        return p;
    }
    // The walk speeds up frame by frame to its limit, as the runner's own walk does.
    const float limit = LapTiming::WalkLimit(speed_);
    while (p.walking && p.frame < at) {
        if (p.walkSpeed < limit) {
            p.walkLeft -= LapTiming::WalkStep(p.walkSpeed, speed_, limit, power_, FrameSeconds);
            ++p.frame;
        } else {
            float held = limit;
            const float step = LapTiming::WalkStep(held, speed_, limit, power_, FrameSeconds);
            const int64_t n = LapTiming::FramesToCover(p.walkLeft, step);
            // At the limit each step is equal, so the frames are taken in one jump: with 10 left
            // to walk and 4 until at, k is 4.
            const int64_t k = std::min(n, at - p.frame);
            p.walkLeft -= static_cast<float>(k) * step;
            p.frame += k;
            // Set to exactly 0, since rounding could leave a sliver and keep the runner walking.
            if (k == n) p.walkLeft = 0;
        }
        if (p.walkLeft <= 0) {
            p.walking = false;
            p.piece = Piece::UpperCircle;
            p.covered = 0;
            p.frames = 0;
        }
    }
    while (p.frame < at) {
        const int n = FramesLeft(p);
        // A piece that ends exactly at the wanted frame counts as finished, so the position is the
        // start of the next piece.
        if (p.frame + n <= at) {
            p.frame += n;
            p.piece = LapTiming::Next(p.piece);
            p.covered = 0;
            p.frames = 0;
        } else {
            p.frames += static_cast<int>(at - p.frame);
            p.frame = at;
        }
    }
    return p;
}

int64_t RunnerLaps::NextCrossing(Position p) const {
    if (p.walking) {
        // Walk to the start first; the walk's last frame ends it.
        Position q = p;
        while (q.walking) q = Advance(q, q.frame + 1);
        p = q;
    }
    // A runner already past the goal entry goes round to StraightDown again; the bound makes sure
    // the search ends.
    for (int guard = 0; guard < 8; ++guard) {
        const float step = StepOf(p.piece);
        if (p.piece == Piece::StraightDown && Done(p) <= LapTiming::GoalEntry) {
            const auto m =
                static_cast<int64_t>(std::floor((LapTiming::GoalEntry - Done(p)) / step));
            // Rounded down to the last frame not beyond the entry: 10 to go at 3 a frame gives 3.
            return p.frame + m;
        }
        p = Advance(p, p.frame + FramesLeft(p));
    }
    return Never;
}

}  // namespace dino::simulation
