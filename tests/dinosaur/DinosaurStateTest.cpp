// The switching rule of the dinosaur's states and the still pictures' alpha rule.
#include <gtest/gtest.h>

#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "platform/SpriteRenderer.h"

namespace dino {
namespace {

using test::DinosaurPlay;

// SetState has one form with a place and one without, and each state is built by only one of them.
// Using the wrong form does not keep the old state: the dinosaur ends in None.
TEST(DinosaurState, IdsThatTakeAPlaceAreBuiltOnlyByTheSwitchThatGivesOne) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_1");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur& dinosaur = *play.Place(0).Dinosaur;
    ASSERT_EQ(dinosaur.GetNowState(), DinosaurState::Idle);

    for (DinosaurState withPlace :
         {DinosaurState::CheckBox, DinosaurState::CheckDinosaur, DinosaurState::Merging,
          DinosaurState::RunCheckDinosaur, DinosaurState::RunMerging}) {
        dinosaur.SetState(withPlace);
        EXPECT_EQ(dinosaur.GetNowState(), DinosaurState::None) << static_cast<int>(withPlace);
    }
    // The reverse mismatch: Idle takes no place, so passing one leaves None as well. The plain
    // call after it shows that None can be left again.
    dinosaur.SetState(DinosaurState::Idle, play.Place(1));
    EXPECT_EQ(dinosaur.GetNowState(), DinosaurState::None);
    dinosaur.SetState(DinosaurState::Idle);
    EXPECT_EQ(dinosaur.GetNowState(), DinosaurState::Idle);
}

// The left picture takes the given alpha as it is; the right one is 1 at full alpha and 0
// otherwise.
TEST(DinosaurState, OnlyAFullAlphaShowsBothStillPictures) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur& dinosaur = *play.Place(0).Dinosaur;
    struct Case {
        float alpha, left, right;
    };
    // 0.99 sits just under the limit and shows that nearly full is not rounded up.
    for (const Case c :
         {Case{0, 0, 0}, Case{0.5f, 0.5f, 0}, Case{0.99f, 0.99f, 0}, Case{1, 1, 1}}) {
        dinosaur.ChangeSpriteAlpha(c.alpha);
        EXPECT_FLOAT_EQ(dinosaur.SpriteRendererDinosaurL->color().a, c.left) << c.alpha;
        EXPECT_FLOAT_EQ(dinosaur.SpriteRendererDinosaurR->color().a, c.right) << c.alpha;
    }
}

}  // namespace
}  // namespace dino
