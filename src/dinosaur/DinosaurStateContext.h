#pragma once
// Holds a dinosaur's current state and switches it by id: the state machine ends the
// old state, and the state built here for the new id is started. The frame tick and the
// touch handlers reach the current state through Run, so a handler may switch as often
// as it needs.
#include <memory>
#include <utility>

#include "core/StateMachine.h"
#include "dinosaur/IDinosaurState.h"

namespace dino {

class Place;

class DinosaurStateContext {
public:
    explicit DinosaurStateContext(::dino::Dinosaur& dinosaur);

    void SetState(DinosaurState id);
    // For the ids that take a target place; any other id builds the do-nothing state.
    void SetState(DinosaurState id, Place& place);
    DinosaurState GetNowState() const;
    IDinosaurState* Current() const { return machine_.Current(); }

    // Calls call(state) on the current state inside the machine.
    template <class Call>
    void Run(Call&& call) {
        machine_.Run(std::forward<Call>(call));
    }
    // The frame tick: the current state's update.
    void StateUpdate();

    // Which ids take a target place.
    static bool TakesPlace(DinosaurState id);

private:
    std::unique_ptr<IDinosaurState> Build(DinosaurState id);
    std::unique_ptr<IDinosaurState> Build(DinosaurState id, Place& place);

    ::dino::Dinosaur& dinosaur_;
    StateMachine<IDinosaurState> machine_;
};

}  // namespace dino
