#pragma once
// The two states of a boost. Idle only tells the observers that the boost is off;
// Running tells them it is on and counts the seconds left down on frame time, bringing
// the count back to the clock whenever it reaches zero or UpdateCD is called.
#include <utility>

#include "core/Recycled.h"
#include "core/StateMachine.h"
#include "economy/CoolDownObservers.h"
#include "platform/Routine.h"

namespace dino {

class CoolDownSystem;

class ICoolDownState : public Recycled {
public:
    explicit ICoolDownState(CoolDownSystem& owner) : owner_(owner) {}
    virtual ~ICoolDownState() = default;
    virtual CoolDownStateNow State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}
    virtual void UpdateCD() { CDSecond = CDSecondMath(); }
    // Seconds from now to the owner's end time; negative once it has passed.
    double CDSecondMath() const;

    double CDSecond = 0;

protected:
    CoolDownSystem& owner_;
};

class CoolDownStateIdle : public ICoolDownState {
public:
    explicit CoolDownStateIdle(CoolDownSystem& owner);
    CoolDownStateNow State() const override { return CoolDownStateNow::Idle; }
    void StateStart() override;
};

class CoolDownStateRunning : public ICoolDownState {
public:
    explicit CoolDownStateRunning(CoolDownSystem& owner);
    CoolDownStateNow State() const override { return CoolDownStateNow::Running; }
    void StateStart() override;
    void StateEnd() override { runCD_.Dispose(); }

private:
    void RunCD();
    void Tick();

    platform::Disposable runCD_;
};

class CoolDownStateContext {
public:
    ICoolDownState* Current() const { return machine_.Current(); }
    template <class Build>
    void SetState(Build&& build) {
        machine_.Switch(std::forward<Build>(build));
    }
    void UpdateCD() {
        machine_.Run([](ICoolDownState& state) { state.UpdateCD(); });
    }

private:
    StateMachine<ICoolDownState> machine_;
};

}  // namespace dino
