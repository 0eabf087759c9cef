#pragma once
// The tutorial variants of the board and track states. They narrow what the player can
// do to what is being taught (no moves to empty places, no swaps with boxes, no runs
// before the first merge), keep the dinosaur in tutorial states, and complete the tips
// when the taught move succeeds.
#include "dinosaur/CommonStates.h"
#include "dinosaur/OnTrackStates.h"

namespace dino {

class TutorialIdle final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::TutorialIdle; }
    void StateStart() override;
    void OnPointerDown(platform::PointerEventData& e) override;
};

class TutorialDrag final : public CommonDrag {
public:
    using CommonDrag::CommonDrag;
    DinosaurState State() const override { return DinosaurState::TutorialDrag; }

protected:
    DinosaurState ReleaseState() const override { return DinosaurState::TutorialCheckPlace; }
    // The bin stays quiet: selling is not taught by dragging.
    bool SellFeedback() const override { return false; }
};

class TutorialCheckPlace final : public CommonCheckPlace {
public:
    using CommonCheckPlace::CommonCheckPlace;
    DinosaurState State() const override { return DinosaurState::TutorialCheckPlace; }
    // Only once the first merge is done; the place keeps the pose it had.
    bool CheckToRun() override;
    bool CheckSell() override;
    // Only a place holding a dinosaur is a target: no moves to empty places or boxes.
    void CheckPlace() override;
};

class TutorialCheckDinosaur final : public CommonCheckDinosaur {
public:
    using CommonCheckDinosaur::CommonCheckDinosaur;
    DinosaurState State() const override { return DinosaurState::TutorialCheckDinosaur; }
    // Decided at once; two of the last kind of a line fly home like any other miss.
    void Check(DinosaurState idleState) override;

protected:
    DinosaurState IdleState() const override { return DinosaurState::TutorialIdle; }
    DinosaurState MoveState() const override { return DinosaurState::TutorialMoveToPlace; }
    DinosaurState MergeState() const override { return DinosaurState::TutorialMerging; }
};

class TutorialMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    DinosaurState State() const override { return DinosaurState::TutorialMoveToPlace; }
    void StateStart() override { SetMovement(DinosaurState::TutorialIdle); }
};

class TutorialMerging final : public CommonMerging {
public:
    using CommonMerging::CommonMerging;
    DinosaurState State() const override { return DinosaurState::TutorialMerging; }
    DinosaurState NextState() const override { return DinosaurState::TutorialIdle; }
    void Perform() override;

protected:
    DinosaurState RefusedState() const override { return DinosaurState::TutorialMoveToPlace; }
};

class TutorialStartRun final : public DinosaurStateStartRun {
public:
    using DinosaurStateStartRun::DinosaurStateStartRun;
    DinosaurState State() const override { return DinosaurState::TutorialStartRun; }
    DinosaurState NextState() const override { return DinosaurState::TutorialRunning; }
};

class TutorialRecoverRun final : public DinosaurStateRecoverRun {
public:
    using DinosaurStateRecoverRun::DinosaurStateRecoverRun;
    DinosaurState State() const override { return DinosaurState::TutorialRecoverRun; }
    DinosaurState NextState() const override { return DinosaurState::TutorialRunning; }
};

class TutorialRunning final : public CommonRunning {
public:
    using CommonRunning::CommonRunning;
    DinosaurState State() const override { return DinosaurState::TutorialRunning; }
    DinosaurState NextState() const override { return DinosaurState::TutorialEndRun; }
    void StateStart() override;
    // The runner is called back only once the gift box has come.
    void OnPointerUp(platform::PointerEventData& e) override;

protected:
    DinosaurState DragState() const override { return DinosaurState::TutorialRunDrag; }
};

class TutorialRunDrag final : public CommonRunDrag {
public:
    using CommonRunDrag::CommonRunDrag;
    DinosaurState State() const override { return DinosaurState::TutorialRunDrag; }

protected:
    DinosaurState ReleaseState() const override { return DinosaurState::TutorialRunCheckPlace; }
};

class TutorialRunCheckPlace final : public CommonRunCheckPlace {
public:
    using CommonRunCheckPlace::CommonRunCheckPlace;
    DinosaurState State() const override { return DinosaurState::TutorialRunCheckPlace; }

protected:
    DinosaurState CheckDinosaurState() const override {
        return DinosaurState::TutorialRunCheckDinosaur;
    }
    DinosaurState MoveState() const override { return DinosaurState::TutorialRunMoveToPlace; }
};

class TutorialRunCheckDinosaur final : public CommonRunCheckDinosaur {
public:
    using CommonRunCheckDinosaur::CommonRunCheckDinosaur;
    DinosaurState State() const override { return DinosaurState::TutorialRunCheckDinosaur; }

protected:
    bool CanMerge(DinosaurState other) const override;
    DinosaurState MoveState() const override { return DinosaurState::TutorialRunMoveToPlace; }
    DinosaurState MergeState() const override { return DinosaurState::TutorialRunMerging; }
};

class TutorialRunMoveToPlace final : public CommonRunMoveToPlace {
public:
    using CommonRunMoveToPlace::CommonRunMoveToPlace;
    DinosaurState State() const override { return DinosaurState::TutorialRunMoveToPlace; }
    DinosaurState NextState() const override { return DinosaurState::TutorialRunning; }
};

class TutorialRunMerging final : public CommonRunMerging {
public:
    using CommonRunMerging::CommonRunMerging;
    DinosaurState State() const override { return DinosaurState::TutorialRunMerging; }
    DinosaurState NextState() const override { return DinosaurState::TutorialIdle; }

protected:
    DinosaurState RefusedState() const override { return DinosaurState::TutorialRunMoveToPlace; }
};

class TutorialEndRun final : public CommonEndRun {
public:
    using CommonEndRun::CommonEndRun;
    DinosaurState State() const override { return DinosaurState::TutorialEndRun; }
    // Back into the tutorial while it still runs or teaches selling; a normal dinosaur
    // once the tutorial is over.
    DinosaurState NextState() const override;
};

}  // namespace dino
