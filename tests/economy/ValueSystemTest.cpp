// Money count-ups, spending, experience and the level rewards.
#include <gtest/gtest.h>

#include <vector>

#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "economy/ValueSystem.h"
#include "save/PlayerDataSystem.h"
#include "support/EngineFixture.h"

namespace dino {
namespace {

class ShownMoney : public IShowMoneyObserver {
public:
    void OnShowMoneyChange(const BigNumber& showMoney) override { shown.push_back(showMoney); }
    std::vector<BigNumber> shown;
};

class ValueSystemTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A model with no money yet, shown by the values with the shipped tables.
        PlayerDataSystem& data = PlayerDataSystem::Instance();
        data.Model().Money = 0;
        ResourceStation& station = ResourceStation::Instance();
        values().Init(data, {.Dinosaurs = station.LoadJson<DinosaurTable>(),
                             .Shop = station.LoadJson<ShopTable>(),
                             .Exp = station.LoadJson<ExpTable>()});
        values().RegisterShowMoney(&observer);
    }
    static ValueSystem& values() { return ValueSystem::Instance(); }
    // Frames until the count-up has landed; the shown amounts it went through.
    std::vector<BigNumber> CountUp() {
        for (int i = 0; i < 60 && values().IsCountingUp(); ++i) Frames(1);
        return observer.shown;
    }
    ShownMoney observer;
};

struct CountUpCase {
    const char* name;
    long long add;
    int steps;
    long long step;
};

class CountUpTest : public ValueSystemTest, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(CountUpTest, StepsThenLandsOnTheExactMoney) {
    const CountUpCase& c = GetParam();
    values().AddMoney(c.add);
    EXPECT_EQ(values().Money(), c.add);
    EXPECT_EQ(values().TweenMoneySpace(), c.step);
    const std::vector<BigNumber> shown = CountUp();
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.steps + 1));
    for (int i = 0; i < c.steps; ++i) EXPECT_EQ(shown[i], c.step * (i + 1)) << "step " << i;
    EXPECT_EQ(shown.back(), c.add);
    EXPECT_EQ(values().ShowMoney(), c.add);
}

INSTANTIATE_TEST_SUITE_P(ValueSystem, CountUpTest,
                         ::testing::Values(CountUpCase{"Seven", 7, 7, 1},
                                           CountUpCase{"Thousand", 1000, 10, 100},
                                           CountUpCase{"TenthRoundedHalfUp", 1005, 10, 101}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ValueSystemTest, StepsAre25MillisecondsApart) {
    values().AddMoney(7);
    EXPECT_EQ(values().ShowMoney(), 1);  // the first step at once
    Frames(1);                           // 16.7 ms: not yet
    EXPECT_EQ(values().ShowMoney(), 1);
    Frames(1);  // 33.3 ms
    EXPECT_EQ(values().ShowMoney(), 2);
}

TEST_F(ValueSystemTest, ASecondEarningRestartsFromTheShownAmount) {
    values().AddMoney(1000);
    Frames(4);
    const BigNumber shownThen = values().ShowMoney();
    ASSERT_GT(shownThen, 0);
    ASSERT_LT(shownThen, 1000);
    values().AddMoney(500);
    EXPECT_EQ(values().TweenMoneySpace(), ((BigNumber(1500) - shownThen) / 10).Round());
    CountUp();
    EXPECT_EQ(values().ShowMoney(), 1500);
}

TEST_F(ValueSystemTest, SpendingMoreThanTheMoneyLeavesZeroShownAtOnce) {
    values().SetMoney(300);
    values().SetShowMoney(300);
    values().MinusMoney(1000);
    EXPECT_EQ(values().Money(), 0);
    EXPECT_EQ(values().ShowMoney(), 0);
    EXPECT_EQ(PlayerDataSystem::Instance().GetMoney(), 0);
}

TEST_F(ValueSystemTest, EnoughExperienceRaisesOneLevelAndPaysItsReward) {
    // Level 3 needs 14 in the shipped table.
    values().SetLevel(3);
    values().SetExp(12);
    values().AddExp(5);
    EXPECT_EQ(values().Level(), 4);
    EXPECT_EQ(values().Exp(), 3);
    EXPECT_EQ(values().Money(), values().GetProfit(4).Round());
    EXPECT_EQ(PlayerDataSystem::Instance().GetLevel(), 4);

    // At most one level per call, however much experience is left over.
    values().AddExp(100);
    EXPECT_EQ(values().Level(), 5);
    EXPECT_EQ(values().Exp(), 103 - 21);
}

TEST_F(ValueSystemTest, TheExperienceBarFollowsAfterADelay) {
    values().SetShowExp(0);
    values().AddExp(2);
    Frames(20);  // 0.33 s: still waiting
    EXPECT_EQ(values().ShowExp(), 0);
    Frames(30);  // past 0.45 + 0.25 s
    EXPECT_EQ(values().ShowExp(), 2);
}

TEST_F(ValueSystemTest, LevelRewards) {
    // Up to level 12: ten times the profit of the dinosaur of that level (Dinosaur1_12).
    EXPECT_EQ(values().GetProfit(12), BigNumber(1530000000LL) * 10);
    // From 13: the shop cost of the dinosaur four levels below the highest (at least
    // level 1), plus 100000 per level and 200000.
    PlayerDataSystem::Instance().SetMaxDinosaur("Dinosaur1_3");
    EXPECT_EQ(values().GetProfit(13), 902 + 1500000);
    PlayerDataSystem::Instance().SetMaxDinosaur("Dinosaur1_9");
    EXPECT_EQ(values().GetProfit(20), BigNumber(565000000LL) + 2200000);
}

}  // namespace
}  // namespace dino
