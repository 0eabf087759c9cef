#pragma once
// The tutorial variants of the board and track states. They narrow what the player can
// do to what is being taught (no moves to empty places, no swaps with boxes, no runs
// before the first merge), keep the dinosaur in tutorial states, and complete the tips
// when the taught move succeeds.
#include "dinosaur/CommonStates.h"
#include "dinosaur/TrackStates.h"

namespace dino {

class TutorialIdle final : public ADinosaurState {
public:
    using ADinosaurState::ADinosaurState;
    eDinosaurState State() const override { return eDinosaurState::TutorialIdle; }
    void StateStart() override;
    void OnPointerDown(platform::PointerEventData& e) override;
};

class TutorialDrag final : public CommonDrag {
public:
    using CommonDrag::CommonDrag;
    eDinosaurState State() const override { return eDinosaurState::TutorialDrag; }

protected:
    eDinosaurState ReleaseState() const override { return eDinosaurState::TutorialCheckPlace; }
    // The bin stays quiet: selling is not taught by dragging.
    bool SellFeedback() const override { return false; }
};

class TutorialCheckPlace final : public CommonCheckPlace {
public:
    using CommonCheckPlace::CommonCheckPlace;
    eDinosaurState State() const override { return eDinosaurState::TutorialCheckPlace; }
    // Only once the first merge is done; the place keeps the pose it had.
    bool CheckToRun() override;
    bool CheckSell() override;
    // Only a place holding a dinosaur is a target: no moves to empty places or boxes.
    void CheckPlace() override;
};

class TutorialCheckDinosaur final : public CommonCheckDinosaur {
public:
    using CommonCheckDinosaur::CommonCheckDinosaur;
    eDinosaurState State() const override { return eDinosaurState::TutorialCheckDinosaur; }
    // Decided at once; two of the last kind of a line fly home like any other miss.
    void Check(eDinosaurState idleState) override;

protected:
    eDinosaurState IdleState() const override { return eDinosaurState::TutorialIdle; }
    eDinosaurState MoveState() const override { return eDinosaurState::TutorialMoveToPlace; }
    eDinosaurState MergeState() const override { return eDinosaurState::TutorialMerging; }
};

class TutorialMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    eDinosaurState State() const override { return eDinosaurState::TutorialMoveToPlace; }
    void StateStart() override { SetMovement(eDinosaurState::TutorialIdle); }
};

class TutorialMerging final : public CommonMerging {
public:
    using CommonMerging::CommonMerging;
    eDinosaurState State() const override { return eDinosaurState::TutorialMerging; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialIdle; }
    void Perform() override;
};

class TutorialStartRun final : public DinosaurStateStartRun {
public:
    using DinosaurStateStartRun::DinosaurStateStartRun;
    eDinosaurState State() const override { return eDinosaurState::TutorialStartRun; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialRunning; }
    void StateStart() override;
};

class TutorialRecoverRun final : public DinosaurStateRecoverRun {
public:
    using DinosaurStateRecoverRun::DinosaurStateRecoverRun;
    eDinosaurState State() const override { return eDinosaurState::TutorialRecoverRun; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialRunning; }
};

class TutorialRunning final : public CommonRunning {
public:
    using CommonRunning::CommonRunning;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunning; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialEndRun; }
    void StateStart() override;
    // The runner is called back only once the gift box has come.
    void OnPointerUp(platform::PointerEventData& e) override;

protected:
    eDinosaurState DragState() const override { return eDinosaurState::TutorialRunDrag; }
};

class TutorialRunDrag final : public CommonRunDrag {
public:
    using CommonRunDrag::CommonRunDrag;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunDrag; }

protected:
    eDinosaurState ReleaseState() const override { return eDinosaurState::TutorialRunCheckPlace; }
};

class TutorialRunCheckPlace final : public CommonRunCheckPlace {
public:
    using CommonRunCheckPlace::CommonRunCheckPlace;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunCheckPlace; }

protected:
    eDinosaurState CheckDinosaurState() const override {
        return eDinosaurState::TutorialRunCheckDinosaur;
    }
    eDinosaurState MoveState() const override { return eDinosaurState::TutorialRunMoveToPlace; }
};

class TutorialRunCheckDinosaur final : public CommonRunCheckDinosaur {
public:
    using CommonRunCheckDinosaur::CommonRunCheckDinosaur;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunCheckDinosaur; }

protected:
    bool CanMerge(eDinosaurState other) const override;
    eDinosaurState MoveState() const override { return eDinosaurState::TutorialRunMoveToPlace; }
    eDinosaurState MergeState() const override { return eDinosaurState::TutorialRunMerging; }
};

class TutorialRunMoveToPlace final : public CommonRunMoveToPlace {
public:
    using CommonRunMoveToPlace::CommonRunMoveToPlace;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunMoveToPlace; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialRunning; }
};

// Its discovery step is the common one: the level milestones are not checked here.
class TutorialRunMerging final : public CommonRunMerging {
public:
    using CommonRunMerging::CommonRunMerging;
    eDinosaurState State() const override { return eDinosaurState::TutorialRunMerging; }
    eDinosaurState NextState() const override { return eDinosaurState::TutorialIdle; }
    void Perform() override;
};

class TutorialEndRun final : public CommonEndRun {
public:
    using CommonEndRun::CommonEndRun;
    eDinosaurState State() const override { return eDinosaurState::TutorialEndRun; }
    // Back into the tutorial while it still runs or teaches selling; a normal dinosaur
    // once the tutorial is over.
    eDinosaurState NextState() const override;
};

}  // namespace dino
