/*
 * Moves an animal around a loop of two straights and two half circles. The Run methods advance it
 * by one frame's share of speed, and SetRunEndPosition then puts it exactly on the end of a piece.
 */
#include "track/AnimalRun.h"

#include "assets/PoolSystem.h"
#include "platform/Time.h"

namespace dino {

using platform::Time;
using platform::Vec3;

Vec3 AnimalRun::Translation() const {
    // Scaled by frame time: a speed of 3 over a 0.02 s frame gives a step of 0.06.
    return Vec3{0, 1, 0} * (moveSpeed * Time::deltaTime());
}

float AnimalRun::Angle() const {
    return turnSpeed * Time::deltaTime();
}

void AnimalRun::RunStraightUp() {
    rootTrans->Translate(Translation());
}

// The same movement as up: the rotation of 180 degrees set at the end of the upper
// circle points it downwards.
void AnimalRun::RunStraightDown() {
    rootTrans->Translate(Translation());
}

void AnimalRun::RunUpperCircle() {
    rootTrans->RotateAround(trackPlanner.UpperPoint(), {0, 0, 1}, Angle());
}

void AnimalRun::RunDownCircle() {
    rootTrans->RotateAround(trackPlanner.SecondPoint(), {0, 0, 1}, Angle());
}

// Frame steps rarely land exactly on an end point, so this sets it outright and keeps the error
// from building up lap after lap. Circles also fix the rotation, because the next straight moves
// along the animal's own up axis.
void AnimalRun::SetRunEndPosition(AnimalRunState piece) {
    switch (piece) {
        case AnimalRunState::StraightUp:
            rootTrans->SetPosition(trackPlanner.StraightUpEndPoint());
            break;
        case AnimalRunState::UpperCircle:
            rootTrans->SetPosition(trackPlanner.UpperCircleEndPoint());
            rootTrans->SetRotation(TrackPlanner::UpperCircleEndRotation());
            break;
        case AnimalRunState::StraightDown:
            rootTrans->SetPosition(trackPlanner.StraightDownEndPoint());
            break;
        case AnimalRunState::DownCircle:
            rootTrans->SetPosition(trackPlanner.DownCircleEndPoint());
            rootTrans->SetRotation(TrackPlanner::DownCircleEndRotation());
            break;
        case AnimalRunState::None:
            break;
    }
}

void AnimalRun::MoveOut() {
    // Leaves the update list before going back to the pool, and skips this when no update system
    // exists.
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFromList(this);
    PoolSystem::Instance().Recover(&gameObject());
}

}  // namespace dino
