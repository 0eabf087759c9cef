/*
 * Declares the timer's states and the context that owns the current one. States hold a reference
 * to the cloner and request each switch through it; the context then builds a new object, so
 * counters and routines start afresh on every entry. None and Tutorial have no hooks of their own
 * and therefore hold the timer until someone outside sets another state.
 */
#pragma once
// The cloner's timer: wait 15 to 25 s of running time, then send the bonus runner
// (30 %) or drop a common gift box (70 %), and wait again. Held still while the
// tutorial runs.
#include <memory>

#include "core/Recycled.h"
#include "core/StateMachine.h"
#include "platform/Routine.h"

namespace dino {

class CloneTable;
class DinosaurCloner;
class DinosaurTable;

enum class DinosaurClonerState : int {
    None = 0,
    Wait = 1,
    Random = 2,
    Bonus = 3,
    CloneBox = 4,
    Tutorial = 5,
};

// The hooks are empty by default. The cloner is held by reference and has to outlive the state.
class IDinosaurClonerState : public Recycled {
public:
    explicit IDinosaurClonerState(::dino::DinosaurCloner& cloner) : DinosaurCloner(cloner) {}
    virtual ~IDinosaurClonerState() = default;
    virtual DinosaurClonerState State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}

protected:
    ::dino::DinosaurCloner& DinosaurCloner;
};

class DinosaurClonerStateNone : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::None; }
};

// Draws its length on entry and counts up to it frame by frame, leaving out the time during which
// the cloner's IsStopRunTime is set.
class DinosaurClonerStateWait : public IDinosaurClonerState {
public:
    // In seconds, as is WaitMax.
    static constexpr float WaitMin = 15.0f;
    static constexpr float WaitMax = 25.0f;

    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::Wait; }
    void StateStart() override;
    // Ends the per-frame routine when the state is left early, for example for the tutorial;
    // otherwise its callback could still use this state.
    void StateEnd() override { routine_.Dispose(); }

    float WaitTime() const { return wait_; }
    float Elapsed() const { return time_; }

private:
    void Tick();

    float wait_ = 0;
    // Running seconds since entry; it stands still during a stop.
    float time_ = 0;
    platform::Disposable routine_;
};

// Decides at once when time is running, and otherwise on the first frame after the stop ends.
class DinosaurClonerStateRandom : public IDinosaurClonerState {
public:
    // The share of rounds that send the runner; the remaining 0.7 drop a box.
    static constexpr float BonusChance = 0.3f;

    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::Random; }
    void StateStart() override;
    void StateEnd() override { routine_.Dispose(); }

private:
    void Decide();

    // Stays unused when the decision is made directly on entry.
    platform::Disposable routine_;
};

class DinosaurClonerStateBonus : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::Bonus; }
    void StateStart() override;
};

// Picks a level within the range the clone table gives for the player's best dinosaur, and drops a
// common box holding that level's dinosaur of the current stage.
class DinosaurClonerStateCloneBox : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::CloneBox; }
    void StateStart() override;

private:
    // Both tables are fetched on entry and may be null, in which case no box is dropped.
    const ::dino::DinosaurTable* DinosaurTable = nullptr;
    const ::dino::CloneTable* CloneTable = nullptr;
};

// Schedules nothing, so it can't end by itself; the switch out has to come from outside.
class DinosaurClonerStateTutorial : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    DinosaurClonerState State() const override { return DinosaurClonerState::Tutorial; }
};

class DinosaurClonerStateContext {
public:
    // Starts in Wait right away, so a round is being timed as soon as the context exists.
    explicit DinosaurClonerStateContext(::dino::DinosaurCloner& cloner);
    void SetState(DinosaurClonerState state);
    DinosaurClonerState StateNow() const;
    IDinosaurClonerState* Current() const { return machine_.Current(); }

private:
    std::unique_ptr<IDinosaurClonerState> Build(DinosaurClonerState state);

    ::dino::DinosaurCloner& cloner_;
    // Owns the current state; a caller shouldn't keep the pointer from Current past a switch.
    StateMachine<IDinosaurClonerState> machine_;
};

}  // namespace dino
