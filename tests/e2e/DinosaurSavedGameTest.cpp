// The saved-game fixture boots into exactly the game it describes, and a restart keeps
// what the game saved since instead of writing the fixture again.
#include <gtest/gtest.h>

#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino {
namespace {

TEST(SavedGames, TheGameLoadsTheFixtureAndARestartKeepsLaterSaves) {
    test::SavedGame save;
    save.money = "123456";
    save.level = 4;
    save.exp = 7;
    save.Dinosaur(0, "Dinosaur1_2")
        .Box(1, BoxType::Common, "Dinosaur1_3")
        .Runner(2, "Dinosaur1_4", {4.4f, 1.5f}, DinosaurRunState::StraightUp);
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());

    PlayerDataSystem& data = PlayerDataSystem::Instance();
    EXPECT_EQ(data.FeatureTip(), test::AllTips);
    EXPECT_EQ(data.GetLevel(), 4);
    EXPECT_EQ(data.GetExp(), 7);
    EXPECT_EQ(data.GetMaxDinosaur(), "Dinosaur1_4");
    EXPECT_TRUE(data.HaveDinosaur("Dinosaur1_3"));
    EXPECT_EQ(data.GetPlaceState(1).BoxType, BoxType::Common);
    const PlaceSaveState& runner = data.GetPlaceState(2);
    EXPECT_TRUE(runner.IsRun);
    EXPECT_EQ(runner.DinosaurRunSaveState.State, DinosaurRunState::StraightUp);
    EXPECT_FLOAT_EQ(runner.DinosaurRunSaveState.Pos.y, 1.5f);

    data.SetExp(9);
    ASSERT_TRUE(data.Save());
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    EXPECT_EQ(PlayerDataSystem::Instance().GetExp(), 9);
}

}  // namespace
}  // namespace dino
