/*
 * Drives a dinosaur whose runner is on the track, from taking the runner to the figure's jump
 * home. Running branches on the touch: a tap can lead to EndRun, a drag leads to RunDrag, whose
 * release goes to RunCheckPlace and perhaps RunCheckDinosaur. These two decide in StateStart and
 * switch at once, ending in a sale, a merge or RunMoveToPlace, which returns to Running.
 */
#include "dinosaur/OnTrackStates.h"

#include "actions/GameActions.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/BoardStates.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "dinosaur/SceneRefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using namespace dinosaur_scene;
using platform::TweenSystem;

// ---- StartRun, RecoverRun ----

void DinosaurStateStartRun::SetDinosaurRun() {
    TakeRunner(Dinosaur.DinosaurRun);
}

void DinosaurStateRecoverRun::SetDinosaurRun() {
    DinosaurRunGroup* runners = Runners();
    // Without a runner group or a place no saved pose can be restored, so the state goes on with a
    // null runner.
    if (runners == nullptr || Dinosaur.Place == nullptr) {
        TakeRunner(nullptr);
        return;
    }
    const DinosaurRunSaveState& pose =
        Context(Dinosaur).Data->GetPlaceState(Dinosaur.Place->PlaceID).DinosaurRunSaveState;
    TakeRunner(runners->MoveInDinosaur(Dinosaur.ID, pose));
}

// ---- Running ----

void DinosaurStateRunning::StateStart() {
    Dinosaur.ChangeSpriteAlpha(0.5f);
    if (Rules().RepicksDinosaurToSell(Dinosaur))
        Actions().Present({.Type = GameEventType::LessonDinosaurSettled, .Subject = &Dinosaur});
}

void DinosaurStateRunning::OnPointerUp(platform::PointerEventData&) {
    if (Rules().MayCallBack(Dinosaur)) Dinosaur.SetState(DinosaurState::EndRun);
}

// After this switch the release reaches RunDrag instead of Running, so ending a drag does not call
// the runner back.
void DinosaurStateRunning::OnBeginDrag(platform::PointerEventData&) {
    Dinosaur.SetState(DinosaurState::RunDrag);
}

// ---- RunDrag ----

void DinosaurStateRunDrag::StateStart() {
    Dinosaur.ShowAnimate(true);
    CommonDrag::StateStart();
}

// ---- RunCheckPlace, RunCheckDinosaur ----

void DinosaurStateRunCheckPlace::StateStart() {
    const platform::BoxCollider2D& range = *Dinosaur.BoxCollider2DCheckRange;
    SellGroup* sell = Sell();
    // The bin is tested before the places; a dinosaur that IsMaxDinosaur holds for falls through
    // to the place check.
    if (sell && sell->IsOnSell(range) && !Dinosaur.IsMaxDinosaur()) {
        Dinosaur.SetState(DinosaurState::RunSell);
        return;
    }
    PlaceGroup* board = Board();
    ::dino::Place* target =
        board ? board->GetOnPlace(range, Dinosaur.TransformDinosaurAnimate->position()) : nullptr;
    // The dinosaur's own place, or one without a dinosaur, sends the figure home: dragging does
    // not move a running dinosaur to another place.
    if (target && target != Dinosaur.Place && target->HasDinosaur())
        Dinosaur.SetState(DinosaurState::RunCheckDinosaur, *target);
    else
        Dinosaur.SetState(DinosaurState::RunMoveToPlace);
}

void DinosaurStateRunCheckDinosaur::StateStart() {
    ::dino::Dinosaur* other = Place.Dinosaur;
    // The kinds must match and have a successor: two of the last kind get an empty NextKind, so
    // the figure goes home.
    if (other && other->ID == Dinosaur.ID && !NextKind(Dinosaur.ID).empty() &&
        Rules().AcceptsMerge(Dinosaur, *other, true))
        Dinosaur.SetState(DinosaurState::RunMerging, Place);
    else
        Dinosaur.SetState(DinosaurState::RunMoveToPlace);
}

// ---- RunMoveToPlace ----

void DinosaurStateRunMoveToPlace::Arrive(DinosaurState nextState) {
    Dinosaur.ShowAnimate(false);
    Dinosaur.SetState(nextState);
}

// ---- RunSell ----

void DinosaurStateRunSell::StateStart() {
    DinosaurStateSell::Sell(Dinosaur);
}

// ---- EndRun ----

void DinosaurStateEndRun::StateStart() {
    Dinosaur.ShowAnimate(true);
    // The position is read before CallBack, because that takes the runner off the track.
    if (Dinosaur.DinosaurRun)
        Dinosaur.TransformDinosaurAnimate->SetPosition(
            Dinosaur.DinosaurRun->transform().position());
    Actions().CallBack(Dinosaur);
    tween_ = TweenSystem::Get()
                 .LocalMove(*Dinosaur.TransformDinosaurAnimate, {}, MoveTime)
                 .OnComplete([this] {
                     // Decided on arrival: the lesson may have moved on during the jump.
                     Dinosaur.SetInLesson(Rules().StaysInLessonAfterRun(Dinosaur));
                     Dinosaur.SetState(DinosaurState::Idle);
                 });
}

void DinosaurStateEndRun::StateEnd() {
    // The completion callback holds this, so a tween still running when the state ends is killed
    // before it can force a dinosaur that has moved on into Idle.
    tween_.Kill();
    Dinosaur.ChangeSpriteAlpha(0);
}

}  // namespace dino
