/*
 * Declares one class per box state and the context that holds the current one. The context builds
 * a new state object for each switch and passes taps to it. States reach the box through a shared
 * reference and ask it, not the context, for the next state.
 */
#pragma once
// The states of a gift box: nothing, waiting to be opened, flying to its place.
#include <memory>

#include "core/Recycled.h"
#include "core/StateMachine.h"
#include "platform/Component.h"
#include "platform/Tween.h"

namespace dino {

class Box;

enum class BoxState : int { None = 0, Idle = 1, MoveToPlace = 2 };

// The hooks do nothing by default, so a state overrides just what it reacts to. The box is held by
// reference and has to outlive its states.
class IBoxState : public Recycled {
public:
    explicit IBoxState(::dino::Box& box) : Box(box) {}
    virtual ~IBoxState() = default;
    virtual BoxState State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}
    virtual void OnPointerDown(platform::PointerEventData& /*e*/) {}

protected:
    ::dino::Box& Box;
};

class BoxStateNone : public IBoxState {
public:
    using IBoxState::IBoxState;
    BoxState State() const override { return BoxState::None; }
};

class BoxStateIdle : public IBoxState {
public:
    using IBoxState::IBoxState;
    BoxState State() const override { return BoxState::Idle; }
    void OnPointerDown(platform::PointerEventData& e) override;
};

class BoxStateMoveToPlace : public IBoxState {
public:
    // In seconds.
    static constexpr float MoveTime = 0.25f;

    using IBoxState::IBoxState;
    BoxState State() const override { return BoxState::MoveToPlace; }
    void StateStart() override;
    void StateEnd() override;

private:
    // Kept so that StateEnd can stop a glide that is still under way.
    platform::TweenRef move_;
};

class BoxStateContext {
public:
    explicit BoxStateContext(::dino::Box& box) : box_(box) {}
    void SetState(BoxState state);
    BoxState StateNow() const;
    IBoxState* Current() const { return machine_.Current(); }
    void OnPointerDown(platform::PointerEventData& e);

private:
    // Values without a class of their own give BoxStateNone, so the result is not null.
    std::unique_ptr<IBoxState> Build(BoxState state);

    ::dino::Box& box_;
    StateMachine<IBoxState> machine_;
};

}  // namespace dino
