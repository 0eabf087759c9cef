#pragma once
// The two states of a boost. Idle only tells the observers that the boost is off;
// CD tells them it is on and counts the seconds left down on frame time, bringing
// the count back to the clock whenever it reaches zero or UpdateCD is called.
#include "board/StateSlot.h"
#include "core/Recycled.h"
#include "economy/CoolDownObservers.h"
#include "platform/Routine.h"

namespace dino {

class CoolDownSystem;

class ICDState : public Recycled {
public:
    explicit ICDState(CoolDownSystem& owner) : owner_(owner) {}
    virtual ~ICDState() = default;
    virtual eCoolDownStateNow State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}
    virtual void UpdateCD() { CDSecond = CDSecondMath(); }
    // Seconds from now to the owner's end time; negative once it has passed.
    double CDSecondMath() const;

    double CDSecond = 0;

protected:
    CoolDownSystem& owner_;
};

class CDStateIdle : public ICDState {
public:
    explicit CDStateIdle(CoolDownSystem& owner);
    eCoolDownStateNow State() const override { return eCoolDownStateNow::Idle; }
    void StateStart() override;
};

class CDStateCD : public ICDState {
public:
    explicit CDStateCD(CoolDownSystem& owner);
    eCoolDownStateNow State() const override { return eCoolDownStateNow::CD; }
    void StateStart() override;
    void StateEnd() override { runCD_.Dispose(); }

private:
    void RunCD();
    void Tick();

    platform::Disposable runCD_;
};

class CDStateContext {
public:
    ICDState* CDState() const { return slot_.Current(); }
    template <class Build>
    void SetState(Build&& build) {
        slot_.Switch(std::forward<Build>(build));
    }
    void UpdateCD() {
        if (ICDState* state = slot_.Current()) state->UpdateCD();
    }

private:
    StateSlot<ICDState> slot_;
};

}  // namespace dino
