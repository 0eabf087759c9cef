#pragma once
// The states of a gift box: nothing, waiting to be opened, flying to its place, and
// waiting to be opened the tutorial way.
#include <memory>

#include "board/StateSlot.h"
#include "core/Recycled.h"
#include "platform/Component.h"
#include "platform/Tween.h"

namespace dino {

class Box;

enum class eBoxState : int { None = 0, Idle = 1, MoveToPlace = 2, TutorialIdle = 3 };

class ABoxState : public Recycled {
public:
    explicit ABoxState(::dino::Box& box) : Box(box) {}
    virtual ~ABoxState() = default;
    virtual eBoxState State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}
    virtual void OnPointerDown(platform::PointerEventData& /*e*/) {}

protected:
    ::dino::Box& Box;
};

class BoxState : public ABoxState {
public:
    using ABoxState::ABoxState;
    eBoxState State() const override { return eBoxState::None; }
};

class BoxStateIdle : public ABoxState {
public:
    using ABoxState::ABoxState;
    eBoxState State() const override { return eBoxState::Idle; }
    void OnPointerDown(platform::PointerEventData& e) override;
};

class BoxStateMoveToPlace : public ABoxState {
public:
    static constexpr float MoveTime = 0.25f;

    using ABoxState::ABoxState;
    eBoxState State() const override { return eBoxState::MoveToPlace; }
    void StateStart() override;
    void StateEnd() override;

private:
    platform::TweenRef move_;
};

class BoxStateTutorialIdle : public ABoxState {
public:
    using ABoxState::ABoxState;
    eBoxState State() const override { return eBoxState::TutorialIdle; }
    void OnPointerDown(platform::PointerEventData& e) override;
};

class BoxStateContext {
public:
    explicit BoxStateContext(::dino::Box& box) : box_(box) {}
    void SetState(eBoxState state);
    eBoxState StateNow() const;
    ABoxState* BoxState() const { return slot_.Current(); }

private:
    std::unique_ptr<ABoxState> Build(eBoxState state);

    ::dino::Box& box_;
    StateSlot<ABoxState> slot_;
};

}  // namespace dino
