#include "economy/CoolDownStates.h"

#include "core/Common.h"
#include "economy/CoolDownSystem.h"
#include "platform/Time.h"

namespace dino {

double ICDState::CDSecondMath() const {
    return owner_.EndTime().SecondsSince(Common::Now());
}

CDStateIdle::CDStateIdle(CoolDownSystem& owner) : ICDState(owner) {
    owner.SetStateNow(eCoolDownStateNow::Idle);
}

void CDStateIdle::StateStart() { owner_.NotifyCDChange(false); }

CDStateCD::CDStateCD(CoolDownSystem& owner) : ICDState(owner) {
    owner.SetStateNow(eCoolDownStateNow::CD);
}

void CDStateCD::StateStart() {
    owner_.NotifyCDChange(true);
    RunCD();
}

void CDStateCD::RunCD() {
    CDSecond = CDSecondMath();
    runCD_ = platform::Scheduler::Get().EveryUpdate([this] { Tick(); });
}

void CDStateCD::Tick() {
    if (CDSecond <= 0) {
        owner_.NotifyCDTimeChange(0);
        // Ends this state, which stops the routine; the state object outlives the call.
        owner_.SetState(eCoolDownStateNow::Idle);
        return;
    }
    CDSecond -= platform::Time::deltaTime();
    owner_.NotifyCDTimeChange(CDSecond);
    if (CDSecond <= 0) CDSecond = CDSecondMath();
}

}  // namespace dino
