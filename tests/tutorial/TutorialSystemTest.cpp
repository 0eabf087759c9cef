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

constexpr FeatureTip BothBuys = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd;
constexpr FeatureTip Sequence = BothBuys | FeatureTip::DragToMerge1 | FeatureTip::DragToTrack1 |
                                FeatureTip::NewBox | FeatureTip::OpenBox |
                                FeatureTip::DragToMerge2 | FeatureTip::DragToTrack2;

// No game scene: the tips' effects on the board and the screen have nothing to act on.
class TutorialTips : public test::EngineFixture {
protected:
    // Each save the player data system reports lands in saved as the whole tip set. Handing the
    // same system to the tutorial as its saved game lets a test follow a completed tip through to
    // both places.
    void SetUp() override {
        EngineFixture::SetUp();
        PlayerDataSystem::Instance().SetTipReporter(
            [this](FeatureTip tips) { saved.push_back(tips); });
        TutorialSystem::Instance().SetSavedGame(&PlayerDataSystem::Instance());
    }
    // Starts the tutorial over from player data that carries nothing but these tips. A test may
    // call it repeatedly; the returned reference is to the one shared instance, so an earlier
    // reference sees the newly loaded state too.
    TutorialSystem& Load(FeatureTip tips) {
        PlayerData data;
        data.FeatureTip = tips;
        TutorialSystem::Instance().Initialize(data);
        return TutorialSystem::Instance();
    }
    std::vector<FeatureTip> saved;
};

TEST_F(TutorialTips, TheSequenceRunsInItsFixedOrderWhateverOrderTheSavedGameListsItIn) {
    TutorialSystem& tutorial = Load(FeatureTip::None);
    EXPECT_TRUE(Log::Contains("TutorialStep = None"));
    EXPECT_TRUE(Log::Contains("FeatureTip = None"));
    std::vector<FeatureTip> order;
    // Completing the current tip is what moves CurrentTip on, so the loop walks the whole sequence
    // and ends at None. A tip that refused completion here would keep the loop going forever.
    while (tutorial.CurrentTip() != FeatureTip::None) {
        order.push_back(tutorial.CurrentTip());
        tutorial.TouchCurrTip(tutorial.CurrentTip());
    }
    EXPECT_EQ(order, (std::vector{FeatureTip::ClickBuy1st, FeatureTip::ClickBuy2nd,
                                  FeatureTip::DragToMerge1, FeatureTip::DragToTrack1,
                                  FeatureTip::NewBox, FeatureTip::OpenBox, FeatureTip::DragToMerge2,
                                  FeatureTip::DragToTrack2}));

    // A saved game with gaps resumes at its first missing tip.
    TutorialSystem& resumed = Load(BothBuys | FeatureTip::DragToTrack1);
    // DragToTrack1 is already done, yet the tip before it is not, so the lesson goes back to
    // DragToMerge1 rather than on from the last finished tip.
    EXPECT_EQ(resumed.CurrentTip(), FeatureTip::DragToMerge1);
}

TEST_F(TutorialTips, WithTheWholeSequenceDoneNoTipActionRunsAnyMore) {
    TutorialSystem& tutorial = Load(Sequence);
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::None);
    int ran = 0;
    // Both ends of the sequence are tried, since with no current tip neither the first nor the
    // last action has a turn.
    tutorial.SetAction(FeatureTip::ClickBuy1st, [&ran] { ++ran; });
    tutorial.SetAction(FeatureTip::DragToTrack2, [&ran] { ++ran; });
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, 0);
    // The polled tips are still waiting.
    int polled = 0;
    // OpenShop is not part of Sequence, so its action runs through the polling task even while
    // CurrentTip is None.
    tutorial.SetPolling(FeatureTip::OpenShop, [&polled] { ++polled; });
    tutorial.ActivePollingTask();
    EXPECT_EQ(polled, 1);
}

TEST_F(TutorialTips, OnlyTheCurrentTipCanBeCompletedByTheLessonsMoves) {
    TutorialSystem& tutorial = Load(BothBuys | FeatureTip::DragToMerge1 | FeatureTip::DragToTrack1 |
                                    FeatureTip::NewBox | FeatureTip::OpenBox);
    ASSERT_EQ(tutorial.CurrentTip(), FeatureTip::DragToMerge2);
    // DragToTrack2 is still missing but comes after the current tip, so TouchCurrTip must leave
    // the set alone and save nothing.
    tutorial.TouchCurrTip(FeatureTip::DragToTrack2);
    EXPECT_FALSE(tutorial.HadTip(FeatureTip::DragToTrack2));
    EXPECT_TRUE(saved.empty());
    tutorial.TouchCurrTip(FeatureTip::DragToMerge2);
    EXPECT_TRUE(tutorial.HadTip(FeatureTip::DragToMerge2));
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::DragToTrack2);
}

TEST_F(TutorialTips, CompletingATipLogsAndSavesTheWholeSetOnceAndNeverAgain) {
    TutorialSystem& tutorial = Load(BothBuys);
    tutorial.TouchTip(FeatureTip::DragToMerge1);
    EXPECT_TRUE(Log::Contains("TouchTip(DragToMerge1) : ClickBuy1st, ClickBuy2nd, DragToMerge1"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], BothBuys | FeatureTip::DragToMerge1);
    EXPECT_EQ(PlayerDataSystem::Instance().FeatureTip(), BothBuys | FeatureTip::DragToMerge1);

    // The count so far is the baseline. One tip was just completed and the other was loaded as
    // done, so touching them again may add neither a log line nor a save.
    const int lines = Log::Count("TouchTip(");
    tutorial.TouchTip(FeatureTip::DragToMerge1);
    tutorial.TouchTip(FeatureTip::ClickBuy1st);
    EXPECT_EQ(Log::Count("TouchTip("), lines);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(TutorialTips, ActionsAccumulateForTheirTipAndOnlyTheCurrentTipsRun) {
    TutorialSystem& tutorial = Load(FeatureTip::ClickBuy1st);
    std::vector<int> ran;
    tutorial.SetAction(FeatureTip::ClickBuy2nd, [&ran] { ran.push_back(1); });
    tutorial.SetAction(FeatureTip::ClickBuy2nd, [&ran] { ran.push_back(2); });
    tutorial.SetAction(FeatureTip::NewBox, [&ran] { ran.push_back(3); });
    tutorial.SetAction(FeatureTip::ClickBuy1st, [&ran] { ran.push_back(4); });  // done: ignored
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, (std::vector{1, 2}));
    // Running the actions does not use them up: a second call runs both again in the order they
    // were set, giving 1, 2, 1, 2.
    tutorial.ActiveTipTask();
    EXPECT_EQ(ran, (std::vector{1, 2, 1, 2}));
}

TEST_F(TutorialTips, BuyingIsHeldBackBetweenTheSecondPurchaseAndTheFirstRun) {
    struct Case {
        FeatureTip tips;
        bool canBuy;
    };
    // The cases follow the sequence: buying closes once both purchases are done, stays closed
    // after the first merge, and opens again with DragToTrack1.
    for (const Case c :
         {Case{FeatureTip::None, true}, Case{FeatureTip::ClickBuy1st, true}, Case{BothBuys, false},
          Case{BothBuys | FeatureTip::DragToMerge1, false},
          Case{BothBuys | FeatureTip::DragToMerge1 | FeatureTip::DragToTrack1, true}}) {
        SCOPED_TRACE(ToString(c.tips));
        TutorialSystem& tutorial = Load(c.tips);
        EXPECT_EQ(tutorial.CanBuyDinosaur(), c.canBuy);
        // Dragging opens with the second purchase. No case here holds DragToTrack2, so HasOffline
        // has to be false in all of them.
        EXPECT_EQ(tutorial.CanDrag(), tutorial.HadTip(FeatureTip::ClickBuy2nd));
        EXPECT_EQ(tutorial.HasOffline(), tutorial.HadTip(FeatureTip::DragToTrack2));
    }
}

}  // namespace
}  // namespace dino
