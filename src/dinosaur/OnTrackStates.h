#pragma once
// The states of a dinosaur from the moment its runner is asked for until it is back
// on the board: starting and restoring a run, running, calling the runner back, and
// dragging the picture off the place to merge or sell it while the runner runs.
#include "dinosaur/CommonStates.h"

namespace dino {

class DinosaurStateStartRun final : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    DinosaurState State() const override { return DinosaurState::StartRun; }
    // The send to the track made the runner.
    void SetDinosaurRun() override;
};

class DinosaurStateRecoverRun final : public CommonStartRun {
public:
    using CommonStartRun::CommonStartRun;
    DinosaurState State() const override { return DinosaurState::RecoverRun; }
    // The runner of the saved pose (the board has repaired a pose the track cannot
    // continue before the dinosaur is set up).
    void SetDinosaurRun() override;
};

class DinosaurStateRunning final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::Running; }
    void StateStart() override;
    // A tap calls the runner back.
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
};

// The picture dragged off a running dinosaur's place; the runner keeps running.
class DinosaurStateRunDrag final : public CommonDrag {
public:
    using CommonDrag::CommonDrag;
    DinosaurState State() const override { return DinosaurState::RunDrag; }
    void StateStart() override;

protected:
    DinosaurState ReleaseState() const override { return DinosaurState::RunCheckPlace; }
};

class DinosaurStateRunCheckPlace final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::RunCheckPlace; }
    void StateStart() override;
};

class DinosaurStateRunCheckDinosaur final : public IDinosaurState {
public:
    DinosaurStateRunCheckDinosaur(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    DinosaurState State() const override { return DinosaurState::RunCheckDinosaur; }
    void StateStart() override;

private:
    ::dino::Place& Place;
};

class DinosaurStateRunMoveToPlace final : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    DinosaurState State() const override { return DinosaurState::RunMoveToPlace; }
    void StateStart() override { SetMovement(DinosaurState::Running); }

protected:
    // Back on the place the figure hides again: the runner is still out there.
    void Arrive(DinosaurState nextState) override;
};

class DinosaurStateRunMerging final : public MergeStateBase {
public:
    using MergeStateBase::MergeStateBase;
    DinosaurState State() const override { return DinosaurState::RunMerging; }

protected:
    DinosaurState RefusedState() const override { return DinosaurState::RunMoveToPlace; }
};

class DinosaurStateRunSell final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::RunSell; }
    void StateStart() override;
};

// Tapped while running: the runner leaves the track and the figure jumps home.
class DinosaurStateEndRun final : public IDinosaurState {
public:
    static constexpr float MoveTime = 0.1f;
    using IDinosaurState::IDinosaurState;
    DinosaurState State() const override { return DinosaurState::EndRun; }
    void StateStart() override;
    void StateEnd() override;

private:
    platform::TweenRef tween_;
};

}  // namespace dino
