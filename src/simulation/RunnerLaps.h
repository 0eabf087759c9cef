#pragma once
// One runner's way round the oval in whole frames, without a scene: the walk from where
// it was dropped to the start, then the pieces of the lap one after another, each taking
// the frames track/LapTiming gives for it at the runner's speed and the boost's power.
// A lap is paid PayDelayFrames after the runner's body reaches the goal: the goal's
// contact shows at the next fixed step, and the pay follows DinosaurRun::GoalDelay later.
#include <array>
#include <cstdint>

#include "track/LapTiming.h"

namespace dino::simulation {

class RunnerLaps {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr int PayDelayFrames = 7;

    // Sent to the track in frame at, walkDistance units from the start.
    void Start(int64_t at, float walkDistance, float speed, float power);
    // The boost's power from frame at on (its steps of frame at included).
    void SetPower(int64_t at, float power);
    // The frame the next lap is paid in.
    int64_t NextPay() const { return nextPay_; }
    // The lap of NextPay() was paid: the next one is planned.
    void Paid();

private:
    struct Position {
        int64_t frame = 0;  // at the start of this frame
        bool walking = true;
        float walkLeft = 0;
        float walkSpeed = 1;
        LapTiming::Piece piece = LapTiming::Piece::UpperCircle;
        // Of the piece: the length run at an earlier power, and the frames run since at
        // the current one.
        float covered = 0;
        int frames = 0;
    };
    // Moved on to the start of frame at, at the current power.
    Position Advance(Position p, int64_t at) const;
    // The first frame from p.frame on in which the runner's body reaches the goal.
    int64_t NextCrossing(Position p) const;
    float StepOf(LapTiming::Piece piece) const {
        return LapTiming::Step(piece, speed_, power_, FrameSeconds);
    }
    void Plan(int64_t from);
    // The frames of each whole piece at the current speed and power.
    void MeasurePieces();
    int FramesLeft(const Position& p) const;
    float Done(const Position& p) const {
        return p.covered + static_cast<float>(p.frames) * StepOf(p.piece);
    }

    Position anchor_;
    float speed_ = 1;
    float power_ = 1;
    std::array<int, static_cast<size_t>(LapTiming::Piece::Count)> pieceFrames_{};
    int64_t crossing_ = 0;
    int64_t nextPay_ = 0;
};

}  // namespace dino::simulation
