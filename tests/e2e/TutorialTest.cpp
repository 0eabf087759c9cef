// A new player is led through the tutorial by the finger: two purchases, a merge, a run,
// the gift box, a second merge and run; then the main screen opens up for normal play.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "board/Box.h"
#include "board/DinosaurCloner.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "economy/ValueSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/FingerClick.h"
#include "tutorial/TutorialPlay.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottomRight.h"
#include "ui/CanvasMain.h"
#include "ui/CanvasTopRight.h"

namespace dino {
namespace {

using platform::Log;
using platform::Vec3;
using test::FingerPath;
using test::TutorialPlay;

using platform::RectTransform;

FeatureTip Sequence() {
    return FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd | FeatureTip::DragToMerge1 |
           FeatureTip::DragToTrack1 | FeatureTip::NewBox | FeatureTip::OpenBox |
           FeatureTip::DragToMerge2 | FeatureTip::DragToTrack2;
}

float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

FeatureTip Saved() {
    return PlayerDataSystem::Instance().FeatureTip();
}
DinosaurRunGroup& Runners() {
    return *GameSystem::Instance().scene().runners;
}
DinosaurClonerState Cloner() {
    return GameSystem::Instance().scene().cloner->StateNow();
}
bool OptionsShown() {
    return platform::World::Get()
        .FindObjectOfType<CanvasTopRight>()
        ->RectTransformOption->gameObject()
        .activeSelf();
}
bool AlbumShown() {
    return platform::World::Get()
        .FindObjectOfType<CanvasBottomRight>()
        ->RectTransformAlbum->gameObject()
        .activeSelf();
}
bool BuysTheTutorialWay(TutorialPlay& play) {
    return play.bottom().IsTeaching();
}

// The finger points at a place when its tip is over the place's tile.
// The hand pointing at the buy button used to cover its price; now it hangs below the
// button and leaves the price's figures to be read (it may touch the bottom of its box).
void ExpectThePriceInSight(TutorialPlay& play) {
    const FingerClick* finger = TutorialSystem::Instance().Finger();
    ASSERT_TRUE(finger && finger->RectTransformHand);
    platform::UiLayout& ui = play.game().engine().ui();
    const platform::Rect hand = ui.ScreenRect(finger->RectTransformHand->gameObject());
    const platform::Rect price = ui.ScreenRect(play.bottom().TextLvMinCost->gameObject());
    ASSERT_GT(hand.w, 0);
    ASSERT_GT(price.w, 0);
    const bool besideIt = hand.x >= price.x + price.w || hand.x + hand.w <= price.x;
    EXPECT_TRUE(besideIt || hand.y >= price.y + price.h * 0.75f)
        << "hand at y " << hand.y << ", price from " << price.y << " to " << price.y + price.h;
}

bool PointsAtPlace(TutorialPlay& play, Vec3 tip, int place) {
    return Distance(tip, play.PlacePos(place)) < 1.0f;
}

// Tips completed so far, checked against the saved game and the log one by one.
struct TipLedger {
    FeatureTip done = FeatureTip::None;
    void ExpectDone(FeatureTip tip) {
        SCOPED_TRACE(ToString(tip));
        done = done | tip;
        EXPECT_EQ(Saved(), done);
        EXPECT_TRUE(
            Log::Contains(fmt::format("TouchTip({0}) : {1}", ToString(tip), ToString(done))));
    }
};

TEST(TutorialWalkthrough, ANewGameIsTaughtTipByTipFollowingTheFinger) {
    TutorialPlay play;
    TutorialSystem& tutorial = play.tutorial();
    ASSERT_EQ(Saved(), FeatureTip::None);
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::ClickBuy1st);
    EXPECT_EQ(Cloner(), DinosaurClonerState::Tutorial);
    EXPECT_TRUE(BuysTheTutorialWay(play));
    EXPECT_FALSE(OptionsShown());
    EXPECT_FALSE(AlbumShown());
    const BigNumber startMoney = ValueSystem::Instance().Money();
    TipLedger tips;

    // Buy twice where the finger points: the first lands on place 2, the second on place 1.
    Vec3 tip;
    ASSERT_TRUE(play.WaitForTapTip(tip));
    EXPECT_LT(Distance(tip, Vec3(play.bottom().BuyButtonPos())), 1.6f);
    ExpectThePriceInSight(play);
    play.TapTheFinger(tip);
    tips.ExpectDone(FeatureTip::ClickBuy1st);
    EXPECT_LT(ValueSystem::Instance().Money(), startMoney);
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(2), nullptr);
    EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);

    ASSERT_TRUE(play.WaitForTapTip(tip));
    play.TapTheFinger(tip);
    tips.ExpectDone(FeatureTip::ClickBuy2nd);
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    EXPECT_EQ(play.DinosaurAt(1)->ID, play.DinosaurAt(2)->ID);
    for (int empty : {0, 3}) EXPECT_TRUE(play.Place(empty).IsEmpty());
    // A third press buys nothing: the tutorial holds the button until it ends.
    play.game().Press(play.bottom().ButtonBuyLvMin->gameObject());
    EXPECT_TRUE(play.Place(0).IsEmpty() && play.Place(3).IsEmpty());

    // The merge: the finger drags from place 2 to place 1.
    FingerPath path;
    ASSERT_TRUE(play.WaitForDragPath(path));
    EXPECT_TRUE(PointsAtPlace(play, path.from, 2));
    EXPECT_TRUE(PointsAtPlace(play, path.to, 1));
    const std::string first = play.DinosaurAt(1)->ID;
    play.DragAlong(path);
    tips.ExpectDone(FeatureTip::DragToMerge1);
    EXPECT_FALSE(play.FingerShown());
    play.game().Seconds(1);
    EXPECT_TRUE(play.Place(2).IsEmpty());
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_NE(play.DinosaurAt(1)->ID, first);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    ASSERT_TRUE(play.CloseNewDinosaurPopup());

    // The run: the finger drags the product onto the track.
    ASSERT_TRUE(play.WaitForDragPath(path));
    EXPECT_TRUE(PointsAtPlace(play, path.from, 1));
    play.DragAlong(path);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 1);
    // Saved as running with the pose of the drop, as any run: a restart resumes it there.
    EXPECT_TRUE(play.SavedGameRun(1));
    EXPECT_NE(PlayerDataSystem::Instance().GetPlaceState(1).DinosaurRunSaveState.State,
              DinosaurRunState::None);
    tips.ExpectDone(FeatureTip::DragToTrack1);
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::NewBox);

    // A lap later the tutorial box drops on the free place 2; the finger points at it.
    ASSERT_TRUE(play.game().RunUntil([&] { return play.Place(2).HasBox(); }, 60 * 40));
    EXPECT_EQ(play.Place(2).Box->BoxType, BoxType::Tutorial);
    EXPECT_TRUE(tutorial.HadTip(FeatureTip::NewBox));
    tips.ExpectDone(FeatureTip::NewBox);
    ASSERT_TRUE(play.WaitForTapTip(tip));
    EXPECT_TRUE(PointsAtPlace(play, tip, 2));
    play.TapTheFinger(tip);
    tips.ExpectDone(FeatureTip::OpenBox);
    ASSERT_NE(play.DinosaurAt(2), nullptr);
    EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
    EXPECT_EQ(play.DinosaurAt(2)->ID, play.DinosaurAt(1)->ID);
    EXPECT_EQ(play.SavedGameId(2), play.DinosaurAt(2)->ID);

    // The second merge: the box's dinosaur onto the runner's place ends the run.
    EXPECT_FALSE(OptionsShown());
    ASSERT_TRUE(play.WaitForDragPath(path));
    EXPECT_TRUE(PointsAtPlace(play, path.from, 2));
    EXPECT_TRUE(PointsAtPlace(play, path.to, 1));
    const std::string second = play.DinosaurAt(1)->ID;
    play.DragAlong(path);
    tips.ExpectDone(FeatureTip::DragToMerge2);
    EXPECT_TRUE(OptionsShown());
    EXPECT_FALSE(AlbumShown());
    play.game().Seconds(1);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 0);
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_NE(play.DinosaurAt(1)->ID, second);
    EXPECT_TRUE(play.Place(2).IsEmpty());
    ASSERT_TRUE(play.CloseNewDinosaurPopup());

    // The second run ends the tutorial: normal buying, the album, the cloner's timer.
    EXPECT_EQ(Cloner(), DinosaurClonerState::Tutorial);
    ASSERT_TRUE(play.WaitForDragPath(path));
    EXPECT_TRUE(PointsAtPlace(play, path.from, 1));
    play.DragAlong(path);
    tips.ExpectDone(FeatureTip::DragToTrack2);
    EXPECT_EQ(Saved(), Sequence());
    EXPECT_EQ(Log::Count("TouchTip("), 8);
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::None);
    EXPECT_EQ(Cloner(), DinosaurClonerState::Wait);
    EXPECT_FALSE(BuysTheTutorialWay(play));
    EXPECT_TRUE(OptionsShown());
    EXPECT_TRUE(AlbumShown());
    // The runner still belongs to the tutorial until its run ends; then it is a normal one.
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    play.game().Tap(play.PlacePos(1));
    play.game().Seconds(0.5);
    EXPECT_EQ(play.StateAt(1), DinosaurState::Idle);
    EXPECT_FALSE(play.DinosaurAt(1)->InLesson());
}

// ---- the edge cases of the lesson ----

// Tips as a player has them after the given part of the sequence.
FeatureTip TipsUpTo(FeatureTip last) {
    FeatureTip tips = FeatureTip::None;
    for (FeatureTip tip :
         {FeatureTip::ClickBuy1st, FeatureTip::ClickBuy2nd, FeatureTip::DragToMerge1,
          FeatureTip::DragToTrack1, FeatureTip::NewBox, FeatureTip::OpenBox,
          FeatureTip::DragToMerge2, FeatureTip::DragToTrack2}) {
        tips = tips | tip;
        if (tip == last) break;
    }
    return tips;
}

Vec3 TrackDrop() {
    return Runners().BoxCollider2DCheckRange->bounds().center;
}

TEST(TutorialLesson, BeforeTheFirstMergeADinosaurDroppedOnTheTrackFliesHome) {
    TutorialPlay play;
    Vec3 tip;
    for (int purchase = 0; purchase < 2; ++purchase) {
        ASSERT_TRUE(play.WaitForTapTip(tip));
        play.TapTheFinger(tip);
    }
    play.game().Seconds(0.5);
    play.game().Drag(play.PlacePos(2), TrackDrop(), 20);
    play.game().Seconds(0.5);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 0);
    EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
    EXPECT_EQ(play.DinosaurAt(2)->TransformDinosaurAnimate->localPosition(), Vec3{});
    EXPECT_FALSE(play.SavedGameRun(2));
    EXPECT_EQ(play.tutorial().CurrentTip(), FeatureTip::DragToMerge1);
}

TEST(TutorialLesson, ATutorialDinosaurNeverMovesToAnEmptyPlaceOrSwapsWithABox) {
    test::SavedGame save;
    save.tips = TipsUpTo(FeatureTip::ClickBuy2nd);
    save.Dinosaur(2, "Dinosaur1_1")
        .Dinosaur(1, "Dinosaur1_2")
        .Box(0, BoxType::Common, "Dinosaur1_1");
    TutorialPlay play(save);
    play.game().Seconds(0.5);
    ASSERT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
    Dinosaur* dragged = play.DinosaurAt(2);

    struct Drop {
        const char* what;
        int target;
    };
    for (const Drop drop : {Drop{"an empty place", 3}, Drop{"a box", 0}}) {
        SCOPED_TRACE(drop.what);
        play.game().Drag(play.PlacePos(2), play.PlacePos(drop.target), 20);
        play.game().Seconds(0.5);
        EXPECT_EQ(play.DinosaurAt(2), dragged);
        EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
        EXPECT_EQ(play.SavedGameId(2), "Dinosaur1_1");
    }
    EXPECT_TRUE(play.Place(3).IsEmpty());
    ASSERT_TRUE(play.Place(0).HasBox());
    EXPECT_EQ(play.SavedGameId(0), "Dinosaur1_1");

    // A different kind standing idle is the one trade the tutorial allows.
    Dinosaur* other = play.DinosaurAt(1);
    play.game().Drag(play.PlacePos(2), play.PlacePos(1), 20);
    play.game().Seconds(0.5);
    EXPECT_EQ(play.DinosaurAt(1), dragged);
    EXPECT_EQ(play.DinosaurAt(2), other);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
}

// A new game played up to its first run: two purchases, the merge, the run.
void PlayToTheFirstRun(TutorialPlay& play) {
    Vec3 tip;
    for (int purchase = 0; purchase < 2; ++purchase) {
        ASSERT_TRUE(play.WaitForTapTip(tip));
        play.TapTheFinger(tip);
    }
    FingerPath path;
    ASSERT_TRUE(play.WaitForDragPath(path));
    play.DragAlong(path);
    ASSERT_TRUE(play.CloseNewDinosaurPopup());
    ASSERT_TRUE(play.WaitForDragPath(path));
    play.DragAlong(path);
    ASSERT_EQ(play.tutorial().CurrentTip(), FeatureTip::NewBox);
    ASSERT_EQ(play.LessonStateAt(1), DinosaurState::Running);
}

TEST(TutorialLesson, ARunningTutorialDinosaurIgnoresTapsUntilTheBoxHasComeButCanBeDragged) {
    TutorialPlay play;
    PlayToTheFirstRun(play);

    play.game().Tap(play.PlacePos(1));
    play.game().Seconds(0.5);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 1);

    // Dragged onto an empty place it flies back, and the runner keeps running.
    play.game().Drag(play.PlacePos(1), play.PlacePos(3), 20);
    play.game().Seconds(0.5);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    EXPECT_TRUE(play.Place(3).IsEmpty());
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 1);
    EXPECT_FALSE(play.tutorial().HadTip(FeatureTip::NewBox));

    // A lap pays, the box comes; now a tap calls the runner back into the tutorial.
    ASSERT_TRUE(
        play.game().RunUntil([&] { return play.tutorial().HadTip(FeatureTip::NewBox); }, 60 * 40));
    play.game().Tap(play.PlacePos(1));
    play.game().Seconds(0.5);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 0);
}

TEST(TutorialLesson, ARestartInTheMiddleResumesAtTheCurrentTipWithEveryDinosaurInItsTutorialState) {
    TutorialPlay play;
    PlayToTheFirstRun(play);
    const std::string runner = play.DinosaurAt(1)->ID;

    play.game().Quit();
    play.game().Restart();
    ASSERT_TRUE(play.game().BootToGame());
    TutorialSystem& tutorial = play.tutorial();
    EXPECT_EQ(Cloner(), DinosaurClonerState::Tutorial);
    EXPECT_TRUE(BuysTheTutorialWay(play));
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_EQ(play.DinosaurAt(1)->ID, runner);
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 1);
    // The start-up runs the waiting tip at once: the box is there and the finger points.
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::OpenBox);
    ASSERT_TRUE(play.Place(2).HasBox());
    Vec3 tip;
    ASSERT_TRUE(play.WaitForTapTip(tip));
    EXPECT_TRUE(PointsAtPlace(play, tip, 2));
    play.TapTheFinger(tip);
    play.game().Seconds(0.5);
    EXPECT_EQ(play.LessonStateAt(2), DinosaurState::Idle);
    EXPECT_EQ(tutorial.CurrentTip(), FeatureTip::DragToMerge2);
}

TEST(TutorialLesson, SellingDuringTheSaleLessonCompletesItAndEveryDinosaurGoesBackToNormal) {
    test::SavedGame save;
    save.tips = TipsUpTo(FeatureTip::DragToTrack2);
    save.Dinosaur(0, "Dinosaur1_2")
        .Dinosaur(1, "Dinosaur1_1")
        .Dinosaur(2, "Dinosaur1_3")
        .Dinosaur(3, "Dinosaur1_4");
    TutorialPlay play(save);
    TutorialSystem& tutorial = play.tutorial();
    // A board of different kinds: the lesson points from the lowest kind to the bin.
    ASSERT_TRUE(play.game().RunUntil([&] { return play.FingerDragging(); }));
    EXPECT_TRUE(tutorial.IsTeachingSale());
    EXPECT_EQ(tutorial.DinosaurToSell(), play.DinosaurAt(1));
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(play.LessonStateAt(place), DinosaurState::Idle);
    SellGroup& bin = *GameSystem::Instance().scene().sell;
    EXPECT_TRUE(bin.AnimatorSell->IsInState("Loop"));

    const BigNumber before = ValueSystem::Instance().Money();
    play.game().Drag(play.PlacePos(1), bin.SellPos(), 20);
    play.game().Seconds(0.5);
    EXPECT_TRUE(tutorial.HadTip(FeatureTip::Sale));
    EXPECT_TRUE(Common::IsFlagTrue(Saved(), FeatureTip::Sale));
    EXPECT_TRUE(Log::Contains("TouchTip(Sale) : "));
    EXPECT_TRUE(play.Place(1).IsEmpty());
    EXPECT_EQ(play.SavedGameId(1), "");
    EXPECT_GT(ValueSystem::Instance().Money(), before);
    EXPECT_FALSE(tutorial.IsTeachingSale());
    EXPECT_FALSE(play.FingerShown());
    EXPECT_FALSE(bin.AnimatorSell->IsInState("Loop"));
    for (int place : {0, 2, 3}) {
        EXPECT_EQ(play.StateAt(place), DinosaurState::Idle);
        EXPECT_FALSE(play.DinosaurAt(place)->InLesson());
    }
}

struct LeftBoxCase {
    const char* name;
    bool swappedFirst;
};
class TutorialBoxLeft : public testing::TestWithParam<LeftBoxCase> {};

TEST_P(TutorialBoxLeft, AfterTheTutorialItsDinosaurIsAnOrdinaryOneThatMovesAndMerges) {
    test::SavedGame save;  // every tip done
    save.Dinosaur(0, "Dinosaur1_2").Box(2, BoxType::Tutorial, "Dinosaur1_2");
    TutorialPlay play(save);
    int boxPlace = 2, partner = 0;
    if (GetParam().swappedFirst) {
        play.game().Drag(play.PlacePos(0), play.PlacePos(2), 20);
        play.game().Seconds(0.5);
        ASSERT_NE(play.Place(0).Box, nullptr);
        ASSERT_NE(play.DinosaurAt(2), nullptr);
        std::swap(boxPlace, partner);
    }
    play.game().Tap(play.PlacePos(boxPlace));
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(boxPlace), nullptr);
    EXPECT_FALSE(play.DinosaurAt(boxPlace)->InLesson());
    EXPECT_EQ(play.StateAt(boxPlace), DinosaurState::Idle);

    // It moves to an empty place, and takes a merge there.
    play.game().Drag(play.PlacePos(boxPlace), play.PlacePos(1), 20);
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_EQ(play.DinosaurAt(1)->ID, "Dinosaur1_2");
    EXPECT_TRUE(play.Place(boxPlace).IsEmpty());
    play.game().Drag(play.PlacePos(partner), play.PlacePos(1), 20);
    play.game().Seconds(1);
    ASSERT_NE(play.DinosaurAt(1), nullptr);
    EXPECT_EQ(play.DinosaurAt(1)->ID, "Dinosaur1_3");
    EXPECT_TRUE(play.Place(partner).IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(TutorialLesson, TutorialBoxLeft,
                         testing::Values(LeftBoxCase{"OpenedWhereItStands", false},
                                         LeftBoxCase{"SwappedAwayFirst", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- milestones and the polled tips ----

TEST(TutorialMilestones, ALevel6MergeUnlocksTheShopAndItsHintWhenTheNewDinosaurPopupCloses) {
    test::SavedGame save;
    save.level = 5;
    save.tips = Sequence() | FeatureTip::DinosaurLv4 | FeatureTip::DinosaurLv5 |
                FeatureTip::RunCountGE2 | FeatureTip::Sale;
    save.Dinosaur(0, "Dinosaur1_5").Dinosaur(1, "Dinosaur1_5");
    TutorialPlay play(save);
    RectTransform& shop = *play.bottom().RectTransformShop;
    ASSERT_FALSE(shop.gameObject().activeSelf());

    play.game().Drag(play.PlacePos(0), play.PlacePos(1), 20);
    EXPECT_TRUE(play.tutorial().HadTip(FeatureTip::DinosaurLv6));
    EXPECT_TRUE(Log::Contains("TouchTip(DinosaurLv6) : "));
    EXPECT_FALSE(play.tutorial().HadTip(FeatureTip::DinosaurLv7));
    ASSERT_TRUE(play.CloseNewDinosaurPopup());

    EXPECT_TRUE(shop.gameObject().activeSelf());
    Vec3 tip;
    ASSERT_TRUE(play.WaitForTapTip(tip));
    EXPECT_LT(Distance(tip, Vec3(CanvasBottom::WorldPos(shop.gameObject()))), 0.8f);
}

class TwoRunnersHint : public ::testing::TestWithParam<int> {};

TEST_P(TwoRunnersHint, AnIdleBoardPointsAtTheTrackAfterEightSecondsFromLevel2On) {
    const int level = GetParam();
    test::SavedGame save;
    save.level = level;
    save.tips = Sequence() | FeatureTip::Sale;
    save.Dinosaur(0, "Dinosaur1_2");
    TutorialPlay play(save);

    play.game().Seconds(7.5);
    EXPECT_FALSE(play.FingerShown());
    const bool hinted = play.game().RunUntil([&] { return play.FingerDragging(); }, 60 * 12);
    EXPECT_EQ(hinted, level > 1);
    if (!hinted) return;
    EXPECT_TRUE(PointsAtPlace(play, play.FingerTip(), 0));

    // Touching a dinosaur stops the hint and starts the eight seconds over.
    play.game().Tap(play.PlacePos(0));
    EXPECT_FALSE(play.FingerShown());
    play.game().Seconds(7.5);
    EXPECT_FALSE(play.FingerShown());
    EXPECT_TRUE(play.game().RunUntil([&] { return play.FingerDragging(); }, 60 * 2));
}

INSTANTIATE_TEST_SUITE_P(Levels, TwoRunnersHint, ::testing::Values(1, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace dino
