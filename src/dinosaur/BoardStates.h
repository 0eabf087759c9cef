#pragma once
// The states of a dinosaur standing on the board: idle, held, the drop tests, the
// flight to a place, the merge and the sale. A dinosaur in the tutorial's lesson runs
// the same states; the tutorial rules narrow what its drops may do.
#include "dinosaur/CommonStates.h"

namespace dino {

// Waits for a press; the pointer hooks not overridden here do nothing.
class DinosaurStateIdle final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::Idle; }
    void StateStart() override;
    void OnPointerDown(platform::PointerEventData& e) override;
};

class DinosaurStateDrag final : public CommonDrag {
public:
    using CommonDrag::CommonDrag;
    DinosaurState State() const override { return DinosaurState::Drag; }

protected:
    DinosaurState ReleaseState() const override { return DinosaurState::CheckPlace; }
    bool SellAreaAnswers() const override;
};

// The drop test: the track, then the sell area, then the places; the first that takes
// the dinosaur decides.
class DinosaurStateCheckPlace final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::CheckPlace; }
    void StateStart() override;

private:
    bool CheckToRun();
    bool CheckSell();
    void CheckPlace();
};

// Swaps places with a box. Place is the target and is held by reference, so it has to outlive the
// state.
class DinosaurStateCheckBox final : public IDinosaurState {
public:
    DinosaurStateCheckBox(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    DinosaurState State() const override { return DinosaurState::CheckBox; }
    void StateStart() override;

private:
    ::dino::Place& Place;
};

// Dropped on a place that holds a dinosaur: swap, merge or fly home.
class DinosaurStateCheckDinosaur final : public IDinosaurState {
public:
    DinosaurStateCheckDinosaur(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    DinosaurState State() const override { return DinosaurState::CheckDinosaur; }
    void StateStart() override;

private:
    ::dino::Place& Place;
};

// Reaches Idle when the flight ends, not when it starts, so a press during the flight does not
// pick the dinosaur up.
class DinosaurStateMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    DinosaurState State() const override { return DinosaurState::MoveToPlace; }
    void StateStart() override { SetMovement(DinosaurState::Idle); }
};

class DinosaurStateMerging final : public MergeStateBase {
public:
    using MergeStateBase::MergeStateBase;
    DinosaurState State() const override { return DinosaurState::Merging; }
    void StateStart() override;

protected:
    DinosaurState RefusedState() const override { return DinosaurState::MoveToPlace; }
};

// The sale is done entirely in StateStart; the static Sell also works for a dinosaur that is in
// another state.
class DinosaurStateSell final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::Sell; }
    void StateStart() override { Sell(Dinosaur); }
    // The sale is the game actions'; a sold dinosaur leaves the game.
    static void Sell(::dino::Dinosaur& dinosaur);
};

}  // namespace dino
