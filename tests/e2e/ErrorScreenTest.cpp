// A saved game that neither slot can supply stops the start-up with an error
// screen; nothing is written over the player's data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "assets/AssetFolder.h"
#include "core/ErrorScreen.h"
#include "core/GameSystem.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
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

// Every text of the error screen, joined.
std::string ScreenText() {
    std::string text;
    for (const auto& o : platform::World::Get().objects())
        if (auto* t = o->GetComponent<platform::Text>(); t && !o->destroyed())
            text += t->text() + "\n";
    return text;
}

TEST(ErrorScreen, NoUsableDataFolderShowsBrokenFilesWithThePlacesAndWritesNothing) {
    namespace fs = std::filesystem;
    const fs::path scratch =
        fs::temp_directory_path() / ("dino-nodata-" + std::to_string(getpid()));
    fs::create_directories(scratch / "old" / "tables");
    std::ofstream(scratch / "old" / "VERSION") << "0.0.1\n";
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {scratch / "missing", (scratch / "missing").string()},
        {scratch / "old", "version 0.0.1"},
    };
    for (const auto& [folder, shown] : cases) {
        const AssetFolder found = AssetFolder::Choose({folder}, DINO_VERSION);
        ASSERT_FALSE(found.problem.empty());
        test::HarnessOptions options;
        options.assetsProblem = found.problem;
        test::GameHarness game(options);
        game.Frames(30);
        ErrorScreen* screen = platform::World::Get().FindObjectOfType<ErrorScreen>();
        ASSERT_NE(screen, nullptr) << folder;
        EXPECT_FALSE(GameSystem::HasInstance());
        EXPECT_NE(ScreenText().find(shown), std::string::npos) << ScreenText();
        EXPECT_TRUE(
            game.engine().renderer().HasFont(std::string(LocalizationTable::DefaultFont())));
        game.Pause();
        game.Press(*screen->quitButton());
        EXPECT_TRUE(game.engine().quitRequested());
        EXPECT_EQ(PreferenceSystem::Store().GetString("GameSave1", "none"), "none");
    }
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace dino
