#pragma once
// Holds a dinosaur's current state and switches it: the old state ends, a fresh object
// is built for the new id and started. A state may switch again inside its start; the
// states it replaced are kept until the next frame tick of the dinosaur, because their
// code may still be on the stack.
#include <memory>
#include <vector>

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
    IDinosaurState* Current() const { return current_.get(); }

    // The frame tick: frees retired states, then runs the current state's update.
    void StateUpdate();

    // Which ids take a target place.
    static bool TakesPlace(DinosaurState id);

private:
    void Switch(std::unique_ptr<IDinosaurState> next);
    std::unique_ptr<IDinosaurState> Build(DinosaurState id);
    std::unique_ptr<IDinosaurState> Build(DinosaurState id, Place& place);

    ::dino::Dinosaur& dinosaur_;
    std::unique_ptr<IDinosaurState> current_;
    std::vector<std::unique_ptr<IDinosaurState>> retired_;
};

}  // namespace dino
