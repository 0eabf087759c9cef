// Pictures of the finger at three tips through the software renderer: the first
// purchase, the first merge and the sale lesson, against their references.
#include <gtest/gtest.h>

#include <string>

#include "board/SellGroup.h"
#include "support/ReferencePicture.h"
#include "tutorial/TutorialPlay.h"

namespace dino {
namespace {

using test::TutorialPlay;

test::HarnessOptions Software() {
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    return options;
}

// A mismatch is recorded without ending the test, so the merge steps still run after a failed
// "buy" picture, which is compared with "tutorial-buy".
void Picture(TutorialPlay& play, const std::string& name) {
    EXPECT_TRUE(test::ScreenMatchesReference(play.game(), "tutorial-" + name));
}

TEST(TutorialScreenshot, TheFingerAtTheFirstPurchaseAndTheFirstMerge) {
    TutorialPlay play(Software());
    platform::Vec3 tip;
    ASSERT_TRUE(play.WaitForTapTip(tip));
    Picture(play, "buy");

    play.TapTheFinger(tip);
    // The merge tip follows only after both purchases, so the second tip is awaited and tapped
    // too.
    ASSERT_TRUE(play.WaitForTapTip(tip));
    play.TapTheFinger(tip);
    ASSERT_TRUE(play.game().RunUntil([&] { return play.FingerDragging(); }));
    // The finger is moving, so the picture waits a fixed 25 frames from the drag's start; another
    // count would show it elsewhere on its path.
    play.game().Frames(25);
    Picture(play, "merge");
}

TEST(TutorialScreenshot, TheFingerOfTheSaleLesson) {
    test::SavedGame save;
    // All eight tips up to the second run count as done, while Sale stays unset so that its lesson
    // is still due.
    save.tips = FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd | FeatureTip::DragToMerge1 |
                FeatureTip::DragToTrack1 | FeatureTip::NewBox | FeatureTip::OpenBox |
                FeatureTip::DragToMerge2 | FeatureTip::DragToTrack2;
    // Four different kinds leave no pair to merge; the lesson picks the lowest, Dinosaur1_1 on
    // place 1.
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_1").Dinosaur(2, "Dinosaur1_3");
    save.Dinosaur(3, "Dinosaur1_4");
    TutorialPlay play(save, Software());
    ASSERT_TRUE(play.game().RunUntil([&] { return play.FingerDragging(); }));
    play.game().Frames(20);
    Picture(play, "sale");
}

}  // namespace
}  // namespace dino
