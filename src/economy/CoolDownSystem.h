#pragma once
// The base of the two timed boosts. A boost runs while the clock is before its end
// time in the saved game, so it survives restarts and runs down while the game is
// closed. Each watched advertisement adds one full duration to whatever remains.
#include <optional>

#include "economy/CoolDownObservers.h"
#include "economy/CoolDownStates.h"
#include "economy/ObserverList.h"
#include "platform/WallClock.h"

namespace dino {

class PlayerDataSystem;
class ResourceStation;

class CoolDownSystem : public ICoolDownSubject, public ICoolDownTimeSubject {
public:
    // No rewarded video is shorter: a day of videos watched back to back stacks at most
    // 86400 / 15 rewards, which bounds how far ahead a boost can end.
    static constexpr int ShortestVideoSeconds = 15;

    explicit CoolDownSystem(CoolDownType type) : type_(type) {}
    ~CoolDownSystem() override;
    CoolDownSystem(const CoolDownSystem&) = delete;
    CoolDownSystem& operator=(const CoolDownSystem&) = delete;

    // Where the end time is kept and the durations are read; handed over with the scene
    // before the first Init.
    void Bind(PlayerDataSystem& data, ResourceStation& resources) {
        data_ = &data;
        resources_ = &resources;
    }

    CoolDownType Type() const { return type_; }
    CoolDownStateNow StateNow() const { return stateNow_; }
    // Set by the constructor of the state being entered.
    void SetStateNow(CoolDownStateNow state) { stateNow_ = state; }
    // Seconds left as the count-down has them; 0 while idle or before Init.
    double CDSecond() const;

    // Follows the clock, not the state machine: every effect of a boost asks this.
    bool IsRunning() const;
    // Enters the state the clock calls for, which tells every observer once.
    void Init();
    // Brings the count-down back to the clock (resume, focus, an extending reward).
    void UpdateCD();
    // The furthest from now that rewards can carry the end time; empty when the value
    // table is unavailable.
    std::optional<double> MostSecondsAhead() const;
    // Idle or Running; any other value does nothing.
    void SetState(CoolDownStateNow state);
    enum class Reward { NoTable, Started, Extended };
    // The reward of a watched video: one more duration on whatever remains.
    Reward AddRewardTime();
    // The end after a reward of seconds at now: added to what remains, or to now when
    // nothing does (the rule over plain values, for a game without the scene too).
    static platform::DateTime RewardEnd(const platform::DateTime& end,
                                        const platform::DateTime& now, int seconds) {
        return (end > now ? end : now).AddSeconds(seconds);
    }

    virtual platform::DateTime EndTime() const = 0;
    // Seconds that one reward adds; empty when the value table is unavailable.
    virtual std::optional<int> AddTime() const = 0;

    void RegisterCD(ICoolDownObserver* o) override { coolDownObservers_.Add(o); }
    void UnRegisterCD(ICoolDownObserver* o) override { coolDownObservers_.Remove(o); }
    void NotifyRunningChange(bool isRunning) override;
    void RegisterCDTime(ICoolDownTimeObserver* o) override { coolDownTimeObservers_.Add(o); }
    void UnRegisterCDTime(ICoolDownTimeObserver* o) override { coolDownTimeObservers_.Remove(o); }
    void NotifyCDTimeChange(double second) override;

protected:
    PlayerDataSystem& Data() const { return *data_; }
    ResourceStation& Resources() const { return *resources_; }

    // Stores the end time in the saved tree (saved with the next save).
    virtual void SetEndTime(const platform::DateTime& end) = 0;

private:
    // An end time further ahead than rewards can reach comes from a clock set back or a
    // crafted save: it is brought within reach, logged.
    void KeepEndWithinReach();

    CoolDownType type_;
    PlayerDataSystem* data_ = nullptr;
    ResourceStation* resources_ = nullptr;
    CoolDownStateNow stateNow_ = CoolDownStateNow::Idle;
    CoolDownStateContext stateContext_;
    ObserverList<ICoolDownObserver> coolDownObservers_;
    ObserverList<ICoolDownTimeObserver> coolDownTimeObservers_;
};

}  // namespace dino
