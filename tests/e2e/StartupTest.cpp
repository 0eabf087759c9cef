// The game comes up as a player sees it: the loading screen, then the game scene.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "app/SceneLoaderAsync.h"
#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "core/UpdateSystem.h"
#include "platform/Canvas.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SteppedClock.h"

namespace dino {
namespace {

using platform::Log;

TEST(Startup, TheLoadingScreenLightsItsStepsThenHidesAfterTheGameRootsSixSteps) {
    test::GameHarness game;
    auto* loaderObject = game.Find("SceneLoaderAsync");
    ASSERT_NE(loaderObject, nullptr);
    auto* loader = loaderObject->GetComponent<SceneLoaderAsync>();
    ASSERT_EQ(loader->ImagesDinosaurSteps.size(), 5u);
    const platform::Color dark = loader->ImagesDinosaurSteps.back()->color();
    EXPECT_NE(dark, platform::Color::White());

    // Frame by frame: the game root may only finish after the loader registered.
    int preloadedFrame = -1, inTickFrame = -1, endFrame = -1;
    for (int frame = 0; frame < 600 && endFrame < 0; ++frame) {
        game.Frames(1);
        if (preloadedFrame < 0 && PreLoadSystem::Preloaded()) preloadedFrame = frame;
        if (!GameSystem::HasInstance()) continue;
        if (inTickFrame < 0 && UpdateSystem::Instance().Contains(&GameSystem::Instance()))
            inTickFrame = frame;
        if (!loaderObject->activeSelf()) endFrame = frame;
    }
    ASSERT_GE(preloadedFrame, 0);
    ASSERT_GE(inTickFrame, 0);
    ASSERT_GE(endFrame, 0);
    EXPECT_GE(inTickFrame, preloadedFrame + 1);  // step 3 a frame after the flag is seen
    EXPECT_EQ(endFrame, inTickFrame + 3);        // steps 4, 5, 6 one frame apart
    EXPECT_EQ(GameSystem::Instance().startupStep(), 6);
    EXPECT_EQ(platform::World::Get().activeScene(), 1);
    EXPECT_FALSE(loader->LoadingCanvas->enabled());
    // Step i of n lights once the progress reaches i/n; none goes dark again.
    const size_t n = loader->ImagesDinosaurSteps.size();
    for (size_t i = 1; i <= n; ++i)
        EXPECT_EQ(loader->ImagesDinosaurSteps[i - 1]->color() == platform::Color::White(),
                  static_cast<float>(i) / n <= loader->progress())
            << "step " << i << " at progress " << loader->progress();
    loader->ShowProgress(1.0f);
    for (auto* img : loader->ImagesDinosaurSteps) EXPECT_EQ(img->color(), platform::Color::White());

    // The start-up's log lines come in their order.
    const auto& lines = Log::Captured();
    auto at = [&](std::string_view text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GE(at("PlayerDataSystem.Instance.Init()"), 0);
    EXPECT_GT(at("AdsSystem.Instance.Initialize()"), at("PlayerDataSystem.Instance.Init()"));
}

// The loading steps go by the clock, not by the frame: with steps that cost nothing the
// game is up in a few frames, with steps that each overrun the frame's budget one step
// a frame, and in between a few. The bar moves in every frame it is shown, and the same
// game comes up.
TEST(Startup, LoadingTakesAsManyStepsAFrameAsFitAndTheBarMovesEveryFrame) {
    struct Run {
        double secondsPerReading;
        int frames = -1;
        size_t assets = 0, templates = 0;
        PlayerData data;
    };
    Run runs[] = {{0.0}, {0.004}, {0.02}};
    for (Run& run : runs) {
        test::HarnessOptions options;
        options.platform = [&run] {
            return std::make_unique<test::SteppedClockPlatform>(run.secondsPerReading);
        };
        test::GameHarness game(options);
        auto* loader = game.Find("SceneLoaderAsync")->GetComponent<SceneLoaderAsync>();
        float shown = 0;
        for (int frame = 1; frame <= 600 && run.frames < 0; ++frame) {
            game.Frames(1);
            if (shown > 0 && !PreLoadSystem::Preloaded()) {
                EXPECT_GT(loader->progress(), shown) << run.secondsPerReading << " frame " << frame;
            }
            shown = loader->progress();
            if (GameSystem::HasInstance() &&
                GameSystem::Instance().startupStep() == GameSystem::StartupSteps)
                run.frames = frame;
        }
        ASSERT_GT(run.frames, 0) << run.secondsPerReading;
        EXPECT_FALSE(loader->LoadingCanvas->enabled());
        run.assets = ResourceStation::Instance().assetCount();
        run.templates = ResourceStation::Instance().templateCount();
        run.data = PlayerDataSystem::Instance().Data();
    }
    const Run &instant = runs[0], &fourMs = runs[1], &overrun = runs[2];
    EXPECT_LE(instant.frames, 10);
    EXPECT_GT(fourMs.frames, instant.frames);
    EXPECT_LT(fourMs.frames, overrun.frames);
    EXPECT_GE(overrun.frames, 40);  // one step a frame
    for (const Run* run : {&fourMs, &overrun}) {
        EXPECT_EQ(run->assets, instant.assets);
        EXPECT_EQ(run->templates, instant.templates);
        EXPECT_TRUE(run->data == instant.data);
    }
}

TEST(Startup, PausingSavesWithCloseAndLeaveTimesAtThatMoment) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    platform::WallClock::Advance(125.5);
    const platform::DateTime pausedAt = platform::WallClock::Now();
    game.Pause();
    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    const PlayerData& data = PlayerDataSystem::Instance().Data();
    EXPECT_EQ(data.CloseAppTime, pausedAt);
    EXPECT_EQ(PlayerDataSystem::Instance().SceneData(1).LeaveStageTime, pausedAt);
}

}  // namespace
}  // namespace dino
