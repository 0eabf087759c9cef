#pragma once
// The states of a dinosaur standing on the board: idle, held, the drop tests, the
// flight to a place, the merge and the sale.
#include "dinosaur/CommonStates.h"

namespace dino {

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
};

class DinosaurStateCheckPlace final : public CommonCheckPlace {
public:
    using CommonCheckPlace::CommonCheckPlace;
    DinosaurState State() const override { return DinosaurState::CheckPlace; }
    bool CheckToRun() override;
    bool CheckSell() override;
    void CheckPlace() override;
};

class DinosaurStateCheckBox final : public IDinosaurState {
public:
    DinosaurStateCheckBox(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    DinosaurState State() const override { return DinosaurState::CheckBox; }
    void StateStart() override;

private:
    ::dino::Place& Place;
};

class DinosaurStateCheckDinosaur final : public CommonCheckDinosaur {
public:
    using CommonCheckDinosaur::CommonCheckDinosaur;
    DinosaurState State() const override { return DinosaurState::CheckDinosaur; }

protected:
    DinosaurState IdleState() const override { return DinosaurState::Idle; }
    DinosaurState MoveState() const override { return DinosaurState::MoveToPlace; }
    DinosaurState MergeState() const override { return DinosaurState::Merging; }
};

class DinosaurStateMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    DinosaurState State() const override { return DinosaurState::MoveToPlace; }
    void StateStart() override { SetMovement(DinosaurState::Idle); }
};

class DinosaurStateMerging final : public CommonMerging {
public:
    using CommonMerging::CommonMerging;
    DinosaurState State() const override { return DinosaurState::Merging; }
    DinosaurState NextState() const override { return DinosaurState::Idle; }
};

class DinosaurStateSell final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::Sell; }
    void StateStart() override { Sell(Dinosaur); }
    // The sale is the game actions'; a sold dinosaur leaves the game.
    static void Sell(::dino::Dinosaur& dinosaur);
};

}  // namespace dino
