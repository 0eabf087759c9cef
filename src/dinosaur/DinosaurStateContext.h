#pragma once
// Holds a dinosaur's current state and switches it: the old state ends, a fresh object
// is built for the new id and started. A state may switch again inside its start; the
// states it replaced are kept until the next frame tick of the dinosaur, because their
// code may still be on the stack.
#include <memory>
#include <vector>

#include "dinosaur/ADinosaurState.h"

namespace dino {

class Place;

class DinosaurStateContext {
public:
    explicit DinosaurStateContext(::dino::Dinosaur& dinosaur);

    void SetState(eDinosaurState id);
    // For the ids that take a target place; any other id builds the do-nothing state.
    void SetState(eDinosaurState id, Place& place);
    eDinosaurState GetNowState() const;
    ADinosaurState* DinosaurState() const { return current_.get(); }

    // The frame tick: frees retired states, then runs the current state's update.
    void StateUpdate();

    // Which ids take a target place.
    static bool TakesPlace(eDinosaurState id);

private:
    void Switch(std::unique_ptr<ADinosaurState> next);
    std::unique_ptr<ADinosaurState> Build(eDinosaurState id);
    std::unique_ptr<ADinosaurState> Build(eDinosaurState id, Place& place);

    ::dino::Dinosaur& dinosaur_;
    std::unique_ptr<ADinosaurState> current_;
    std::vector<std::unique_ptr<ADinosaurState>> retired_;
};

}  // namespace dino
