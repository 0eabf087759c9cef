/*
 * Supplies the runner when a run starts or is restored and removes it when a running dinosaur is
 * sold. A saved pose is checked first, and one that cannot be used is replaced by a start from the
 * dinosaur's own place.
 */
#include "dinosaur/TrackStates.h"

#include <cmath>

#include "board/Place.h"
#include "dinosaur/BoardStates.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/TrackPlanner.h"

namespace dino {

using namespace dinosaur_scene;

namespace {

// How far beyond the oval a saved runner may stand and still walk back onto it.
constexpr float TrackReach = 1.5f;

// The state is compared as a number, since a save may hold one outside the enum. This relies on
// StraightUp being the lowest usable value and Ready the highest.
bool CanContinue(const DinosaurRunSaveState& pose) {
    const int state = static_cast<int>(pose.State);
    if (state < static_cast<int>(eDinosaurRunState::StraightUp) ||
        state > static_cast<int>(eDinosaurRunState::Ready))
        return false;
    // The angle has no range check further down, so this is its only test.
    if (!std::isfinite(pose.Pos.x) || !std::isfinite(pose.Pos.y) || !std::isfinite(pose.Angle.z))
        return false;
    // The limits form a rectangle around the oval, not its outline. If MINOR_AXIS were 2 and
    // LINEAR_ECC 3, x could reach 3.5 and y 6.5 either way.
    const float maxX = TrackPlanner::MINOR_AXIS + TrackReach;
    const float maxY = TrackPlanner::LINEAR_ECC + TrackPlanner::MINOR_AXIS + TrackReach;
    return std::abs(pose.Pos.x) <= maxX && std::abs(pose.Pos.y) <= maxY;
}

}  // namespace

void DinosaurStateStartRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    TakeRunner(runners ? runners->MoveInDinosaur(Dinosaur.ID,
                                                 Dinosaur.TransformDinosaurAnimate->position())
                       : nullptr);
}

void DinosaurStateRecoverRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    if (runners == nullptr || Dinosaur.Place == nullptr) {
        TakeRunner(nullptr);
        return;
    }
    // A copy, so the replacement below changes only what this runner receives.
    DinosaurRunSaveState pose =
        PlayerDataSystem::Instance().GetPlaceState(Dinosaur.Place->PlaceID).DinosaurRunSaveState;
    if (!CanContinue(pose)) {
        platform::Log::Warning(
            "Place {0}: the saved run of {1} (state {2} at {3}, {4}) cannot continue on the "
            "track; the runner starts again from the place",
            Dinosaur.Place->PlaceID, Dinosaur.ID, static_cast<int>(pose.State), pose.Pos.x,
            pose.Pos.y);
        const platform::Vec3 home = Dinosaur.TransformRoot->position();
        // Resets the other fields too, so no broken angle survives beside the new position.
        pose = {};
        pose.Pos = {home.x, home.y};
        pose.State = eDinosaurRunState::Ready;
    }
    TakeRunner(runners->MoveInDinosaur(Dinosaur.ID, pose));
}

void DinosaurStateRunSell::StateStart() {
    // The runner leaves the track before the sale, while the dinosaur still points to it.
    if (Dinosaur.DinosaurRun) {
        if (DinosaurRunGroup* runners = Runners()) runners->MoveOutDinosaur(Dinosaur.DinosaurRun);
        Dinosaur.DinosaurRun = nullptr;
    }
    DinosaurStateSell::Sell(Dinosaur);
}

}  // namespace dino
