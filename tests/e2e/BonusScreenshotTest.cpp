// A picture of the bonus runner on the track, in front of the dinosaurs, through the
// software renderer, against its reference.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "track/BonusObject.h"

namespace dino {
namespace {

TEST(BonusScreenshot, TheBonusRunnerOnTheTrack) {
    test::SavedGame save;
    save.level = 3;
    save.Runner(0, "Dinosaur1_3", {4.4f, 0.6f}, DinosaurRunState::StraightUp);
    save.Runner(1, "Dinosaur1_2", {-4.4f, 1.0f}, DinosaurRunState::StraightDown, 180);
    save.Dinosaur(2, "Dinosaur1_1");
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    test::GameHarness game(test::BootWith(save, options));
    ASSERT_TRUE(game.BootToGame());

    auto* bonus = PoolSystem::Instance().Get<BonusObject>(Bundle::Game, "BonusObject",
                                                          FileExtension::Template, nullptr);
    ASSERT_NE(bonus, nullptr);
    bonus->Board = GameSystem::Instance().scene().board;  // as the cloner sends it
    bonus->Show();
    game.Seconds(1.2);  // past the smoke of its arrival
    ASSERT_TRUE(bonus->gameObject().activeSelf());
    EXPECT_TRUE(test::ScreenMatchesReference(game, "bonus-runner"));
}

}  // namespace
}  // namespace dino
