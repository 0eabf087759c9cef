// The tutorial's rules for a dinosaur in the lesson, played where the lesson's dinosaurs
// meet others: what a drop may do, when a runner comes back and where it goes.
#include <gtest/gtest.h>

#include "board/SellGroup.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/TutorialPlay.h"

namespace dino {
namespace {

using platform::Vec3;
using test::TutorialPlay;

DinosaurRunGroup& Runners() {
    return *GameSystem::Instance().scene().runners;
}
Vec3 TrackDrop() {
    return Runners().BoxCollider2DCheckRange->bounds().center;
}

// ---- merges between the lesson and the rest of the board ----

// Place 1: a dinosaur restored into the lesson (the first merge is done). Place 0: a
// common gift box of the same kind, which opens into normal play.
test::SavedGame LessonBesideABox() {
    test::SavedGame save;
    save.tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd | FeatureTip::DragToMerge1;
    save.have = {"Dinosaur1_4"};  // no new-dinosaur popup in the way
    save.Dinosaur(1, "Dinosaur1_3").Box(0, BoxType::Common, "Dinosaur1_3");
    return save;
}

struct MergeRule {
    const char* name;
    bool lessonRuns;  // the lesson dinosaur is sent to the track first
    int from, to;     // the drag, between place 1 (lesson) and place 0 (normal)
    bool merges;
};

class LessonMerges : public ::testing::TestWithParam<MergeRule> {};

TEST_P(LessonMerges, ADropBetweenTheLessonAndNormalPlayMergesOnlyWhereTheLessonAllows) {
    const MergeRule rule = GetParam();
    TutorialPlay play(LessonBesideABox());
    play.game().Seconds(0.5);
    ASSERT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    if (rule.lessonRuns) {
        play.game().Drag(play.PlacePos(1), TrackDrop(), 20);
        play.game().Seconds(0.5);
        ASSERT_EQ(play.LessonStateAt(1), DinosaurState::Running);
    }
    play.game().Tap(play.PlacePos(0));
    play.game().Seconds(0.5);
    ASSERT_NE(play.DinosaurAt(0), nullptr);
    ASSERT_EQ(play.StateAt(0), DinosaurState::Idle);
    ASSERT_FALSE(play.DinosaurAt(0)->InLesson());

    play.game().Drag(play.PlacePos(rule.from), play.PlacePos(rule.to), 20);
    play.game().Seconds(1.5);
    if (rule.merges) {
        ASSERT_NE(play.DinosaurAt(rule.to), nullptr);
        EXPECT_EQ(play.DinosaurAt(rule.to)->ID, "Dinosaur1_4");
        EXPECT_TRUE(play.Place(rule.from).IsEmpty());
        EXPECT_EQ(play.SavedGameId(rule.to), "Dinosaur1_4");
    } else {
        for (int place : {0, 1}) {
            ASSERT_NE(play.DinosaurAt(place), nullptr) << place;
            EXPECT_EQ(play.DinosaurAt(place)->ID, "Dinosaur1_3") << place;
        }
        EXPECT_EQ(play.LessonStateAt(1),
                  rule.lessonRuns ? DinosaurState::Running : DinosaurState::Idle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LessonMerges,
    ::testing::Values(MergeRule{"LessonDinosaurOntoAnIdleNormalOneFliesHome", false, 1, 0, false},
                      MergeRule{"NormalDinosaurOntoAnIdleLessonOneFliesHome", false, 0, 1, false},
                      MergeRule{"NormalDinosaurOntoARunningLessonOneMerges", true, 0, 1, true},
                      MergeRule{"LessonRunnerDraggedOffTheTrackMergesWithANormalOne", true, 1, 0,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the sell area and the sale lesson ----

TEST(LessonRules, TheSellAreaStaysQuietWhileALessonDinosaurIsDragged) {
    for (const bool lesson : {true, false}) {
        SCOPED_TRACE(lesson ? "in the lesson" : "after the tutorial");
        test::SavedGame save;
        if (lesson) save.tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd;
        save.Dinosaur(2, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_2");
        TutorialPlay play(save);
        play.game().Seconds(0.5);
        ASSERT_EQ(play.DinosaurAt(2)->InLesson(), lesson);
        const SellGroup& bin = *GameSystem::Instance().scene().sell;
        play.game().Drag(play.PlacePos(2), play.PlacePos(2) + Vec3{0, 1.5f, 0}, 20);
        EXPECT_EQ(bin.AnimatorSell->IsInState(std::string(SellGroup::ToTranslucent)), !lesson);
    }
}

TEST(LessonRules, ARunnerCalledBackWhileTheSaleIsTaughtStaysInTheLesson) {
    test::SavedGame save;
    save.tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd | FeatureTip::DragToMerge1 |
                FeatureTip::DragToTrack1 | FeatureTip::NewBox | FeatureTip::OpenBox |
                FeatureTip::DragToMerge2 | FeatureTip::DragToTrack2;
    save.Dinosaur(0, "Dinosaur1_2")
        .Runner(1, "Dinosaur1_1", {4.4f, 0.0f}, DinosaurRunState::StraightUp)
        .Dinosaur(2, "Dinosaur1_3")
        .Dinosaur(3, "Dinosaur1_4");
    TutorialPlay play(save);
    // The lowest kind runs: the lesson calls it back to sell it, and it stays taught.
    ASSERT_TRUE(play.game().RunUntil([&] { return play.FingerDragging(); }));
    play.game().Seconds(0.5);
    EXPECT_TRUE(play.tutorial().IsTeachingSale());
    EXPECT_EQ(play.LessonStateAt(1), DinosaurState::Idle);
    EXPECT_EQ(play.tutorial().DinosaurToSell(), play.DinosaurAt(1));
    EXPECT_EQ(Runners().DinosaurRunTotalCount(), 0);
}

}  // namespace
}  // namespace dino
