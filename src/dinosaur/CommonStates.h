#pragma once
// What a board state and its tutorial variant share. Each base carries the behaviour;
// the variants override only the small virtual steps (which state comes next, which
// tests apply).
#include <string>

#include "dinosaur/IDinosaurState.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace dino {

class DinosaurRun;
class Place;

// Picked up: the figure follows the finger, the places of the same kind light up and
// the sell area answers, until the finger is lifted.
class CommonDrag : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void StateEnd() override;

protected:
    // The drop test that follows the release.
    virtual DinosaurState ReleaseState() const = 0;
    // Whether the sell area shows its drag feedback.
    virtual bool SellFeedback() const;
};

// The drop test: the track, then the sell area, then the places; the first that takes
// the dinosaur decides.
class CommonCheckPlace : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    virtual bool CheckToRun() = 0;
    virtual bool CheckSell() = 0;
    virtual void CheckPlace() = 0;
};

// Dropped on a place that holds a dinosaur: swap, merge or fly home.
class CommonCheckDinosaur : public IDinosaurState {
public:
    CommonCheckDinosaur(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    void StateStart() override { Check(IdleState()); }
    // idleState: the state in which the other dinosaur can be swapped with.
    virtual void Check(DinosaurState idleState);
    virtual void SwapDinosaur(::dino::Dinosaur& other, ::dino::Place& placeOld);

protected:
    virtual DinosaurState IdleState() const = 0;
    virtual DinosaurState MoveState() const = 0;
    virtual DinosaurState MergeState() const = 0;

    ::dino::Place& Place;
};

// Flies the figure from where it was dropped to its (possibly new) place.
class CommonMoveToPlace : public IDinosaurState {
public:
    static constexpr float MoveTime = 0.25f;
    using IDinosaurState::IDinosaurState;
    void StateEnd() override { tween_.Kill(); }

protected:
    void SetMovement(DinosaurState nextState);
    // At the end of the flight: the state switch (the board move also refreshes the
    // place's badge).
    virtual void Arrive(DinosaurState nextState);

private:
    platform::TweenRef tween_;
};

// The merge shared by the board merge and the merge dragged from the track: the game
// actions decide it (the other dinosaur leaves, the product belongs to the target place,
// the experience is paid); this state plays the fuse animation.
class MergeStateBase : public IDinosaurState {
public:
    static constexpr float FuseTweenTime = 0.15f;
    MergeStateBase(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    void StateStart() override { Perform(); }
    void StateEnd() override { mergeRoutine_.Dispose(); }
    virtual void Perform();
    virtual DinosaurState NextState() const = 0;

protected:
    // Where the dinosaur goes when the merge is refused.
    virtual DinosaurState RefusedState() const = 0;
    platform::Routine RunMerge(DinosaurState nextState);

    ::dino::Place& Place;
    std::string NextID;

private:
    platform::Disposable mergeRoutine_;
};

class CommonMerging : public MergeStateBase {
public:
    using MergeStateBase::MergeStateBase;

protected:
    DinosaurState RefusedState() const override { return DinosaurState::MoveToPlace; }
};

// Hidden figure, half-transparent picture on the place; the runner is asked for and
// the state moves on once it exists.
class CommonStartRun : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    virtual DinosaurState NextState() const = 0;
    virtual void SetDinosaurRun() = 0;

protected:
    // Takes the runner; without one the dinosaur flies home instead of waiting forever.
    void TakeRunner(::dino::DinosaurRun* runner);
};

class CommonRunning : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    virtual DinosaurState NextState() const = 0;

protected:
    virtual DinosaurState DragState() const = 0;
};

// The picture dragged off a running dinosaur's place; the runner keeps running.
class CommonRunDrag : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void StateEnd() override;

protected:
    virtual DinosaurState ReleaseState() const = 0;
};

class CommonRunCheckPlace : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override { CheckPlace(); }
    virtual void CheckPlace();

protected:
    virtual DinosaurState CheckDinosaurState() const = 0;
    virtual DinosaurState MoveState() const = 0;
};

class CommonRunCheckDinosaur : public IDinosaurState {
public:
    CommonRunCheckDinosaur(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    void StateStart() override { Check(); }
    virtual void Check();

protected:
    // Whether the other dinosaur is in a state a merge can take.
    virtual bool CanMerge(DinosaurState other) const;
    virtual DinosaurState MoveState() const = 0;
    virtual DinosaurState MergeState() const = 0;

    ::dino::Place& Place;
};

class CommonRunMoveToPlace : public CommonMoveToPlace {
public:
    using CommonMoveToPlace::CommonMoveToPlace;
    void StateStart() override { SetMovement(NextState()); }
    virtual DinosaurState NextState() const = 0;

protected:
    // Back on the place the figure hides again: the runner is still out there.
    void Arrive(DinosaurState nextState) override;
};

class CommonRunMerging : public MergeStateBase {
public:
    using MergeStateBase::MergeStateBase;

protected:
    DinosaurState RefusedState() const override { return DinosaurState::RunMoveToPlace; }
};

// Tapped while running: the runner leaves the track and the figure jumps home.
class CommonEndRun : public IDinosaurState {
public:
    static constexpr float MoveTime = 0.1f;
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    void StateEnd() override;
    virtual DinosaurState NextState() const = 0;

private:
    platform::TweenRef tween_;
};

}  // namespace dino
