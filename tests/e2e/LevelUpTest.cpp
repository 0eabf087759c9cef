// The level-up as a player meets it: merges that fill the experience raise the level
// and pay its reward, the popup opens a moment later through the popup queue (after a
// new-dinosaur popup of the same merge), and its advertisement pays the reward once more.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupNewDinosaur.h"
#include "services/AnalyticsSystem.h"
#include "services/ScriptedAdNetwork.h"
#include "support/AnalyticsEvents.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using test::DinosaurPlay;

// When the level rose, by the game's clock.
struct LevelWatch : ILevelObserver {
    LevelWatch() { ValueSystem::Instance().RegisterLevel(this); }
    ~LevelWatch() override {
        if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterLevel(this);
    }
    void OnLevelChange(int level) override {
        levels.push_back(level);
        at = platform::Time::time();
    }
    std::vector<int> levels;
    double at = -1;
};

using test::Events;

int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

UIStation& Station() {
    return UIStation::Instance();
}

// Four of a kind whose next kind is known already: two merges of experience 2 each
// fill level 1's need of 4.
test::SavedGame FourOfAKind() {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_2")
        .Dinosaur(1, "Dinosaur1_2")
        .Dinosaur(2, "Dinosaur1_2")
        .Dinosaur(3, "Dinosaur1_2");
    save.have = {"Dinosaur1_3"};
    save.maxDinosaur = "Dinosaur1_3";
    return save;
}

TEST(LevelUp, TwoMergesRaiseTheLevelAndThePopupOpensThroughTheQueueAMomentLater) {
    DinosaurPlay play(FourOfAKind());
    ASSERT_TRUE(play.ready());
    ValueSystem& values = ValueSystem::Instance();
    const BigNumber moneyBefore = values.Money();

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);
    EXPECT_EQ(values.Level(), 1);
    EXPECT_EQ(values.Exp(), 2);
    EXPECT_FALSE(Station().IsLiningUp(UI::LevelUp));

    LevelWatch watch;
    play.DragPlaceToPlace(2, 3);
    ASSERT_TRUE(play.game.RunUntil([&] { return values.Level() == 2; }, 60));
    EXPECT_EQ(watch.levels, std::vector<int>{2});
    EXPECT_EQ(values.Exp(), 0);
    const BigNumber reward = values.GetProfit(2).Round();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(values.Money(), moneyBefore + reward);
    EXPECT_EQ(Count(Events(play.game), "LevelUp_2"), 1);

    // Nothing is lined up before 0.45 s; then it opens at the queue's next physics step.
    ASSERT_TRUE(play.game.RunUntil([] { return Station().IsLiningUp(UI::LevelUp); }, 60));
    const double queuedAfter = platform::Time::time() - watch.at;
    EXPECT_GE(queuedAfter, ValueSystem::LevelUpPopupDelay - 1e-6);
    EXPECT_LT(queuedAfter, ValueSystem::LevelUpPopupDelay + 0.02);
    ASSERT_TRUE(play.game.RunUntil([] { return Station().IsOpen(UI::LevelUp); }, 5));
    EXPECT_LT(platform::Time::time() - watch.at, ValueSystem::LevelUpPopupDelay + 0.06);
    auto* popup = Station().Canvas<PopupLevelUp>();
    EXPECT_EQ(popup->Level, 2);
    EXPECT_EQ(popup->Profit(), reward);

    // The advertisement pays the reward once more; its button goes with the payment.
    play.game.Seconds(1.4);
    ASSERT_TRUE(popup->ButtonAds3X->gameObject().activeInHierarchy());
    play.game.Press(popup->ButtonAds3X->gameObject());
    play.game.Frames(5);
    EXPECT_EQ(play.game.ads()->showCount, 1);
    EXPECT_EQ(values.Money(), moneyBefore + reward * 2);
    EXPECT_FALSE(popup->ButtonAds3X->gameObject().activeInHierarchy());
    const std::vector<std::string> events = Events(play.game);
    EXPECT_EQ(Count(events, "WatchAds_LevelUp2X"), 1);
    EXPECT_EQ(Count(events, "FinishAds_LevelUp2X"), 1);

    // The shown reward counts up to twice the reward, then the popup closes by itself.
    play.game.Seconds(2.5);
    EXPECT_EQ(popup->Profit(), reward * 2);
    EXPECT_FALSE(Station().IsOpen(UI::LevelUp));
    EXPECT_EQ(Station().lineUp().count(), 0u);
    EXPECT_EQ(values.Money(), moneyBefore + reward * 2);
}

TEST(LevelUp, AnAdvertisementClosedEarlyPaysNothingAndTheOfferStays) {
    DinosaurPlay play(FourOfAKind());
    ValueSystem& values = ValueSystem::Instance();
    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);
    play.DragPlaceToPlace(2, 3);
    ASSERT_TRUE(play.game.RunUntil([] { return Station().IsOpen(UI::LevelUp); }, 120));
    const BigNumber paid = values.Money();
    auto* popup = Station().Canvas<PopupLevelUp>();
    play.game.Seconds(1.4);

    play.game.ads()->script.show = ScriptedAdNetwork::ShowOutcome::ClosedEarly;
    play.game.Press(popup->ButtonAds3X->gameObject());
    play.game.Seconds(2);
    EXPECT_EQ(values.Money(), paid);
    EXPECT_TRUE(Station().IsOpen(UI::LevelUp));
    EXPECT_TRUE(popup->ButtonAds3X->gameObject().activeInHierarchy());
    EXPECT_EQ(Count(Events(play.game), "FinishAds_LevelUp2X"), 0);

    play.game.Press(popup->ButtonX->gameObject());
    EXPECT_FALSE(Station().IsOpen(UI::LevelUp));
    EXPECT_EQ(Station().lineUp().count(), 0u);
}

TEST(LevelUp, AMergeThatFindsANewKindShowsItBeforeTheLevelUp) {
    test::SavedGame save;
    save.level = 2;
    save.exp = 5;  // level 2 needs 8; a merge of two level-3 kinds adds 3
    save.Dinosaur(0, "Dinosaur1_3").Dinosaur(1, "Dinosaur1_3");
    DinosaurPlay play(save);
    ValueSystem& values = ValueSystem::Instance();

    play.DragPlaceToPlace(0, 1);
    ASSERT_TRUE(play.game.RunUntil([&] { return values.Level() == 3; }, 60));
    EXPECT_TRUE(Station().IsLiningUp(UI::NewDinosaur));
    play.game.Seconds(0.6);
    // Both are lined up; the new kind is on screen and the level-up waits behind it.
    EXPECT_TRUE(Station().IsOpen(UI::NewDinosaur));
    EXPECT_TRUE(Station().IsLiningUp(UI::LevelUp));
    EXPECT_FALSE(Station().IsOpen(UI::LevelUp));

    play.game.Seconds(1.5);
    play.game.Press(Station().Canvas<PopupNewDinosaur>()->ButtonX->gameObject());
    EXPECT_FALSE(Station().IsOpen(UI::NewDinosaur));
    ASSERT_TRUE(Station().IsOpen(UI::LevelUp));
    EXPECT_EQ(Station().Canvas<PopupLevelUp>()->Level, 3);
    EXPECT_EQ(Station().Canvas<PopupLevelUp>()->Profit(), values.GetProfit(3).Round());
    const std::vector<std::string> events = Events(play.game);
    EXPECT_EQ(Count(events, "NewDinosaur_4"), 1);
    EXPECT_EQ(Count(events, "LevelUp_3"), 1);
}

}  // namespace
}  // namespace dino
