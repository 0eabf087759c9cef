#pragma once
// What the board states and the track-side states share: the held figure, the flight
// to a place, the merge and the start of a run. Each base carries the behaviour; the
// states override only the small virtual steps (which state comes next, what differs).
#include <string>

#include "dinosaur/IDinosaurState.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace dino {

class DinosaurRun;
class Place;

// Held: the figure follows the finger, the places of the same kind light up and the
// sell area answers, until the finger is lifted.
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
    // Whether the sell area shows its drag feedback; the highest kind is never sold.
    virtual bool SellAreaAnswers() const;
};

// Flies the figure from where it was dropped to its (possibly new) place.
class CommonMoveToPlace : public IDinosaurState {
public:
    static constexpr float MoveTime = 0.25f;
    using IDinosaurState::IDinosaurState;
    void StateEnd() override;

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
// the experience is paid); this state plays the fuse animation, after which the product
// stands idle on the place.
class MergeStateBase : public IDinosaurState {
public:
    static constexpr float FuseTweenTime = 0.15f;
    MergeStateBase(::dino::Dinosaur& dinosaur, ::dino::Place& place)
        : IDinosaurState(dinosaur), Place(place) {}
    void StateStart() override { Perform(); }
    void StateEnd() override { mergeRoutine_.Dispose(); }
    void Perform();

protected:
    // Where the dinosaur goes when the merge is refused.
    virtual DinosaurState RefusedState() const = 0;
    platform::Routine RunMerge();

    ::dino::Place& Place;
    std::string NextID;

private:
    platform::Disposable mergeRoutine_;
};

// Hidden figure, half-transparent picture on the place; the runner is asked for and
// the dinosaur runs once it exists.
class CommonStartRun : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
    void StateStart() override;
    virtual void SetDinosaurRun() = 0;

protected:
    // Takes the runner; without one the dinosaur flies home instead of waiting forever.
    void TakeRunner(::dino::DinosaurRun* runner);
};

}  // namespace dino
