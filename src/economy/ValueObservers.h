/*
 * Gives each value its own observer and subject interface, so a screen implements just the
 * handlers it needs. Data flows one way: a setter in ValueSystem stores the value and then calls
 * the matching Notify, which hands the value to the registered observers. The setters do not
 * compare old and new, so a handler must cope with being told the same value again.
 */
#pragma once
// The observer pairs of the money, shown money, money per second, experience, shown
// experience and level. ValueSystem is the one subject of all six.
#include "core/BigNumber.h"

namespace dino {

class IMoneyObserver {
public:
    virtual ~IMoneyObserver() = default;
    // The reference is to the subject's own member, so a handler that needs this amount later, or
    // changes the money itself, must copy it first.
    virtual void OnMoneyChange(const BigNumber& money) = 0;
};
class IShowMoneyObserver {
public:
    virtual ~IShowMoneyObserver() = default;
    virtual void OnShowMoneyChange(const BigNumber& showMoney) = 0;
};
class IMoneyPerObserver {
public:
    virtual ~IMoneyPerObserver() = default;
    virtual void OnMoneyPerChange(const BigNumber& moneyPer) = 0;
};
class IExpObserver {
public:
    virtual ~IExpObserver() = default;
    // A level-up sends two calls. With 90 held, 30 added and 100 needed, observers get 120 and
    // then 20, and the level is still the old one during both.
    virtual void OnExpChange(int exp) = 0;
};
class IShowExpObserver {
public:
    virtual ~IShowExpObserver() = default;
    // A float, because the bar's tween passes through fractions between whole experience points.
    virtual void OnShowExpChange(float showExp) = 0;
};
class ILevelObserver {
public:
    virtual ~ILevelObserver() = default;
    virtual void OnLevelChange(int level) = 0;
};

class IMoneySubject {
public:
    virtual ~IMoneySubject() = default;
    virtual void RegisterMoney(IMoneyObserver* observer) = 0;
    virtual void UnRegisterMoney(IMoneyObserver* observer) = 0;
    // Sends the current value again without changing or saving it.
    virtual void NotifyMoney() = 0;
};
class IShowMoneySubject {
public:
    virtual ~IShowMoneySubject() = default;
    virtual void RegisterShowMoney(IShowMoneyObserver* observer) = 0;
    virtual void UnRegisterShowMoney(IShowMoneyObserver* observer) = 0;
    virtual void NotifyShowMoney() = 0;
};
class IMoneyPerSubject {
public:
    virtual ~IMoneyPerSubject() = default;
    virtual void RegisterMoneyPer(IMoneyPerObserver* observer) = 0;
    virtual void UnRegisterMoneyPer(IMoneyPerObserver* observer) = 0;
    virtual void NotifyMoneyPer() = 0;
};
class IExpSubject {
public:
    virtual ~IExpSubject() = default;
    virtual void RegisterExp(IExpObserver* observer) = 0;
    virtual void UnRegisterExp(IExpObserver* observer) = 0;
    virtual void NotifyExp() = 0;
};
class IShowExpSubject {
public:
    virtual ~IShowExpSubject() = default;
    virtual void RegisterShowExp(IShowExpObserver* observer) = 0;
    virtual void UnRegisterShowExp(IShowExpObserver* observer) = 0;
    virtual void NotifyShowExp() = 0;
};
class ILevelSubject {
public:
    virtual ~ILevelSubject() = default;
    virtual void RegisterLevel(ILevelObserver* observer) = 0;
    virtual void UnRegisterLevel(ILevelObserver* observer) = 0;
    virtual void NotifyLevel() = 0;
};

}  // namespace dino
