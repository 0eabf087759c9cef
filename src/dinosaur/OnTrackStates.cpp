/*
 * Connects dinosaur states to the runners on the track: two states obtain a runner, from a drop
 * position or from a saved pose, and one gives it back before a sale. Runners come from and return
 * to the group found through the game root, which may be null.
 */
#include "dinosaur/OnTrackStates.h"

#include "board/Place.h"
#include "dinosaur/BoardStates.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

using namespace dinosaur_scene;

void DinosaurStateStartRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    TakeRunner(runners ? runners->MoveInDinosaur(Dinosaur.ID,
                                                 Dinosaur.TransformDinosaurAnimate->position())
                       : nullptr);
}

void DinosaurStateRecoverRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    // The place is needed as well, because its PlaceID finds the saved pose. TakeRunner is still
    // called, with null.
    if (runners == nullptr || Dinosaur.Place == nullptr) {
        TakeRunner(nullptr);
        return;
    }
    const DinosaurRunSaveState& pose =
        PlayerDataSystem::Instance().GetPlaceState(Dinosaur.Place->PlaceID).DinosaurRunSaveState;
    TakeRunner(runners->MoveInDinosaur(Dinosaur.ID, pose));
}

void DinosaurStateRunMerging::CheckNewDinosaur() {
    CommonRunMerging::CheckNewDinosaur();
    TutorialSystem::Instance().CheckNewDinosaurTip(NextID);
}

void DinosaurStateRunSell::StateStart() {
    if (Dinosaur.DinosaurRun) {
        if (DinosaurRunGroup* runners = Runners()) runners->MoveOutDinosaur(Dinosaur.DinosaurRun);
        // Cleared even when there was no group to take the runner, so the sale starts without a
        // runner pointer.
        Dinosaur.DinosaurRun = nullptr;
    }
    DinosaurStateSell::Sell(Dinosaur);
}

}  // namespace dino
