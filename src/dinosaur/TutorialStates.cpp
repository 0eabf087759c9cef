/*
 * Limits what a press, drop or tap does to a dinosaur during the tutorial, mostly by asking which
 * tips have been had. A press leads to TutorialDrag; after the release TutorialCheckPlace can send
 * the dinosaur to the track, sell it or pass an occupied target to TutorialCheckDinosaur, which
 * picks a merge, a swap or the way home. TutorialEndRun decides whether a returning dinosaur stays
 * in the tutorial states.
 */
#include "dinosaur/TutorialStates.h"

#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

using namespace dinosaur_scene;

namespace {

TutorialSystem& Tutorial() {
    return TutorialSystem::Instance();
}

bool IsLastOfLine(std::string_view id) {
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    // A table that fails to load counts as the end of the line, so no merge starts from
    // TutorialCheckDinosaur without it.
    return table == nullptr || table->Next(id) == DinosaurTable::NoNext;
}

}  // namespace

// ---- TutorialIdle ----

void TutorialIdle::StateStart() {
    Dinosaur.ChangeSpriteAlpha(0);
    if (Tutorial().IsTeachingSale()) Tutorial().ResetTutorialIdleDinosaur(Dinosaur);
}

void TutorialIdle::OnPointerDown(platform::PointerEventData& e) {
    GameSystem& game = GameSystem::Instance();
    // One drag at a time: the flag is shared, so pressing another dinosaur does nothing until it
    // is cleared.
    if (game.IsDragDinosaur) return;
    Dinosaur.MathMouseSpacing(e);
    Dinosaur.ChangeSpriteAlpha(0.5f);
    game.IsDragDinosaur = true;
    Dinosaur.SetState(DinosaurState::TutorialDrag);
}

// ---- TutorialCheckPlace ----

bool TutorialCheckPlace::CheckToRun() {
    DinosaurRunGroup* runners = Runners();
    if (runners == nullptr || Dinosaur.Place == nullptr) return false;
    if (!runners->IsOnPlace(*Dinosaur.BoxCollider2DCheckRange) || runners->IsFull()) return false;
    if (!Tutorial().HadTip(FeatureTip::DragToMerge1)) return false;
    // Comes last because it acts, while the tests above only ask: a full track or a missing tip
    // must stop the drop before anything is sent. The state changes only after a successful send,
    // since TutorialStartRun takes the runner which that send made.
    if (!Actions().SendToTrack(Dinosaur, Dinosaur.TransformDinosaurAnimate->position()))
        return false;
    Dinosaur.SetState(DinosaurState::TutorialStartRun);
    return true;
}

bool TutorialCheckPlace::CheckSell() {
    SellGroup* sell = Sell();
    if (sell == nullptr || !sell->IsOnSell(*Dinosaur.BoxCollider2DCheckRange)) return false;
    // Returning false here leaves the state and the Sale tip untouched, even though the drop was
    // on the bin.
    if (Dinosaur.IsMaxDinosaur()) return false;
    Dinosaur.SetState(DinosaurState::Sell);
    Tutorial().TouchTip(FeatureTip::Sale);
    return true;
}

void TutorialCheckPlace::CheckPlace() {
    PlaceGroup* board = Board();
    ::dino::Place* target = board ? board->GetOnPlace(*Dinosaur.BoxCollider2DCheckRange,
                                                      Dinosaur.TransformDinosaurAnimate->position())
                                  : nullptr;
    if (target && target->HasDinosaur())
        Dinosaur.SetState(DinosaurState::TutorialCheckDinosaur, *target);
    else
        Dinosaur.SetState(DinosaurState::TutorialMoveToPlace);
}

// ---- TutorialCheckDinosaur ----

void TutorialCheckDinosaur::Check(DinosaurState idleState) {
    ::dino::Dinosaur* other = Place.Dinosaur;
    if (other == nullptr || Dinosaur.Place == nullptr) {
        Dinosaur.SetState(MoveState());
        return;
    }
    // If the place holds the dropped dinosaur itself, the ids match but its state is neither
    // TutorialIdle nor TutorialRunning, so it goes home instead of merging with itself.
    const DinosaurState otherState = other->GetNowState();
    if (other->ID == Dinosaur.ID) {
        const bool canMerge = otherState == DinosaurState::TutorialIdle ||
                              otherState == DinosaurState::TutorialRunning;
        if (canMerge && !IsLastOfLine(Dinosaur.ID))
            Dinosaur.SetState(MergeState(), Place);
        else
            Dinosaur.SetState(MoveState());
    } else if (otherState == idleState) {
        // Different kinds swap only while the other one is in idleState; a running one keeps its
        // place and the dropped one goes home.
        SwapDinosaur(*other, *Dinosaur.Place);
    } else {
        Dinosaur.SetState(MoveState());
    }
}

// ---- TutorialMerging ----

void TutorialMerging::Perform() {
    if (auto* collider = Dinosaur.gameObject().GetComponent<platform::BoxCollider2D>())
        collider->SetEnabled(true);
    CommonMerging::Perform();
}

// ---- TutorialStartRun, TutorialRunning ----

void TutorialRunning::StateStart() {
    CommonRunning::StateStart();
    if (Tutorial().IsTeachingSale()) Tutorial().ResetTutorialIdleDinosaur(Dinosaur);
}

void TutorialRunning::OnPointerUp(platform::PointerEventData& e) {
    if (Tutorial().HadTip(FeatureTip::NewBox)) CommonRunning::OnPointerUp(e);
}

// ---- the track side ----

bool TutorialRunCheckDinosaur::CanMerge(DinosaurState other) const {
    // Adds TutorialIdle to the states the common check accepts, so the picture of a running
    // dinosaur can also merge with one resting in the tutorial.
    return other == DinosaurState::TutorialIdle || CommonRunCheckDinosaur::CanMerge(other);
}

DinosaurState TutorialEndRun::NextState() const {
    // The sale lesson outranks the tip: with DragToTrack2 already had, the dinosaur still returns
    // to TutorialIdle while selling is taught, and to Idle otherwise.
    if (Tutorial().IsTeachingSale()) return DinosaurState::TutorialIdle;
    return Tutorial().HadTip(FeatureTip::DragToTrack2) ? DinosaurState::Idle
                                                       : DinosaurState::TutorialIdle;
}

}  // namespace dino
