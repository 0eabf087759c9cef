#pragma once
// The states of a dinosaur standing on the board: idle, held, the drop tests, the
// flight to a place, the merge and the sale.
#include "dinosaur/CommonStates.h"

namespace dino {

class DinosaurStateIdle final : public ADinosaurState {
public:
    using ADinosaurState::ADinosaurState;
    eDinosaurState State() const override { return eDinosaurState::Idle; }
    void StateStart() override;
    void OnPointerDown(platform::PointerEventData& e) override;
};

class DinosaurStateDrag final : public CommonDrag {
public:
    using CommonDrag::CommonDrag;
    eDinosaurState State() const override { return eDinosaurState::Drag; }

protected:
    eDinosaurState ReleaseState() const override { return eDinosaurState::CheckPlace; }
};

class DinosaurStateCheckPlace final : public CommonCheckPlace {
public:
    using CommonCheckPlace::CommonCheckPlace;
    eDinosaurState State() const override { return eDinosaurState::CheckPlace; }
    bool CheckToRun() override;
    bool CheckSell() override;
    void CheckPlace() override;
};

class DinosaurStateCheckBox final : public ADinosaurState {
public:
    DinosaurStateCheckBox(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : ADinosaurState(dinosaur), Place(place) {}
    eDinosaurState State() const override { return eDinosaurState::CheckBox; }
    void StateStart() override;

private:
    ::dino::Place& Place;
};

class DinosaurStateCheckDinosaur final : public CommonCheckDinosaur {
public:
    using CommonCheckDinosaur::CommonCheckDinosaur;
    eDinosaurState State() const override { return eDinosaurState::CheckDinosaur; }

protected:
    eDinosaurState IdleState() const override { return eDinosaurState::Idle; }
    eDinosaurState MoveState() const override { return eDinosaurState::MoveToPlace; }
    eDinosaurState MergeState() const override { return eDinosaurState::Merging; }
};

class DinosaurStateMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    eDinosaurState State() const override { return eDinosaurState::MoveToPlace; }
    void StateStart() override { SetMovement(eDinosaurState::Idle); }
};

class DinosaurStateMerging final : public CommonMerging {
public:
    using CommonMerging::CommonMerging;
    eDinosaurState State() const override { return eDinosaurState::Merging; }
    eDinosaurState NextState() const override { return eDinosaurState::Idle; }
};

class DinosaurStateSell final : public ADinosaurState {
public:
    using ADinosaurState::ADinosaurState;
    eDinosaurState State() const override { return eDinosaurState::Sell; }
    void StateStart() override { Sell(Dinosaur); }
    // Pays the base shop price, empties the place (saved) and leaves the game.
    static void Sell(::dino::Dinosaur& dinosaur);
};

}  // namespace dino
