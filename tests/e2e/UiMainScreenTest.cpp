// The main screen's buy button as a player uses it.
#include <gtest/gtest.h>

#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "economy/ValueSystem.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "popups/PopupNoSpace.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

// Walks the places of the PlaceGroup afresh on each call and adds one for each non-null Dinosaur.
// The found group is dereferenced unchecked, so call it only once the game has booted.
int DinosaursOnBoard() {
    int n = 0;
    for (Place* p : platform::World::Get().FindObjectOfType<PlaceGroup>()->Places)
        n += p->Dinosaur != nullptr;
    return n;
}

// Neither the found object nor its component is checked for null, so the tests call this only
// after BootToGame has been asserted.
CanvasBottom& Bottom(test::GameHarness& game) {
    return *game.Find("CanvasMain")->GetComponent<CanvasMain>()->CanvasBottom;
}

TEST(UiMainScreen, TheBuyButtonWorksAtMoneyEqualToThePriceAndNotBelow) {
    test::SavedGame save;
    save.Dinosaur(0, "Dinosaur1_1");
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    CanvasBottom& bottom = Bottom(game);
    // Taken as a copy, because MinLvCost moves on after the purchase and the old price is still
    // needed for comparison.
    const BigNumber price = bottom.MinLvCost;
    ASSERT_GT(price, BigNumber(0));
    EXPECT_EQ(bottom.TextLvMinCost->text(), Common::BigNumberString(price));

    // One below the price: the button must be disabled, and pressing it anyway must leave the
    // single saved dinosaur alone on the board.
    ValueSystem::Instance().SetMoney(price - BigNumber(1));
    EXPECT_FALSE(bottom.ButtonBuyLvMin->interactable());
    game.Press(bottom.ButtonBuyLvMin->gameObject());
    EXPECT_EQ(DinosaursOnBoard(), 1);

    ValueSystem::Instance().SetMoney(price);
    EXPECT_TRUE(bottom.ButtonBuyLvMin->interactable());
    game.Press(bottom.ButtonBuyLvMin->gameObject());
    game.Seconds(1);
    EXPECT_EQ(DinosaursOnBoard(), 2);
    EXPECT_EQ(ValueSystem::Instance().Money(), BigNumber(0));
    // The next one of the same kind costs more, and the button shows it.
    EXPECT_GT(bottom.MinLvCost, price);
    EXPECT_EQ(bottom.TextLvMinCost->text(), Common::BigNumberString(bottom.MinLvCost));
    // Spending the exact price left zero money against a higher next price, so the button has to
    // disable itself again without another SetMoney.
    EXPECT_FALSE(bottom.ButtonBuyLvMin->interactable());
}

TEST(UiMainScreen, AFullBoardQueuesTheNoSpacePopupAndSpendsNothing) {
    test::SavedGame save;
    save.money = "1000000";
    // Four saved dinosaurs fill the board, which the IsFull assertion confirms. With a free place
    // left, the press could buy instead of queueing the popup.
    for (int place = 0; place < 4; ++place) save.Dinosaur(place, "Dinosaur1_1");
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(platform::World::Get().FindObjectOfType<PlaceGroup>()->IsFull());
    CanvasBottom& bottom = Bottom(game);
    game.Press(bottom.ButtonBuyLvMin->gameObject());
    game.Frames(2);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::NoSpace));
    EXPECT_EQ(ValueSystem::Instance().Money(), BigNumber(1000000));
    EXPECT_EQ(DinosaursOnBoard(), 4);
    // Its close button releases the queue.
    game.Seconds(0.6);
    game.Press(UIStation::Instance().Canvas<PopupNoSpace>()->ButtonX->gameObject());
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::NoSpace));
    EXPECT_FALSE(UIStation::Instance().lineUp().isLiningUp());
}

}  // namespace
}  // namespace dino
