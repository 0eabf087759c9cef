#pragma once
// The states of a dinosaur from the moment its runner is asked for until it is back
// on the board: starting and restoring a run, running, calling the runner back, and
// dragging the picture off the place to merge or sell it while the runner runs.
#include "dinosaur/CommonStates.h"

namespace dino {

class DinosaurStateStartRun : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    DinosaurState State() const override { return DinosaurState::StartRun; }
    DinosaurState NextState() const override { return DinosaurState::Running; }
    // A new runner at the figure's drop point.
    void SetDinosaurRun() override;
};

class DinosaurStateRecoverRun : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    DinosaurState State() const override { return DinosaurState::RecoverRun; }
    DinosaurState NextState() const override { return DinosaurState::Running; }
    // The runner of the saved pose (the board has repaired a pose the track cannot
    // continue before the dinosaur is set up).
    void SetDinosaurRun() override;
};

class DinosaurStateRunning final : public CommonRunning {
public:
    using CommonRunning::CommonRunning;
    DinosaurState State() const override { return DinosaurState::Running; }
    DinosaurState NextState() const override { return DinosaurState::EndRun; }

protected:
    DinosaurState DragState() const override { return DinosaurState::RunDrag; }
};

class DinosaurStateRunDrag final : public CommonRunDrag {
public:
    using CommonRunDrag::CommonRunDrag;
    DinosaurState State() const override { return DinosaurState::RunDrag; }

protected:
    DinosaurState ReleaseState() const override { return DinosaurState::RunCheckPlace; }
};

class DinosaurStateRunCheckPlace final : public CommonRunCheckPlace {
public:
    using CommonRunCheckPlace::CommonRunCheckPlace;
    DinosaurState State() const override { return DinosaurState::RunCheckPlace; }

protected:
    DinosaurState CheckDinosaurState() const override { return DinosaurState::RunCheckDinosaur; }
    DinosaurState MoveState() const override { return DinosaurState::RunMoveToPlace; }
};

class DinosaurStateRunCheckDinosaur final : public CommonRunCheckDinosaur {
public:
    using CommonRunCheckDinosaur::CommonRunCheckDinosaur;
    DinosaurState State() const override { return DinosaurState::RunCheckDinosaur; }

protected:
    DinosaurState MoveState() const override { return DinosaurState::RunMoveToPlace; }
    DinosaurState MergeState() const override { return DinosaurState::RunMerging; }
};

class DinosaurStateRunMoveToPlace final : public CommonRunMoveToPlace {
public:
    using CommonRunMoveToPlace::CommonRunMoveToPlace;
    DinosaurState State() const override { return DinosaurState::RunMoveToPlace; }
    DinosaurState NextState() const override { return DinosaurState::Running; }
};

class DinosaurStateRunMerging final : public CommonRunMerging {
public:
    using CommonRunMerging::CommonRunMerging;
    DinosaurState State() const override { return DinosaurState::RunMerging; }
    DinosaurState NextState() const override { return DinosaurState::Idle; }
};

class DinosaurStateRunSell final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::RunSell; }
    void StateStart() override;
};

class DinosaurStateEndRun final : public CommonEndRun {
public:
    using CommonEndRun::CommonEndRun;
    DinosaurState State() const override { return DinosaurState::EndRun; }
    DinosaurState NextState() const override { return DinosaurState::Idle; }
};

}  // namespace dino
