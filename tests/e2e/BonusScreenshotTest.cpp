// A picture of the bonus runner on the track, in front of the dinosaurs, through the
// software renderer. The picture stays in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "support/GameHarness.h"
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
    bonus->Show();
    game.Seconds(1.2);  // past the smoke of its arrival
    ASSERT_TRUE(bonus->gameObject().activeSelf());

    const std::filesystem::path picture = std::filesystem::temp_directory_path() / "dinolaps-bonus.png";
    ASSERT_TRUE(game.Screenshot(picture.string()));
    EXPECT_GT(std::filesystem::file_size(picture), 10000u);
}

}  // namespace
}  // namespace dino
