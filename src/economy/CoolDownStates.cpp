/*
 * Runs a boost's on and off states: entering either one tells the owner's observers, and the
 * running one ticks every frame until the end time has passed, then asks the owner for Idle.
 */
#include "economy/CoolDownStates.h"

#include "core/Common.h"
#include "economy/CoolDownSystem.h"
#include "platform/Time.h"

namespace dino {

double ICoolDownState::CDSecondMath() const {
    return owner_.EndTime().SecondsSince(Common::Now());
}

CoolDownStateIdle::CoolDownStateIdle(CoolDownSystem& owner) : ICoolDownState(owner) {
    owner.SetStateNow(CoolDownStateNow::Idle);
}

void CoolDownStateIdle::StateStart() {
    owner_.NotifyRunningChange(false);
}

CoolDownStateRunning::CoolDownStateRunning(CoolDownSystem& owner) : ICoolDownState(owner) {
    owner.SetStateNow(CoolDownStateNow::Running);
}

void CoolDownStateRunning::StateStart() {
    owner_.NotifyRunningChange(true);
    RunCD();
}

void CoolDownStateRunning::RunCD() {
    CDSecond = CDSecondMath();
    runCD_ = platform::Scheduler::Get().EveryUpdate([this] { Tick(); });
}

void CoolDownStateRunning::Tick() {
    if (CDSecond <= 0) {
        owner_.NotifyCDTimeChange(0);
        // Ends this state, which stops the routine; the state object outlives the call.
        owner_.SetState(CoolDownStateNow::Idle);
        return;
    }
    CDSecond -= platform::Time::deltaTime();
    owner_.NotifyCDTimeChange(CDSecond);
    // If the clock still has 2 s left, the count resumes from 2; otherwise it stays at or below
    // zero and the next tick ends the boost.
    if (CDSecond <= 0) CDSecond = CDSecondMath();
}

}  // namespace dino
