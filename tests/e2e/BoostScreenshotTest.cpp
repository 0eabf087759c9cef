// A picture of the speed-up at work through the software renderer: runners at double
// speed with their trails, the remaining time under the button and the five-fold badge,
// against its reference.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "economy/Boosts.h"
#include "platform/TrailRenderer.h"
#include "platform/WallClock.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {
namespace {

TEST(BoostScreenshot, TheSpeedUpRunningWithTrails) {
    test::SavedGame save;
    save.level = 6;
    const char* kinds[] = {"Dinosaur1_5", "Dinosaur1_3", "Dinosaur1_6", "Dinosaur1_2"};
    for (int i = 0; i < 4; ++i)
        save.Runner(i, kinds[i], {4.4f, -3.0f + 1.5f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    save.Dinosaur(4, "Dinosaur1_4").Dinosaur(5, "Dinosaur1_1");
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    test::GameHarness game(test::BootWith(save, options));
    ASSERT_TRUE(game.BootToGame());

    PlayerDataSystem& data = PlayerDataSystem::Instance();
    data.SetSpeedUpEndTime(platform::WallClock::Now().AddSeconds(200));
    data.SetProfit5XEndTime(platform::WallClock::Now().AddSeconds(100));
    Boosts::Instance().speedUp().SetState(CoolDownStateNow::Running);
    Boosts::Instance().profit5X().SetState(CoolDownStateNow::Running);
    game.Seconds(1.5);
    for (DinosaurRun* runner : GameSystem::Instance().scene().runners->DinosaurRuns) {
        EXPECT_EQ(runner->SpeedUpPower, 2);
        EXPECT_TRUE(runner->TrailRendererSpeed->enabled());
    }
    EXPECT_TRUE(test::ScreenMatchesReference(game, "boost-speedup"));
}

}  // namespace
}  // namespace dino
