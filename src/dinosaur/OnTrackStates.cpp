#include "dinosaur/OnTrackStates.h"

#include "board/Place.h"
#include "dinosaur/BoardStates.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using namespace dinosaur_scene;

void DinosaurStateStartRun::SetDinosaurRun() {
    // The send to the track made the runner.
    TakeRunner(Dinosaur.DinosaurRun);
}

void DinosaurStateRecoverRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    if (runners == nullptr || Dinosaur.Place == nullptr) {
        TakeRunner(nullptr);
        return;
    }
    const DinosaurRunSaveState& pose =
        PlayerDataSystem::Instance().GetPlaceState(Dinosaur.Place->PlaceID).DinosaurRunSaveState;
    TakeRunner(runners->MoveInDinosaur(Dinosaur.ID, pose));
}

void DinosaurStateRunSell::StateStart() {
    DinosaurStateSell::Sell(Dinosaur);
}

}  // namespace dino
