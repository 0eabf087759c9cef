/*
 * Turns a press, a release or a refusal on the board into the next state. Idle leads to Drag and
 * Drag to CheckPlace, which settles a drop itself or hands the target place on to CheckBox or
 * CheckDinosaur. Those checks ask the tutorial rules first and the game actions second, then
 * switch state. Most refusals end in MoveToPlace, so the board has to be changed before that
 * switch: the flight goes to wherever the dinosaur belongs by then.
 */
#include "dinosaur/BoardStates.h"

#include "actions/GameActions.h"
#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "dinosaur/SceneRefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using namespace dinosaur_scene;

// ---- Idle ----

void DinosaurStateIdle::StateStart() {
    Dinosaur.ChangeSpriteAlpha(0);
    if (Rules().RepicksDinosaurToSell(Dinosaur))
        Actions().Present({.Type = GameEventType::LessonDinosaurSettled, .Subject = &Dinosaur});
}

// The spacing is taken while the figure is still at rest, so the first drag step doesn't make it
// jump to the finger. The drag flag raised here is lowered again by CommonDrag::StateEnd.
void DinosaurStateIdle::OnPointerDown(platform::PointerEventData& e) {
    if (IsDragging()) return;
    Dinosaur.MathMouseSpacing(e);
    Dinosaur.ChangeSpriteAlpha(0.5f);
    SetDragging(true);
    Dinosaur.SetState(DinosaurState::Drag);
}

// ---- Drag ----

bool DinosaurStateDrag::SellAreaAnswers() const {
    return CommonDrag::SellAreaAnswers() && Rules().SellAreaAnswers(Dinosaur);
}

// ---- CheckPlace ----

void DinosaurStateCheckPlace::StateStart() {
    // A check that returns true has already switched the state, so nothing more may run here; a
    // second switch would override the first.
    if (CheckToRun()) return;
    if (CheckSell()) return;
    CheckPlace();
}

// SendToTrack comes last because it acts, while the tests before it only ask. A full track or a
// refusal returns false, and the drop is then tested against the sell area and the places.
bool DinosaurStateCheckPlace::CheckToRun() {
    DinosaurRunGroup* runners = Runners();
    if (runners == nullptr || Dinosaur.Place == nullptr) return false;
    if (!runners->IsOnPlace(*Dinosaur.BoxCollider2DCheckRange) || runners->IsFull()) return false;
    if (!Rules().MaySendToTrack(Dinosaur)) return false;
    if (!Actions().SendToTrack(Dinosaur, Dinosaur.TransformDinosaurAnimate->position()))
        return false;
    Dinosaur.SetState(DinosaurState::StartRun);
    return true;
}

bool DinosaurStateCheckPlace::CheckSell() {
    SellGroup* sell = Sell();
    if (sell == nullptr || !sell->IsOnSell(*Dinosaur.BoxCollider2DCheckRange)) return false;
    // The highest kind isn't refused outright: false lets the place test go on with the same drop.
    if (Dinosaur.IsMaxDinosaur()) return false;
    Dinosaur.SetState(DinosaurState::Sell);
    return true;
}

void DinosaurStateCheckPlace::CheckPlace() {
    ::dino::Place* own = Dinosaur.Place;
    PlaceGroup* board = Board();
    ::dino::Place* target = board ? board->GetOnPlace(*Dinosaur.BoxCollider2DCheckRange,
                                                      Dinosaur.TransformDinosaurAnimate->position())
                                  : nullptr;
    // No target, the own place and a dinosaur without a place all fly home. An occupied target is
    // tested before MayDropOnEmptyOrBox, so that rule has no say in swaps and merges.
    if (target == nullptr || target == own || own == nullptr) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
    } else if (target->HasDinosaur()) {
        Dinosaur.SetState(DinosaurState::CheckDinosaur, *target);
    } else if (!Rules().MayDropOnEmptyOrBox(Dinosaur)) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
    } else if (target->HasBox()) {
        Dinosaur.SetState(DinosaurState::CheckBox, *target);
    } else {
        Actions().Move(*own, *target);
        Dinosaur.SetState(DinosaurState::MoveToPlace);
    }
}

// ---- CheckBox ----

void DinosaurStateCheckBox::StateStart() {
    ::dino::Box* box = Place.Box;
    ::dino::Place* own = Dinosaur.Place;
    if (box == nullptr || own == nullptr) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    const bool swapped = Actions().SwapWithBox(*own, Place);
    Dinosaur.SetState(DinosaurState::MoveToPlace);
    // The box was read before the swap, so this reaches the same box whatever the place holds now.
    if (swapped) box->SetState(BoxState::MoveToPlace);
}

// ---- CheckDinosaur ----

void DinosaurStateCheckDinosaur::StateStart() {
    ::dino::Dinosaur* other = Place.Dinosaur;
    ::dino::Place* own = Dinosaur.Place;
    if (other == nullptr || own == nullptr) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    // Different kinds can only swap, and after a swap both fly, each to its new place. Equal kinds
    // merge only if a next kind exists; the highest one flies home.
    if (other->ID != Dinosaur.ID) {
        if (Rules().MaySwapWith(Dinosaur, *other) && Actions().Swap(*own, Place))
            other->SetState(DinosaurState::MoveToPlace);
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    if (!NextKind(Dinosaur.ID).empty() && Rules().AcceptsMerge(Dinosaur, *other, false))
        Dinosaur.SetState(DinosaurState::Merging, Place);
    else
        Dinosaur.SetState(DinosaurState::MoveToPlace);
}

// ---- Merging ----

void DinosaurStateMerging::StateStart() {
    // This only switches the collider on; when the rule says no, it stays as it was.
    if (Rules().MergeEnablesTouch(Dinosaur))
        if (auto* collider = Dinosaur.gameObject().GetComponent<platform::BoxCollider2D>())
            collider->SetEnabled(true);
    Perform();
}

// ---- Sell ----

void DinosaurStateSell::Sell(::dino::Dinosaur& dinosaur) {
    // The bucket goes idle before the sale is tried, so a refused sale leaves no lit bucket
    // behind.
    if (SellGroup* sell = dinosaur_scene::Sell(dinosaur)) sell->IdleRemoveBucket();
    // A refused sale leaves the dinosaur where it was: it flies home.
    if (!Context(dinosaur).Actions->Sell(dinosaur))
        dinosaur.SetState(dinosaur.DinosaurRun ? DinosaurState::RunMoveToPlace
                                               : DinosaurState::MoveToPlace);
}

}  // namespace dino
