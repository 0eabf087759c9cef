// A saved game that neither slot can supply stops the start-up with an error
// screen; nothing is written over the player's data.
#include <gtest/gtest.h>

#include "core/GameSystem.h"
#include "core/ErrorScreen.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/World.h"
#include "save/DataFolder.h"
#include "save/PreferenceSystem.h"
#include "support/GameHarness.h"

namespace dino {
namespace {

TEST(ErrorScreen, TwoUnreadableSlotsShowTheErrorScreenWriteNothingAndQuit) {
    test::HarnessOptions options;
    options.beforeBoot = [](const std::filesystem::path& dir) {
        DataFolder::Set(dir);
        platform::IPreferenceStore& store = PreferenceSystem::Store();
        ASSERT_TRUE(store.SetString("GameSave1", "{\"broken\":"));
        ASSERT_TRUE(store.SetString("GameSave2", "garbage"));
    };
    test::GameHarness game(options);
    game.Frames(30);
    ErrorScreen* screen = platform::World::Get().FindObjectOfType<ErrorScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(platform::World::Get().activeScene(), 1);
    EXPECT_FALSE(GameSystem::HasInstance());

    game.Pause();
    game.Press(*screen->quitButton());
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_EQ(PreferenceSystem::Store().GetString("GameSave1", ""), "{\"broken\":");
    EXPECT_EQ(PreferenceSystem::Store().GetString("GameSave2", ""), "garbage");
}

}  // namespace
}  // namespace dino
