#include "economy/CoolDownSystem.h"

#include <algorithm>
#include <memory>

#include "core/Common.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace dino {

CoolDownSystem::~CoolDownSystem() {
    // A count-down still running is ended without telling anyone.
    if (platform::Scheduler::Exists())
        if (auto* cd = dynamic_cast<CoolDownStateRunning*>(stateContext_.Current())) cd->StateEnd();
}

double CoolDownSystem::CDSecond() const {
    const ICoolDownState* state = stateContext_.Current();
    return state != nullptr && stateNow_ == CoolDownStateNow::Running ? state->CDSecond : 0.0;
}

// Strictly before the end: a new game's end times are its creation time, and its
// boosts start idle even on a clock that has not moved since.
bool CoolDownSystem::IsRunning() const {
    return Common::Now() < EndTime();
}

void CoolDownSystem::Init() {
    KeepEndWithinReach();
    SetState(IsRunning() ? CoolDownStateNow::Running : CoolDownStateNow::Idle);
}

void CoolDownSystem::UpdateCD() {
    KeepEndWithinReach();
    stateContext_.UpdateCD();
}

std::optional<double> CoolDownSystem::MostSecondsAhead() const {
    const std::optional<int> add = AddTime();
    if (!add) return std::nullopt;
    constexpr double RewardsPerDay = 86400.0 / ShortestVideoSeconds;
    return RewardsPerDay * std::max(*add, 0);
}

void CoolDownSystem::KeepEndWithinReach() {
    const std::optional<double> most = MostSecondsAhead();
    if (!most) return;
    const platform::DateTime now = Common::Now();
    const platform::DateTime end = EndTime();
    const double ahead = end.SecondsSince(now);
    if (ahead <= *most) return;
    const platform::DateTime kept = now.AddSeconds(*most);
    platform::Log::Warning(
        "{} boost: the end time {} is {:.0f} s ahead, more than a day of rewards reaches "
        "({:.0f} s); the clock was set back or the save was altered: it ends at {}",
        type_ == CoolDownType::SpeedUp ? "Speed-up" : "Profit 5X", end.ToIso8601(), ahead, *most,
        kept.ToIso8601());
    SetEndTime(kept);
}

void CoolDownSystem::SetState(CoolDownStateNow state) {
    switch (state) {
        case CoolDownStateNow::Idle:
            stateContext_.SetState([this] { return std::make_unique<CoolDownStateIdle>(*this); });
            break;
        case CoolDownStateNow::Running:
            stateContext_.SetState(
                [this] { return std::make_unique<CoolDownStateRunning>(*this); });
            break;
    }
}

CoolDownSystem::Reward CoolDownSystem::AddRewardTime() {
    const std::optional<int> add = AddTime();
    if (!add) return Reward::NoTable;
    const platform::DateTime now = Common::Now();
    if (stateNow_ == CoolDownStateNow::Idle) {
        SetEndTime(now.AddSeconds(*add));
        SetState(CoolDownStateNow::Running);
        return Reward::Started;
    }
    // A boost that ran out on the clock before its count-down noticed (the reward
    // arrives as the app returns from the video) has nothing left to add to.
    SetEndTime(RewardEnd(EndTime(), now, *add));
    UpdateCD();
    return Reward::Extended;
}

void CoolDownSystem::NotifyRunningChange(bool isRunning) {
    coolDownObservers_.Notify(
        [isRunning, type = type_](ICoolDownObserver& o) { o.OnRunningChange(isRunning, type); });
}

void CoolDownSystem::NotifyCDTimeChange(double second) {
    coolDownTimeObservers_.Notify(
        [second, type = type_](ICoolDownTimeObserver& o) { o.OnCDTime(second, type); });
}

}  // namespace dino
