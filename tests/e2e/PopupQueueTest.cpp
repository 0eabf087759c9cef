// The popup queue and the back key, played through the real game.
#include <gtest/gtest.h>

#include "core/BigNumber.h"
#include "platform/GameObject.h"
#include "platform/IPlatform.h"
#include "platform/WallClock.h"
#include "platform/ui/Button.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupQuit.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

// Each test starts in a booted game with no popup open. A failed boot in SetUp is fatal, so the
// test body is then skipped.
class PopupQueue : public ::testing::Test {
protected:
    void SetUp() override {
        test::SavedGame save;
        save.Dinosaur(0, "Dinosaur1_2").Dinosaur(1, "Dinosaur1_3");
        game = std::make_unique<test::GameHarness>(test::BootWith(save));
        ASSERT_TRUE(game->BootToGame());
    }
    UIStation& station() { return UIStation::Instance(); }
    void LineUpLevelUp() {
        // The arguments go to PopShow in this order: the level, then the reward that Profit()
        // reports.
        station().AddToLine(UI::LevelUp,
                            {&PopupLevelUp::PopShow, {PopupArg{4}, PopupArg{BigNumber(250)}}});
    }
    void LineUpNewDinosaur() {
        station().AddToLine(UI::NewDinosaur,
                            {&PopupNewDinosaur::PopShow, {PopupArg{std::string("Dinosaur1_3")}}});
    }
    std::unique_ptr<test::GameHarness> game;
};

// The level-up is lined up first on purpose: the opening order comes from the sorting, not from
// the order of arrival.
TEST_F(PopupQueue, LevelUpAndNewDinosaurInOneFrameOpenTheNewDinosaurFirst) {
    LineUpLevelUp();
    LineUpNewDinosaur();
    // Nothing opens before the next physics step sorted the burst.
    EXPECT_FALSE(station().IsOpen(UI::LevelUp));
    EXPECT_FALSE(station().IsOpen(UI::NewDinosaur));
    // Two frames are enough to reach the physics step that sorts the queue and opens its first
    // entry.
    game->Frames(2);
    EXPECT_TRUE(station().IsOpen(UI::NewDinosaur));
    EXPECT_FALSE(station().IsExist(UI::LevelUp));

    // Its close button releases the queue and the level-up opens next.
    game->Seconds(1.5);
    auto* newDinosaur = station().Canvas<PopupNewDinosaur>();
    game->Press(newDinosaur->ButtonX->gameObject());
    EXPECT_FALSE(station().IsOpen(UI::NewDinosaur));
    EXPECT_TRUE(station().IsOpen(UI::LevelUp));
    auto* levelUp = station().Canvas<PopupLevelUp>();
    EXPECT_EQ(levelUp->Level, 4);
    EXPECT_EQ(levelUp->Profit(), BigNumber(250));
    // An entry stays in the queue while its popup is open and leaves it only when the popup
    // closes.
    EXPECT_TRUE(station().IsLiningUp(UI::LevelUp));
}

TEST_F(PopupQueue, AnIdQueuedTwiceKeepsOneEntryWithTheFirstArguments) {
    LineUpLevelUp();
    // The second call differs in both arguments, so the level 4 found below proves that the first
    // entry was kept and not overwritten.
    station().AddToLine(UI::LevelUp,
                        {&PopupLevelUp::PopShow, {PopupArg{9}, PopupArg{BigNumber(1)}}});
    EXPECT_EQ(station().lineUp().count(), 1u);
    game->Frames(2);
    EXPECT_EQ(station().Canvas<PopupLevelUp>()->Level, 4);
    // The back key waits for the opening; after it, it closes the popup and empties the queue.
    game->Key(platform::Key::Escape);
    EXPECT_TRUE(station().IsOpen(UI::LevelUp));
    game->Seconds(1.5);
    game->Key(platform::Key::Escape);
    EXPECT_FALSE(station().IsOpen(UI::LevelUp));
    EXPECT_EQ(station().lineUp().count(), 0u);
    EXPECT_FALSE(station().lineUp().isLiningUp());
}

TEST_F(PopupQueue, BackClosesOnlyTheTopPopupAndWithNoneOpenAsksToQuit) {
    LineUpNewDinosaur();
    game->Frames(2);
    // Show opens the popup directly, past the queue, which is how two popups can be open at once.
    station().Show<PopupNoSpace>();  // drawn last: on top
    game->Frames(1);
    game->Key(platform::Key::Escape);
    EXPECT_FALSE(station().IsOpen(UI::NoSpace));
    EXPECT_TRUE(station().IsOpen(UI::NewDinosaur));

    // No wait is needed here, unlike with the level-up popup, which ignores the key until it has
    // opened.
    game->Key(platform::Key::Escape);
    EXPECT_FALSE(station().IsOpen(UI::NewDinosaur));
    EXPECT_FALSE(station().IsExist(UI::Quit));

    game->Key(platform::Key::Escape);
    EXPECT_TRUE(station().IsOpen(UI::Quit));
    EXPECT_FALSE(station().IsLiningUp(UI::Quit));  // direct, not queued
    // Back on the quit popup only dismisses it; ending the game takes its quit button, as the next
    // test shows.
    game->Key(platform::Key::Escape);
    EXPECT_FALSE(station().IsOpen(UI::Quit));
    EXPECT_FALSE(game->engine().quitRequested());
}

TEST_F(PopupQueue, QuittingFromTheQuitPopupSavesAndEndsTheGame) {
    game->Key(platform::Key::Escape);
    auto* quit = station().Canvas<PopupQuit>();
    ASSERT_TRUE(quit && quit->IsOpen());
    game->Seconds(0.6);
    game->Press(quit->ButtonQuit->gameObject());
    EXPECT_TRUE(game->engine().quitRequested());
    // The saved closing time must equal the current clock exactly, so nothing may advance the
    // clock between the press and this check.
    EXPECT_TRUE(PlayerDataSystem::Instance().GetCloseAppTime() == platform::WallClock::Now());
}

}  // namespace
}  // namespace dino
