#include "economy/ValueSystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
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
        countUp_.Dispose();
        expDelay_.Dispose();
        expTween_.Dispose();
    }
}

void ValueSystem::SetMoney(const BigNumber& money) {
    money_ = money;
    PlayerDataSystem::Instance().SetMoney(money_);
    NotifyMoney();
}

void ValueSystem::SetShowMoney(const BigNumber& showMoney) {
    showMoney_ = showMoney;
    NotifyShowMoney();
}

void ValueSystem::SetMoneyPer(const BigNumber& moneyPer) {
    moneyPer_ = moneyPer;
    PlayerDataSystem::Instance().SetMoneyPer(moneyPer_);
    NotifyMoneyPer();
}

void ValueSystem::SetExp(int exp) {
    exp_ = exp;
    PlayerDataSystem::Instance().SetExp(exp_);
    NotifyExp();
}

void ValueSystem::SetShowExp(float showExp) {
    showExp_ = showExp;
    NotifyShowExp();
}

void ValueSystem::SetLevel(int level) {
    level_ = level;
    PlayerDataSystem::Instance().SetLevel(level_);
    NotifyLevel();
}

void ValueSystem::Init() {
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    SetMoney(data.GetMoney());
    SetShowMoney(money_);
    SetMoneyPer(0);
    SetLevel(data.GetLevel());
    SetExp(data.GetExp());
    SetShowExp(static_cast<float>(exp_));
}

void ValueSystem::AddMoney(const BigNumber& add) {
    SetMoney(money_ + add);
    const BigNumber diff = money_ - showMoney_;
    countUp_.Dispose();
    if (diff >= 10) {
        tweenMoneySpace_ = (diff / 10).Round();
        MoneyTween(SpaceCount);
    } else {
        tweenMoneySpace_ = 1;
        // Below 10 here; a shown amount above the money counts nothing.
        MoneyTween(diff > 0 ? static_cast<int>(diff.Round().ToDouble()) : 0);
    }
}

void ValueSystem::MinusMoney(const BigNumber& minus) {
    SetMoney(money_ - minus);
    if (money_ < 0) SetMoney(0);
    SetShowMoney(money_);
    // Money is spent on purchases only: they reach the slots at once.
    PlayerDataSystem::Instance().SaveSoon();
}

void ValueSystem::MoneyTween(int spaceCount) {
    stepsLeft_ = spaceCount > 0 ? spaceCount : 0;
    MoneyTweenStep();
    if (countUp_.IsActive() || stepsLeft_ < 0) return;
    countUp_ = Scheduler::Get().EveryUpdate([this] { MoneyTweenTick(); });
}

// One step now; the next one waitseconds later; after the last wait the exact money.
void ValueSystem::MoneyTweenStep() {
    if (stepsLeft_ > 0) {
        SetShowMoney(showMoney_ + tweenMoneySpace_);
        --stepsLeft_;
        nextStepTime_ = Time::time() + waitseconds;
        return;
    }
    SetShowMoney(money_);
    stepsLeft_ = -1;
    countUp_.Dispose();
}

void ValueSystem::MoneyTweenTick() {
    if (Time::time() >= nextStepTime_) MoneyTweenStep();
}

std::optional<BigNumber> ValueSystem::AddExp(int exp) {
    // At the top level experience adds up without end; it stops at the int's end.
    const long long sum = static_cast<long long>(exp_) + exp;
    SetExp(static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())));
    const ExpTable* table = ResourceStation::Instance().LoadJson<ExpTable>();
    const std::string levelKey = std::to_string(level_);
    if (table == nullptr) {
        Log::Error("AddExp: the experience table is unavailable; level {0} kept", level_);
    } else if (!table->ContainsKey(levelKey)) {
        // The table's last row is the top level: experience keeps adding up there.
        Log::Warning("AddExp: no experience row for level {0}; no level-up", level_);
    } else if (const int need = table->Exp(levelKey); exp_ >= need) {
        SetExp(exp_ - need);
        SetLevel(level_ + 1);
        BigNumber reward = GetProfit(level_).Round();
        AddMoney(reward);
        StartExpTween();
        return reward;
    }
    StartExpTween();
    return std::nullopt;
}

void ValueSystem::StartExpTween() {
    expDelay_.Dispose();
    expTween_.Dispose();
    expDelay_ = Scheduler::Get().Timer(ExpTweenDelay, [this] {
        expFrom_ = showExp_;
        expStart_ = Time::time();
        expTween_ = Scheduler::Get().EveryUpdate([this] { ExpTweenTick(); });
    });
}

void ValueSystem::ExpTweenTick() {
    const float t = static_cast<float>((Time::time() - expStart_) / ExpTweenTime);
    if (t >= 1) {
        SetShowExp(static_cast<float>(exp_));
        expTween_.Dispose();
        return;
    }
    const float eased = platform::Evaluate(platform::Ease::OutQuad, t);
    SetShowExp(expFrom_ + (static_cast<float>(exp_) - expFrom_) * eased);
}

BigNumber ValueSystem::GetProfit(int level) const {
    ResourceStation& station = ResourceStation::Instance();
    const DinosaurTable* dinosaurs = station.LoadJson<DinosaurTable>();
    if (dinosaurs == nullptr) {
        Log::Error("GetProfit({0}): the dinosaur table is unavailable; no reward", level);
        return 0;
    }
    const int stage = PlayerDataSystem::Instance().NowScene();
    if (level <= TIRO_LEVEL) {
        const auto id = dinosaurs->LevelToID(stage, level);
        if (!id) {
            Log::Error("GetProfit({0}): stage {1} has no dinosaur of that level", level, stage);
            return 0;
        }
        return dinosaurs->Profit(*id) * 10;
    }
    const ShopTable* shop = station.LoadJson<ShopTable>();
    if (shop == nullptr) {
        Log::Error("GetProfit({0}): the shop table is unavailable; no reward", level);
        return 0;
    }
    const int maxLevel = dinosaurs->Level(PlayerDataSystem::Instance().GetMaxDinosaur());
    const int target = maxLevel - 4 > 1 ? maxLevel - 4 : 1;
    BigNumber reward = BigNumber(static_cast<long long>(level) * 100000 + 200000);
    if (const auto id = dinosaurs->LevelToID(stage, target)) reward += shop->Cost(*id);
    return reward;
}

void ValueSystem::NotifyMoney() {
    moneyObservers_.Notify([this](IMoneyObserver& o) { o.OnMoneyChange(money_); });
}
void ValueSystem::NotifyShowMoney() {
    showMoneyObservers_.Notify([this](IShowMoneyObserver& o) { o.OnShowMoneyChange(showMoney_); });
}
void ValueSystem::NotifyMoneyPer() {
    moneyPerObservers_.Notify([this](IMoneyPerObserver& o) { o.OnMoneyPerChange(moneyPer_); });
}
void ValueSystem::NotifyExp() {
    expObservers_.Notify([this](IExpObserver& o) { o.OnExpChange(exp_); });
}
void ValueSystem::NotifyShowExp() {
    showExpObservers_.Notify([this](IShowExpObserver& o) { o.OnShowExpChange(showExp_); });
}
void ValueSystem::NotifyLevel() {
    levelObservers_.Notify([this](ILevelObserver& o) { o.OnLevelChange(level_); });
}

}  // namespace dino
