#pragma once
// The base of every dinosaur state: its id, the start/update/end hooks and the touch
// handlers, all doing nothing unless a state overrides them.
#include "core/Recycled.h"
#include "dinosaur/eDinosaurState.h"
#include "platform/Component.h"

namespace dino {

class Dinosaur;

class ADinosaurState : public Recycled {
public:
    explicit ADinosaurState(::dino::Dinosaur& dinosaur) : Dinosaur(dinosaur) {}
    virtual ~ADinosaurState() = default;
    ADinosaurState(const ADinosaurState&) = delete;
    ADinosaurState& operator=(const ADinosaurState&) = delete;

    virtual eDinosaurState State() const { return eDinosaurState::None; }
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}
    virtual void OnPointerDown(platform::PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnEndDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnPointerUp(platform::PointerEventData& /*e*/) {}

protected:
    ::dino::Dinosaur& Dinosaur;
};

// The do-nothing state: a fresh dinosaur object, and any id without a class.
class DinosaurState final : public ADinosaurState {
public:
    using ADinosaurState::ADinosaurState;
};

}  // namespace dino
