#pragma once
// The states of a dinosaur from the moment its runner is asked for until it is back
// on the board: starting and restoring a run, running, calling the runner back, and
// dragging the picture off the place to merge or sell it while the runner runs.
#include "dinosaur/CommonStates.h"

namespace dino {

class DinosaurStateStartRun : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    eDinosaurState State() const override { return eDinosaurState::StartRun; }
    eDinosaurState NextState() const override { return eDinosaurState::Running; }
    // A new runner at the figure's drop point.
    void SetDinosaurRun() override;
};

class DinosaurStateRecoverRun : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    eDinosaurState State() const override { return eDinosaurState::RecoverRun; }
    eDinosaurState NextState() const override { return eDinosaurState::Running; }
    // The runner of the saved pose (the board has repaired a pose the track cannot
    // continue before the dinosaur is set up).
    void SetDinosaurRun() override;
};

class DinosaurStateRunning final : public CommonRunning {
public:
    using CommonRunning::CommonRunning;
    eDinosaurState State() const override { return eDinosaurState::Running; }
    eDinosaurState NextState() const override { return eDinosaurState::EndRun; }

protected:
    eDinosaurState DragState() const override { return eDinosaurState::RunDrag; }
};

class DinosaurStateRunDrag final : public CommonRunDrag {
public:
    using CommonRunDrag::CommonRunDrag;
    eDinosaurState State() const override { return eDinosaurState::RunDrag; }

protected:
    eDinosaurState ReleaseState() const override { return eDinosaurState::RunCheckPlace; }
};

class DinosaurStateRunCheckPlace final : public CommonRunCheckPlace {
public:
    using CommonRunCheckPlace::CommonRunCheckPlace;
    eDinosaurState State() const override { return eDinosaurState::RunCheckPlace; }

protected:
    eDinosaurState CheckDinosaurState() const override { return eDinosaurState::RunCheckDinosaur; }
    eDinosaurState MoveState() const override { return eDinosaurState::RunMoveToPlace; }
};

class DinosaurStateRunCheckDinosaur final : public CommonRunCheckDinosaur {
public:
    using CommonRunCheckDinosaur::CommonRunCheckDinosaur;
    eDinosaurState State() const override { return eDinosaurState::RunCheckDinosaur; }

protected:
    eDinosaurState MoveState() const override { return eDinosaurState::RunMoveToPlace; }
    eDinosaurState MergeState() const override { return eDinosaurState::RunMerging; }
};

class DinosaurStateRunMoveToPlace final : public CommonRunMoveToPlace {
public:
    using CommonRunMoveToPlace::CommonRunMoveToPlace;
    eDinosaurState State() const override { return eDinosaurState::RunMoveToPlace; }
    eDinosaurState NextState() const override { return eDinosaurState::Running; }
};

class DinosaurStateRunMerging final : public CommonRunMerging {
public:
    using CommonRunMerging::CommonRunMerging;
    eDinosaurState State() const override { return eDinosaurState::RunMerging; }
    eDinosaurState NextState() const override { return eDinosaurState::Idle; }
    // The common discovery, then the tutorial's level milestones.
    void CheckNewDinosaur() override;
};

class DinosaurStateRunSell final : public ADinosaurState {
public:
    using ADinosaurState::ADinosaurState;
    eDinosaurState State() const override { return eDinosaurState::RunSell; }
    void StateStart() override;
};

class DinosaurStateEndRun final : public CommonEndRun {
public:
    using CommonEndRun::CommonEndRun;
    eDinosaurState State() const override { return eDinosaurState::EndRun; }
    eDinosaurState NextState() const override { return eDinosaurState::Idle; }
};

}  // namespace dino
