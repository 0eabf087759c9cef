/*
 * Moves a runner around its oval by handing each frame to the current piece state, which calls
 * back into the step methods here, tests for the end of its piece and asks SetState for the next
 * one. Leaving a piece brings SetRunEndPosition into play, so every piece starts from an exact
 * point. The root transform has to be set before any step.
 */
#include "track/LapRunner.h"

#include <memory>

#include "assets/PoolSystem.h"
#include "dinosaur/SceneContext.h"
#include "platform/Time.h"

namespace dino {

using platform::Time;
using platform::Vec3;

Vec3 LapRunner::Translation() const {
    // Scaled by the frame time, so the speed does not depend on the frame rate.
    return Vec3{0, 1, 0} * (moveSpeed * Time::deltaTime());
}

float LapRunner::Angle() const {
    return turnSpeed * Time::deltaTime();
}

void LapRunner::UpdateDo() {
    pieces_.Run([](IDinosaurRunState& piece) { piece.StateUpdate(); });
}

void LapRunner::SetState(DinosaurRunState piece) {
    // The machine gets a factory rather than a finished state, and each state is bound to this
    // runner.
    pieces_.Switch([this, piece]() -> std::unique_ptr<IDinosaurRunState> {
        switch (piece) {
            case DinosaurRunState::Ready:
                return std::make_unique<DinosaurRunStateReady>(*this);
            case DinosaurRunState::StraightUp:
                return std::make_unique<DinosaurRunStateStraightUp>(*this);
            case DinosaurRunState::UpperCircle:
                return std::make_unique<DinosaurRunStateUpperCircle>(*this);
            case DinosaurRunState::StraightDown:
                return std::make_unique<DinosaurRunStateStraightDown>(*this);
            case DinosaurRunState::DownCircle:
                return std::make_unique<DinosaurRunStateDownCircle>(*this);
            case DinosaurRunState::None:
                break;
        }
        return std::make_unique<DinosaurRunStateNone>(*this);
    });
}

DinosaurRunState LapRunner::GetState() const {
    const IDinosaurRunState* piece = pieces_.Current();
    // Before the first SetState there is no current piece, which reads as None.
    return piece != nullptr ? piece->State() : DinosaurRunState::None;
}

void LapRunner::RunStraightUp() {
    rootTrans->Translate(Translation());
    AfterStep();
}

// The same movement as up: the rotation of 180 degrees set at the end of the upper
// circle points it downwards.
void LapRunner::RunStraightDown() {
    rootTrans->Translate(Translation());
    AfterStep();
}

void LapRunner::RunUpperCircle() {
    // A positive turn about z runs counter-clockwise, from the top of the right straight over to
    // the left one.
    rootTrans->RotateAround(trackPlanner.UpperPoint(), {0, 0, 1}, Angle());
    AfterStep();
}

void LapRunner::RunDownCircle() {
    rootTrans->RotateAround(trackPlanner.SecondPoint(), {0, 0, 1}, Angle());
    AfterStep();
}

// A step usually carries the runner a little past the end. Dropping that excess keeps errors from
// adding up lap after lap. Half circles also set the rotation, since the next straight follows the
// root's heading; a straight leaves the heading unchanged.
void LapRunner::SetRunEndPosition(DinosaurRunState piece) {
    switch (piece) {
        case DinosaurRunState::Ready:
        case DinosaurRunState::StraightUp:
            rootTrans->SetPosition(trackPlanner.StraightUpEndPoint());
            break;
        case DinosaurRunState::UpperCircle:
            rootTrans->SetPosition(trackPlanner.UpperCircleEndPoint());
            rootTrans->SetRotation(TrackPlanner::UpperCircleEndRotation());
            break;
        case DinosaurRunState::StraightDown:
            rootTrans->SetPosition(trackPlanner.StraightDownEndPoint());
            break;
        case DinosaurRunState::DownCircle:
            rootTrans->SetPosition(trackPlanner.DownCircleEndPoint());
            rootTrans->SetRotation(TrackPlanner::DownCircleEndRotation());
            break;
        case DinosaurRunState::None:
            break;
    }
}

void LapRunner::MoveOut() {
    if (context_ == nullptr) return;
    // Off the tick before the pool takes the object, so a recovered runner is not stepped.
    context_->Updates->RemoveFromList(this);
    context_->Pool->Recover(&gameObject());
}

}  // namespace dino
