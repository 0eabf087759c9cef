#pragma once
// The observer pairs of the two timed boosts: one list hears when a boost starts or
// ends, the other hears its seconds left every frame. The type tells an observer
// of both boosts which one is speaking.
namespace dino {

enum class CoolDownStateNow : int { Idle = 0, Running = 1 };

enum class CoolDownType : int { SpeedUp = 0, Profit5X = 1 };

class ICoolDownObserver {
public:
    virtual ~ICoolDownObserver() = default;
    virtual void OnRunningChange(bool isRunning, CoolDownType type) = 0;
};

class ICoolDownTimeObserver {
public:
    virtual ~ICoolDownTimeObserver() = default;
    virtual void OnCDTime(double second, CoolDownType type) = 0;
};

class ICoolDownSubject {
public:
    virtual ~ICoolDownSubject() = default;
    virtual void RegisterCD(ICoolDownObserver* observer) = 0;
    virtual void UnRegisterCD(ICoolDownObserver* observer) = 0;
    virtual void NotifyRunningChange(bool isRunning) = 0;
};

class ICoolDownTimeSubject {
public:
    virtual ~ICoolDownTimeSubject() = default;
    virtual void RegisterCDTime(ICoolDownTimeObserver* observer) = 0;
    virtual void UnRegisterCDTime(ICoolDownTimeObserver* observer) = 0;
    virtual void NotifyCDTimeChange(double second) = 0;
};

}  // namespace dino
