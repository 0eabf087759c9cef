// A player drags dinosaurs on the board: merges, swaps, moves, trades places with a gift
// box, sells, and misses; every result lands in the saved game.
#include <gtest/gtest.h>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "save/PlayerDataSystem.h"

namespace dino {
namespace {

// The price a sale pays now.
BigNumber SalePrice(std::string_view id) {
    // The rules are asked on each call instead of a number being written here, so the sale test
    // follows whatever price the running game uses.
    return GameActions::Instance().Rules().SalePrice(id);
}

using test::DinosaurPlay;

TEST(DinosaurBoard, DraggingOntoAnEqualKindMergesIntoTheNextKindAndSavesBothPlaces) {
    test::SavedGame save;
    save.level = 3;
    // A start above zero shows that the merge adds to the experience instead of overwriting it: 1
    // + 2 gives the 3 checked below.
    save.exp = 1;
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_2").Dinosaur(2, "Dinosaur1_1");
    // The record starts one kind below the product, so the merge has to raise it to Dinosaur1_3
    // itself.
    save.maxDinosaur = "Dinosaur1_2";
    DinosaurPlay play(save);
    // The checks below reach into the booted scene, so the test stops here if the boot failed.
    ASSERT_TRUE(play.ready());

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);

    EXPECT_EQ(play.Place(0).Dinosaur, nullptr);
    // An assertion that stops the test, because the following lines dereference this pointer.
    ASSERT_NE(play.Place(1).Dinosaur, nullptr);
    EXPECT_EQ(play.Place(1).Dinosaur->ID, "Dinosaur1_3");
    EXPECT_EQ(play.Place(1).Dinosaur->GetNowState(), DinosaurState::Idle);
    // Place and dinosaur point at each other; a merge that updated one side alone would fail here.
    EXPECT_EQ(play.Place(1).Dinosaur->Place, &play.Place(1));
    EXPECT_EQ(ValueSystem::Instance().Exp(), 1 + 2);  // a merge pays the merged level
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    EXPECT_TRUE(data.HaveDinosaur("Dinosaur1_3"));
    EXPECT_EQ(data.GetMaxDinosaur(), "Dinosaur1_3");
    // A place without a dinosaur or box is saved with an empty id.
    EXPECT_EQ(play.SavedId(0), "");
    EXPECT_EQ(play.SavedId(1), "Dinosaur1_3");
    EXPECT_FALSE(play.Saved(1).IsRun);

    // The merge was saved at once: a restart without a pause shows the product.
    play.game.Restart();
    ASSERT_TRUE(play.game.BootToGame());
    ASSERT_NE(play.Place(1).Dinosaur, nullptr);
    EXPECT_EQ(play.Place(1).Dinosaur->ID, "Dinosaur1_3");
    EXPECT_EQ(play.Place(0).Dinosaur, nullptr);
}

TEST(DinosaurBoard, TwoIdleKindsSwapPlaces) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_2");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    // Taken before the drag, so the checks can tell that the same two objects changed places, not
    // that new ones were made with the other's id.
    Dinosaur* first = play.Place(0).Dinosaur;
    Dinosaur* second = play.Place(1).Dinosaur;

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(0.5);

    EXPECT_EQ(play.Place(0).Dinosaur, second);
    EXPECT_EQ(play.Place(1).Dinosaur, first);
    EXPECT_EQ(first->Place, &play.Place(1));
    EXPECT_EQ(second->Place, &play.Place(0));
    for (Dinosaur* d : {first, second}) {
        EXPECT_EQ(d->GetNowState(), DinosaurState::Idle);
        // Zero means the animated part is back at its origin, with no offset left over from the
        // drag or the flight.
        EXPECT_EQ(d->TransformDinosaurAnimate->localPosition(), platform::Vec3{});
    }
    EXPECT_EQ(play.SavedId(0), "Dinosaur1_2");
    EXPECT_EQ(play.SavedId(1), "Dinosaur1_1");
}

TEST(DinosaurBoard, ADinosaurMovesToAnEmptyPlace) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_4");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* dinosaur = play.Place(0).Dinosaur;

    play.DragPlaceToPlace(0, 3);
    play.game.Seconds(0.5);

    EXPECT_EQ(play.Place(0).Dinosaur, nullptr);
    EXPECT_EQ(play.Place(3).Dinosaur, dinosaur);
    EXPECT_EQ(dinosaur->GetNowState(), DinosaurState::Idle);
    // The transform must hang under the new place as well; the place's pointer alone would not
    // show where the dinosaur is drawn.
    EXPECT_EQ(dinosaur->TransformRoot->parent(), &play.Place(3).transform());
    EXPECT_EQ(play.SavedId(0), "");
    EXPECT_EQ(play.SavedId(3), "Dinosaur1_4");
}

TEST(DinosaurBoard, ADinosaurDroppedOnABoxTradesPlacesWithIt) {
    test::SavedGame save;
    // The box holds a different kind from the dragged dinosaur, so the saved ids show which of the
    // two landed where.
    save.Dinosaur(0, "Dinosaur1_1").Box(1, BoxType::Common, "Dinosaur1_3");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* dinosaur = play.Place(0).Dinosaur;
    Box* box = play.Place(1).Box;
    ASSERT_NE(box, nullptr);

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(0.5);

    EXPECT_EQ(play.Place(1).Dinosaur, dinosaur);
    EXPECT_EQ(play.Place(0).Box, box);
    EXPECT_EQ(box->StateNow(), BoxState::Idle);
    EXPECT_EQ(dinosaur->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(play.Saved(0).BoxType, BoxType::Common);
    // A box is saved with the id of its content. Place 0 goes from no box with Dinosaur1_1 to a
    // Common box with Dinosaur1_3, and place 1 goes the other way.
    EXPECT_EQ(play.SavedId(0), "Dinosaur1_3");
    // The box type has to be cleared along with the id change, or place 1 would be saved as a box
    // holding Dinosaur1_1.
    EXPECT_EQ(play.Saved(1).BoxType, BoxType::None);
    EXPECT_EQ(play.SavedId(1), "Dinosaur1_1");
}

TEST(DinosaurBoard, ADropThatMissesEveryTargetFliesHome) {
    test::SavedGame save;
    // Two equal kinds: if the miss were taken for a drop on place 1, they would merge and the
    // saved ids below would differ.
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_1");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* dinosaur = play.Place(0).Dinosaur;

    play.game.Drag(play.PlacePos(0), play.NowhereNear());
    // Read before any more time runs, while the dinosaur is still flying. The drag flag is already
    // down at the release, not at the landing.
    EXPECT_EQ(dinosaur->GetNowState(), DinosaurState::MoveToPlace);
    EXPECT_FALSE(GameSystem::Instance().scene().board->IsDragDinosaur);
    play.game.Seconds(0.5);

    EXPECT_EQ(play.Place(0).Dinosaur, dinosaur);
    EXPECT_EQ(dinosaur->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(dinosaur->TransformDinosaurAnimate->localPosition(), platform::Vec3{});
    EXPECT_EQ(play.SavedId(0), "Dinosaur1_1");
    EXPECT_EQ(play.SavedId(1), "Dinosaur1_1");
}

TEST(DinosaurBoard, OnEqualKindsThatCannotMergeTheDraggedOneFliesHome) {
    // The last kind of its line has nothing to merge into.
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_36").Dinosaur(1, "Dinosaur1_36");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* dragged = play.Place(0).Dinosaur;
    Dinosaur* target = play.Place(1).Dinosaur;

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);

    // Both ids are equal, so only the pointers can show that the two did not swap.
    EXPECT_EQ(play.Place(0).Dinosaur, dragged);
    EXPECT_EQ(play.Place(1).Dinosaur, target);
    EXPECT_EQ(dragged->ID, "Dinosaur1_36");
    EXPECT_EQ(ValueSystem::Instance().Exp(), 0);
}

TEST(DinosaurBoard, ADinosaurDroppedOnTheBinIsSoldForItsSalePriceButTheHighestKindIsNot) {
    test::SavedGame save;
    // From an empty purse, the balance after the sale is the price itself.
    save.money = "0";
    save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_3");  // 1_3 is the highest
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    const SellGroup& sell = *GameSystem::Instance().scene().sell;
    // Half of two level-1 purchases: below the shop price of 1_2, so no buy-and-sell pays.
    const BigNumber price = SalePrice("Dinosaur1_2");
    // With a price of zero, the money check after the sale would pass even if nothing had been
    // paid.
    ASSERT_GT(price, BigNumber(0));
    ASSERT_LT(price, play.ShopCost("Dinosaur1_2"));

    play.game.Drag(play.PlacePos(0), sell.SellPos());
    play.game.Seconds(0.5);
    EXPECT_EQ(play.Place(0).Dinosaur, nullptr);
    EXPECT_EQ(ValueSystem::Instance().Money(), price);
    EXPECT_EQ(play.SavedId(0), "");

    play.game.Drag(play.PlacePos(1), sell.SellPos());
    play.game.Seconds(0.5);
    ASSERT_NE(play.Place(1).Dinosaur, nullptr);
    EXPECT_EQ(play.Place(1).Dinosaur->GetNowState(), DinosaurState::Idle);
    // The balance still equals the first sale alone, so the refused one paid nothing.
    EXPECT_EQ(ValueSystem::Instance().Money(), price);
}

TEST(DinosaurBoard, WhileOneDinosaurIsHeldNoOtherCanBePickedUp) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1").Dinosaur(1, "Dinosaur1_2");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* held = play.Place(0).Dinosaur;
    Dinosaur* other = play.Place(1).Dinosaur;

    GameSystem::Instance().scene().board->IsDragDinosaur =
        true;  // as while a finger holds a dinosaur
    play.game.Tap(play.PlacePos(1));
    // A dinosaur picked up by the tap would now be in MoveToPlace, as the one on place 0 is below;
    // Idle shows it was never lifted.
    EXPECT_EQ(other->GetNowState(), DinosaurState::Idle);
    // Lowered by hand, as it was raised by hand; left up, it would block the next tap too.
    GameSystem::Instance().scene().board->IsDragDinosaur = false;

    play.game.Tap(play.PlacePos(0));
    EXPECT_EQ(held->GetNowState(), DinosaurState::MoveToPlace);  // a tap drops it home
    EXPECT_FALSE(GameSystem::Instance().scene().board->IsDragDinosaur);
}

}  // namespace
}  // namespace dino
