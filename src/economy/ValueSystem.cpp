/*
 * Changes money, experience and level in the game model and keeps a second, shown value for money
 * and experience that trails the real one. A setter writes the model, marks the player data
 * changed and then notifies, so observers already read the new value; the shown values are never
 * marked, as they live here alone. Earned money and new experience start scheduler callbacks that
 * move the shown value step by step and finish on the model's exact value. Init must come first
 * for the real model to be used: until then the calls work on unbound_.
 */
#include "economy/ValueSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "economy/Levels.h"
#include "platform/Ease.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Log;
using platform::Scheduler;
using platform::Time;

ValueSystem::~ValueSystem() {
    // The scheduler may already be gone with the engine.
    if (Scheduler::Exists()) {
        // The scheduled callbacks capture this, so they have to end before the object does.
        countUp_.Dispose();
        expDelay_.Dispose();
        expTween_.Dispose();
    }
}

void ValueSystem::MarkChanged() {
    if (data_ != nullptr) data_->MarkChanged();
}

// Leaves the shown money alone; AddMoney and MinusMoney also bring the screen up to date.
void ValueSystem::SetMoney(const BigNumber& money) {
    model().Money = money;
    MarkChanged();
    NotifyMoney();
}

void ValueSystem::SetShowMoney(const BigNumber& showMoney) {
    showMoney_ = showMoney;
    NotifyShowMoney();
}

void ValueSystem::SetMoneyPer(const BigNumber& moneyPer) {
    model().MoneyPer = moneyPer;
    MarkChanged();
    NotifyMoneyPer();
}

void ValueSystem::SetExp(int exp) {
    model().Exp = exp;
    MarkChanged();
    NotifyExp();
}

void ValueSystem::SetShowExp(float showExp) {
    showExp_ = showExp;
    NotifyShowExp();
}

void ValueSystem::SetLevel(int level) {
    model().Level = level;
    MarkChanged();
    NotifyLevel();
}

void ValueSystem::Init(PlayerDataSystem& data, const GameTables& tables) {
    data_ = &data;
    model_ = &data.Model();
    tables_ = tables;
    NotifyMoney();
    // Set directly, without a count-up, so the stored money stands on screen from the start.
    SetShowMoney(Money());
    SetMoneyPer(0);
    NotifyLevel();
    NotifyExp();
    SetShowExp(static_cast<float>(Exp()));
}

void ValueSystem::AddMoney(const BigNumber& add) {
    model().Money += add;
    MarkChanged();
    ShowEarned();
}

void ValueSystem::ShowEarned() {
    NotifyMoney();
    const BigNumber diff = Money() - showMoney_;
    // A count still running is dropped, and the new one sets out from the amount shown at that
    // moment, so quick earnings in a row never make the figure jump back.
    countUp_.Dispose();
    if (diff >= 10) {
        // With 1234 to count, the step is 123: ten steps show 1230 of it, and the closing call in
        // MoneyTweenStep adds the last 4 by showing the exact money.
        tweenMoneySpace_ = (diff / 10).Round();
        MoneyTween(SpaceCount);
    } else {
        // A small gain counts in ones: 7 takes seven steps, not ten.
        tweenMoneySpace_ = 1;
        // Below 10 here; a shown amount above the money counts nothing.
        MoneyTween(diff > 0 ? static_cast<int>(diff.Round().ToDouble()) : 0);
    }
}

void ValueSystem::MinusMoney(const BigNumber& minus) {
    GameModel& held = model();
    // Spending more than is held leaves 0, never a negative amount.
    held.Money = held.Money < minus ? BigNumber(0) : held.Money - minus;
    // Money is spent on purchases only: they reach the slots at once.
    if (data_ != nullptr) data_->SaveSoon();
    ShowSpent();
}

void ValueSystem::ShowSpent() {
    NotifyMoney();
    SetShowMoney(Money());
}

void ValueSystem::MoneyTween(int spaceCount) {
    stepsLeft_ = spaceCount > 0 ? spaceCount : 0;
    MoneyTweenStep();
    // With no steps to take, the call above has already shown the exact money and set stepsLeft_
    // to -1, so there is nothing to schedule.
    if (countUp_.IsActive() || stepsLeft_ < 0) return;
    countUp_ = Scheduler::Get().EveryUpdate([this] { MoneyTweenTick(); });
}

// One step now; the next one waitseconds later; after the last wait the exact money.
void ValueSystem::MoneyTweenStep() {
    if (stepsLeft_ > 0) {
        SetShowMoney(showMoney_ + tweenMoneySpace_);
        --stepsLeft_;
        // Measured from now, and each tick takes one step at most, so slow frames stretch the
        // count instead of skipping steps. At full speed ten steps and their waits take 10 * 0.025
        // = 0.25 seconds.
        nextStepTime_ = Time::time() + waitseconds;
        return;
    }
    SetShowMoney(Money());
    stepsLeft_ = -1;
    countUp_.Dispose();
}

void ValueSystem::MoneyTweenTick() {
    if (Time::time() >= nextStepTime_) MoneyTweenStep();
}

std::optional<BigNumber> ValueSystem::AddExp(int exp) {
    const Levels::Step step = Levels::Add(model(), tables_, exp);
    // Has to be asked before Apply, while the model still holds the old level to compare with.
    const bool leveled = step.LevelUp(model());
    Levels::Apply(model(), step);
    MarkChanged();
    ShowExpChange(leveled);
    if (!leveled) return std::nullopt;
    ShowEarned();
    return step.Reward;
}

void ValueSystem::ShowExpChange(bool leveled) {
    NotifyExp();
    if (leveled) NotifyLevel();
    StartExpTween();
}

void ValueSystem::StartExpTween() {
    // Both are stopped, so experience gained during the delay or the movement starts the full
    // delay again.
    expDelay_.Dispose();
    expTween_.Dispose();
    expDelay_ = Scheduler::Get().Timer(ExpTweenDelay, [this] {
        // Taken when the delay ends, not when it begins, so the bar sets out from where it then
        // stands.
        expFrom_ = showExp_;
        expStart_ = Time::time();
        expTween_ = Scheduler::Get().EveryUpdate([this] { ExpTweenTick(); });
    });
}

void ValueSystem::ExpTweenTick() {
    const float t = static_cast<float>((Time::time() - expStart_) / ExpTweenTime);
    if (t >= 1) {
        SetShowExp(static_cast<float>(Exp()));
        expTween_.Dispose();
        return;
    }
    const float eased = platform::Evaluate(platform::Ease::OutQuad, t);
    // The target is read anew on each tick. Going from 20 to 60, halfway through the time OutQuad
    // gives 0.75, so the bar shows 50.
    SetShowExp(expFrom_ + (static_cast<float>(Exp()) - expFrom_) * eased);
}

BigNumber ValueSystem::GetProfit(int level) const {
    return Levels::Reward(model(), tables_, level);
}

void ValueSystem::NotifyMoney() {
    moneyObservers_.Notify([this](IMoneyObserver& o) { o.OnMoneyChange(Money()); });
}
void ValueSystem::NotifyShowMoney() {
    showMoneyObservers_.Notify([this](IShowMoneyObserver& o) { o.OnShowMoneyChange(showMoney_); });
}
void ValueSystem::NotifyMoneyPer() {
    moneyPerObservers_.Notify([this](IMoneyPerObserver& o) { o.OnMoneyPerChange(MoneyPer()); });
}
void ValueSystem::NotifyExp() {
    expObservers_.Notify([this](IExpObserver& o) { o.OnExpChange(Exp()); });
}
void ValueSystem::NotifyShowExp() {
    showExpObservers_.Notify([this](IShowExpObserver& o) { o.OnShowExpChange(showExp_); });
}
void ValueSystem::NotifyLevel() {
    levelObservers_.Notify([this](ILevelObserver& o) { o.OnLevelChange(Level()); });
}

}  // namespace dino
