#pragma once
// What the screen shows of the model's money, money per second, experience and level:
// the values live in the game model (model/GameModel); this tells their observers of
// every change, counts earned money up on screen in ten quick steps and moves the
// experience bar after a delay.
#include <optional>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/ObserverList.h"
#include "economy/ValueObservers.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Action.h"
#include "platform/Routine.h"

namespace dino {

class PlayerDataSystem;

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
    static constexpr float ExpTweenDelay = 0.45f;
    static constexpr float ExpTweenTime = 0.25f;
    static constexpr float LevelUpPopupDelay = 0.45f;
    static constexpr float AddPlaceDelay = 0.6f;

    ~ValueSystem() override;

    const BigNumber& Money() const { return model().Money; }
    void SetMoney(const BigNumber& money);
    const BigNumber& ShowMoney() const { return showMoney_; }
    void SetShowMoney(const BigNumber& showMoney);
    const BigNumber& MoneyPer() const { return model().MoneyPer; }
    void SetMoneyPer(const BigNumber& moneyPer);
    int Exp() const { return model().Exp; }
    void SetExp(int exp);
    float ShowExp() const { return showExp_; }
    void SetShowExp(float showExp);
    int Level() const { return model().Level; }
    void SetLevel(int level);
    const BigNumber& TweenMoneySpace() const { return tweenMoneySpace_; }
    bool IsCountingUp() const { return countUp_.IsActive(); }

    // Shows the values of data's model (and marks it changed through data) from now on;
    // called once by the game root's start-up.
    void Init(PlayerDataSystem& data, const GameTables& tables);
    void AddMoney(const BigNumber& add);
    void MinusMoney(const BigNumber& minus);
    // Returns the level's reward (already paid) when the level rose.
    std::optional<BigNumber> AddExp(int exp);
    // The reward for reaching a level.
    BigNumber GetProfit(int level) const;

    // An action changed the model's money: earned money counts up on screen, spent money
    // shows at once.
    void ShowEarned();
    void ShowSpent();
    // An action changed the model's experience, and the level when leveled.
    void ShowExpChange(bool leveled);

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
    GameModel& model() { return model_ ? *model_ : unbound_; }
    const GameModel& model() const { return model_ ? *model_ : unbound_; }
    void MarkChanged();
    // The count-up: steps of TweenMoneySpace, waitseconds apart, then the exact money.
    void MoneyTween(int spaceCount);
    void MoneyTweenTick();
    void MoneyTweenStep();
    void StartExpTween();
    void ExpTweenTick();

    PlayerDataSystem* data_ = nullptr;
    GameModel* model_ = nullptr;
    // Stands in before Init (a test of the count-up alone).
    GameModel unbound_;
    GameTables tables_;
    BigNumber showMoney_;
    float showExp_ = 0;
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
