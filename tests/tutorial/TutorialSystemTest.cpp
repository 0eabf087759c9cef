// The rules of the feature tips: their order, who may complete them, what completing
// one writes, and the actions waiting for them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Log.h"
#include "save/PlayerData.h"
#include "save/PlayerDataSystem.h"
#include "support/EngineFixture.h"
#include "tutorial/TutorialSystem.h"

namespace dino {
namespace {

using platform::Log;

constexpr eFeatureTip BothBuys = eFeatureTip::ClickBuy1st | eFeatureTip::ClickBuy2nd;
constexpr eFeatureTip Sequence = BothBuys | eFeatureTip::DragToMerge1 | eFeatureTip::DragToTrack1 |
                                 eFeatureTip::NewBox | eFeatureTip::OpenBox |
                                 eFeatureTip::DragToMerge2 | eFeatureTip::DragToTrack2;

// No game scene: the tips' effects on the board and the screen have nothing to act on.
class TutorialTips : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerDataSystem::Instance().SetTipReporter(
            [this](eFeatureTip tips) { saved.push_back(tips); });
    }
    TutorialSystem& Load(eFeatureTip tips) {
        PlayerData data;
        data.FeatureTip = tips;
        TutorialSystem::Instance().Initialize(data);
        return TutorialSystem::Instance();
    }
    std::vector<eFeatureTip> saved;
};

TEST_F(TutorialTips, TheSequenceRunsInItsFixedOrderWhateverOrderTheSavedGameListsItIn) {
    TutorialSystem& tutorial = Load(eFeatureTip::None);
    EXPECT_TRUE(Log::Contains("TutorialStep = None"));
    EXPECT_TRUE(Log::Contains("FeatureTip = None"));
    std::vector<eFeatureTip> order;
    while (tutorial.CurrentTip() != eFeatureTip::None) {
        order.push_back(tutorial.CurrentTip());
        tutorial.TouchCurrTip(tutorial.CurrentTip());
    }
    EXPECT_EQ(order, (std::vector{eFeatureTip::ClickBuy1st, eFeatureTip::ClickBuy2nd,
                                  eFeatureTip::DragToMerge1, eFeatureTip::DragToTrack1,
                                  eFeatureTip::NewBox, eFeatureTip::OpenBox,
                                  eFeatureTip::DragToMerge2, eFeatureTip::DragToTrack2}));

    // A saved game with gaps resumes at its first missing tip.
    TutorialSystem& resumed = Load(BothBuys | eFeatureTip::DragToTrack1);
    EXPECT_EQ(resumed.CurrentTip(), eFeatureTip::DragToMerge1);
}

TEST_F(TutorialTips, WithTheWholeSequenceDoneNoTipActionRunsAnyMore) {
    TutorialSystem& tutorial = Load(Sequence);
    EXPECT_EQ(tutorial.CurrentTip(), eFeatureTip::None);
    int ran = 0;
    tutorial.SetAction(eFeatureTip::ClickBuy1st, [&ran] { ++ran; });
    tutorial.SetAction(eFeatureTip::DragToTrack2, [&ran] { ++ran; });
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, 0);
    // The polled tips are still waiting.
    int polled = 0;
    tutorial.SetPolling(eFeatureTip::OpenShop, [&polled] { ++polled; });
    tutorial.ActivePollingTask();
    EXPECT_EQ(polled, 1);
}

TEST_F(TutorialTips, OnlyTheCurrentTipCanBeCompletedByTheTutorialStates) {
    TutorialSystem& tutorial =
        Load(BothBuys | eFeatureTip::DragToMerge1 | eFeatureTip::DragToTrack1 |
             eFeatureTip::NewBox | eFeatureTip::OpenBox);
    ASSERT_EQ(tutorial.CurrentTip(), eFeatureTip::DragToMerge2);
    tutorial.TouchCurrTip(eFeatureTip::DragToTrack2);
    EXPECT_FALSE(tutorial.HadTip(eFeatureTip::DragToTrack2));
    EXPECT_TRUE(saved.empty());
    tutorial.TouchCurrTip(eFeatureTip::DragToMerge2);
    EXPECT_TRUE(tutorial.HadTip(eFeatureTip::DragToMerge2));
    EXPECT_EQ(tutorial.CurrentTip(), eFeatureTip::DragToTrack2);
}

TEST_F(TutorialTips, CompletingATipLogsAndSavesTheWholeSetOnceAndNeverAgain) {
    TutorialSystem& tutorial = Load(BothBuys);
    tutorial.TouchTip(eFeatureTip::DragToMerge1);
    EXPECT_TRUE(Log::Contains("TouchTip(DragToMerge1) : ClickBuy1st, ClickBuy2nd, DragToMerge1"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], BothBuys | eFeatureTip::DragToMerge1);
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureTip(), BothBuys | eFeatureTip::DragToMerge1);

    const int lines = Log::Count("TouchTip(");
    tutorial.TouchTip(eFeatureTip::DragToMerge1);
    tutorial.TouchTip(eFeatureTip::ClickBuy1st);
    EXPECT_EQ(Log::Count("TouchTip("), lines);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(TutorialTips, ActionsAccumulateForTheirTipAndOnlyTheCurrentTipsRun) {
    TutorialSystem& tutorial = Load(eFeatureTip::ClickBuy1st);
    std::vector<int> ran;
    tutorial.SetAction(eFeatureTip::ClickBuy2nd, [&ran] { ran.push_back(1); });
    tutorial.SetAction(eFeatureTip::ClickBuy2nd, [&ran] { ran.push_back(2); });
    tutorial.SetAction(eFeatureTip::NewBox, [&ran] { ran.push_back(3); });
    tutorial.SetAction(eFeatureTip::ClickBuy1st, [&ran] { ran.push_back(4); });  // done: ignored
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, (std::vector{1, 2}));
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, (std::vector{1, 2, 1, 2}));
}

TEST_F(TutorialTips, BuyingIsHeldBackBetweenTheSecondPurchaseAndTheFirstRun) {
    struct Case {
        eFeatureTip tips;
        bool canBuy;
    };
    for (const Case c :
         {Case{eFeatureTip::None, true}, Case{eFeatureTip::ClickBuy1st, true},
          Case{BothBuys, false}, Case{BothBuys | eFeatureTip::DragToMerge1, false},
          Case{BothBuys | eFeatureTip::DragToMerge1 | eFeatureTip::DragToTrack1, true}}) {
        SCOPED_TRACE(ToString(c.tips));
        TutorialSystem& tutorial = Load(c.tips);
        EXPECT_EQ(tutorial.CanBuyDinosaur(), c.canBuy);
        EXPECT_EQ(tutorial.CanDrag(), tutorial.HadTip(eFeatureTip::ClickBuy2nd));
        EXPECT_EQ(tutorial.HasOffline(), tutorial.HadTip(eFeatureTip::DragToTrack2));
    }
}

}  // namespace
}  // namespace dino
