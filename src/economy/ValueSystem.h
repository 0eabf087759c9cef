#pragma once
// The player's money, the money on screen, money per second, experience and level.
// Every change is written into the saved tree and told to the observers of that value;
// earned money counts up on screen in ten quick steps, and enough experience raises
// the level and pays its reward.
#include <optional>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/ObserverList.h"
#include "economy/ValueObservers.h"
#include "platform/Action.h"
#include "platform/Routine.h"

namespace dino {

class ValueSystem : public Singleton<ValueSystem>,
                    public IMoneySubject,
                    public IShowMoneySubject,
                    public IMoneyPerSubject,
                    public IExpSubject,
                    public IShowExpSubject,
                    public ILevelSubject {
public:
    static constexpr int SpaceCount = 10;
    static constexpr float TweenShowMoneyTime = 0.25f;
    static constexpr int TIRO_LEVEL = 12;
    static constexpr float ExpTweenDelay = 0.45f;
    static constexpr float ExpTweenTime = 0.25f;
    static constexpr float LevelUpPopupDelay = 0.45f;
    static constexpr float AddPlaceDelay = 0.6f;

    ~ValueSystem() override;

    const BigNumber& Money() const { return money_; }
    void SetMoney(const BigNumber& money);
    const BigNumber& ShowMoney() const { return showMoney_; }
    void SetShowMoney(const BigNumber& showMoney);
    const BigNumber& MoneyPer() const { return moneyPer_; }
    void SetMoneyPer(const BigNumber& moneyPer);
    int Exp() const { return exp_; }
    void SetExp(int exp);
    float ShowExp() const { return showExp_; }
    void SetShowExp(float showExp);
    int Level() const { return level_; }
    void SetLevel(int level);
    const BigNumber& TweenMoneySpace() const { return tweenMoneySpace_; }
    bool IsCountingUp() const { return countUp_.IsActive(); }

    // Takes the saved values; called once by the game root's start-up.
    void Init();
    void AddMoney(const BigNumber& add);
    void MinusMoney(const BigNumber& minus);
    // Returns the level's reward (already paid) when the level rose.
    std::optional<BigNumber> AddExp(int exp);
    // The reward for reaching a level.
    BigNumber GetProfit(int level) const;

    void RegisterMoney(IMoneyObserver* o) override { moneyObservers_.Add(o); }
    void UnRegisterMoney(IMoneyObserver* o) override { moneyObservers_.Remove(o); }
    void NotifyMoney() override;
    void RegisterShowMoney(IShowMoneyObserver* o) override { showMoneyObservers_.Add(o); }
    void UnRegisterShowMoney(IShowMoneyObserver* o) override { showMoneyObservers_.Remove(o); }
    void NotifyShowMoney() override;
    void RegisterMoneyPer(IMoneyPerObserver* o) override { moneyPerObservers_.Add(o); }
    void UnRegisterMoneyPer(IMoneyPerObserver* o) override { moneyPerObservers_.Remove(o); }
    void NotifyMoneyPer() override;
    void RegisterExp(IExpObserver* o) override { expObservers_.Add(o); }
    void UnRegisterExp(IExpObserver* o) override { expObservers_.Remove(o); }
    void NotifyExp() override;
    void RegisterShowExp(IShowExpObserver* o) override { showExpObservers_.Add(o); }
    void UnRegisterShowExp(IShowExpObserver* o) override { showExpObservers_.Remove(o); }
    void NotifyShowExp() override;
    void RegisterLevel(ILevelObserver* o) override { levelObservers_.Add(o); }
    void UnRegisterLevel(ILevelObserver* o) override { levelObservers_.Remove(o); }
    void NotifyLevel() override;

    float waitseconds = 0.025f;

private:
    // The count-up: steps of TweenMoneySpace, waitseconds apart, then the exact money.
    void MoneyTween(int spaceCount);
    void MoneyTweenTick();
    void MoneyTweenStep();
    void StartExpTween();
    void ExpTweenTick();

    BigNumber money_;
    BigNumber showMoney_;
    BigNumber moneyPer_;
    int exp_ = 0;
    float showExp_ = 0;
    int level_ = 0;
    BigNumber tweenMoneySpace_;

    platform::Disposable countUp_;
    int stepsLeft_ = 0;
    double nextStepTime_ = 0;

    platform::Disposable expDelay_;
    platform::Disposable expTween_;
    float expFrom_ = 0;
    double expStart_ = 0;

    ObserverList<IMoneyObserver> moneyObservers_;
    ObserverList<IShowMoneyObserver> showMoneyObservers_;
    ObserverList<IMoneyPerObserver> moneyPerObservers_;
    ObserverList<IExpObserver> expObservers_;
    ObserverList<IShowExpObserver> showExpObservers_;
    ObserverList<ILevelObserver> levelObservers_;
};

}  // namespace dino
