// The two error screens stop the start-up and change nothing: whichever way the
// player leaves them, the data folder holds the same bytes as before the start.
//
// The story behind it: with a table missing from the install, quitting from the
// broken-files screen stamped the close and leave times into the saved game, so the
// next start after a repair paid 4 offline minutes instead of 184, while the screen
// said the saved game "was not changed".
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "app/ErrorScreen.h"
#include "app/GameSystem.h"
#include "assets/AssetFolder.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/IPlatform.h"
#include "platform/Input.h"
#include "platform/PreferenceStore.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "save/DataFolder.h"
#include "save/PreferenceSystem.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

// Every file under the folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[fs::relative(e.path(), folder).string()] = bytes.str();
    }
    return files;
}

void CopyInto(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive);
}

// A folder of this test program, removed when it ends.
struct KeptFolder {
    KeptFolder(const KeptFolder&) = delete;
    explicit KeptFolder(const char* tag)
        : path(fs::temp_directory_path() / (std::string(tag) + std::to_string(::getpid()))) {}
    ~KeptFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A data folder after a real session: the store with both slots, the reminders of
// the last quit, the analytics files. Made once; each test starts from a copy.
const fs::path& PlayedFolder() {
    static const KeptFolder folder("dinolaps-played-");
    static const bool made = [] {
        test::GameHarness game;
        EXPECT_TRUE(game.BootToGame());
        game.Seconds(5);
        game.Close();
        CopyInto(game.dataDir(), folder.path);
        return true;
    }();
    (void)made;
    return folder.path;
}

// The install without one of its parts.
class BrokenInstall {
public:
    explicit BrokenInstall(const fs::path& without) {
        root_ = fs::temp_directory_path() / ("dinolaps-install-" + std::to_string(::getpid()) +
                                             "-" + std::to_string(++serial_));
        CopyInto(DINO_SOURCE_ASSETS, root_);
        fs::remove_all(root_ / without);
    }
    ~BrokenInstall() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    static inline int serial_ = 0;
    fs::path root_;
};

// The ways out of a screen; each ends the program as main() does.
enum class WayOut { Button, BackKey, CloseWindow, PauseFocusThenQuit };

std::string Name(const ::testing::TestParamInfo<WayOut>& info) {
    switch (info.param) {
        case WayOut::Button:
            return "Button";
        case WayOut::BackKey:
            return "BackKey";
        case WayOut::CloseWindow:
            return "CloseWindow";
        case WayOut::PauseFocusThenQuit:
            return "PauseFocusThenQuit";
    }
    return "";
}

ErrorScreen* ShownScreen(test::GameHarness& game) {
    ErrorScreen* screen = nullptr;
    game.RunUntil(
        [&] {
            return (screen = platform::World::Get().FindObjectOfType<ErrorScreen>()) != nullptr;
        },
        300);
    return screen;
}

void Leave(test::GameHarness& game, ErrorScreen& screen, WayOut way) {
    switch (way) {
        case WayOut::Button:
            game.Press(*screen.quitButton());
            EXPECT_TRUE(game.engine().quitRequested());
            break;
        case WayOut::BackKey:
            game.Key(platform::Key::Escape);
            EXPECT_TRUE(game.engine().quitRequested());
            break;
        case WayOut::CloseWindow:  // SDL turns SIGTERM into the same quit event
            game.Quit();
            break;
        case WayOut::PauseFocusThenQuit:
            game.Focus(false);
            game.Pause();
            game.Seconds(1);
            game.Resume();
            game.Focus(true);
            game.Seconds(1);
            game.Quit();
            break;
    }
    game.Close();
}

class ErrorScreenWayOut : public ::testing::TestWithParam<WayOut> {};

TEST_P(ErrorScreenWayOut, BrokenFilesScreenLeavesTheDataFolderAsItWas) {
    const auto before = Files(PlayedFolder());
    BrokenInstall install("tables/ShopTable.json");
    test::HarnessOptions options;
    options.assetsRoot = install.root();
    options.start = options.start.AddSeconds(3 * 3600.0);  // three hours after the last session
    options.beforeBoot = [](const fs::path& dir) { CopyInto(PlayedFolder(), dir); };
    test::GameHarness game(options);

    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(GameSystem::HasInstance());
    Leave(game, *screen, GetParam());

    EXPECT_EQ(Files(game.dataDir()), before);
}

// Both slots broken after a real session, the store closed again.
const fs::path& UnreadableFolder() {
    static const KeptFolder unreadable("dinolaps-unreadable-");
    static const bool made = [] {
        CopyInto(PlayedFolder(), unreadable.path);
        DataFolder::Set(unreadable.path);
        platform::IPreferenceStore& store = PreferenceSystem::Store();
        EXPECT_TRUE(store.SetString("GameSave1", "{\"broken\":"));
        EXPECT_TRUE(store.SetString("GameSave2", "garbage"));
        platform::PreferenceStore::ResetCurrent();
        DataFolder::Reset();
        return true;
    }();
    (void)made;
    return unreadable.path;
}

TEST_P(ErrorScreenWayOut, UnreadableSaveScreenLeavesTheDataFolderAsItWas) {
    const fs::path& broken = UnreadableFolder();
    const auto before = Files(broken);
    test::HarnessOptions options;
    options.language = "JP";  // another device language than the stored one: not stored either
    options.beforeBoot = [&broken](const fs::path& dir) { CopyInto(broken, dir); };
    test::GameHarness game(options);

    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(platform::World::Get().activeScene(), 1);
    Leave(game, *screen, GetParam());

    EXPECT_EQ(Files(game.dataDir()), before);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, ErrorScreenWayOut,
                         ::testing::Values(WayOut::Button, WayOut::BackKey, WayOut::CloseWindow,
                                           WayOut::PauseFocusThenQuit),
                         Name);

std::string BodyText(test::GameHarness& game) {
    return game.Find("Body")->GetComponent<platform::Text>()->text();
}

// The way on from an unreadable saved game: the new game starts only once the damaged
// store is kept as a dated copy, and that copy stays through the new game's saves.
TEST(ErrorScreenNewGame, KeepsADatedCopyOfTheDamagedStoreThenStartsANewGame) {
    const fs::path& broken = UnreadableFolder();
    const std::string damaged = Files(broken).at("Preferences.sqlite");
    test::HarnessOptions options;
    options.start = platform::DateTime::FromCivil(2027, 1, 3, 9, 0, 0, 60);
    options.beforeBoot = [&broken](const fs::path& dir) {
        if (!fs::exists(dir / "Preferences-damaged-2027-01-03.sqlite")) CopyInto(broken, dir);
    };
    test::GameHarness game(options);
    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->newGameButton(), nullptr);

    game.Press(*screen->newGameButton());
    const fs::path copy = game.dataDir() / "Preferences-damaged-2027-01-03.sqlite";
    EXPECT_NE(BodyText(game).find(copy.string()), std::string::npos) << BodyText(game);
    EXPECT_FALSE(game.engine().quitRequested());
    EXPECT_FALSE(GameSystem::HasInstance());  // the new game waits for the second press

    game.Press(*screen->newGameButton());
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(12);  // past an autosave
    EXPECT_TRUE(PreferenceSystem::Store().HasKey("GameSave1"));
    game.Restart();
    EXPECT_TRUE(game.BootToGame());
    game.Close();

    const auto after = Files(game.dataDir());
    ASSERT_TRUE(after.contains(copy.filename().string()));
    EXPECT_EQ(after.at(copy.filename().string()), damaged);
}

// A store that cannot be copied (a link planted in its place) is left as it was, and
// so is where the link points: no new game over it.
TEST(ErrorScreenNewGame, ACopyThatCannotBeMadeChangesNothingAndSaysSo) {
    const KeptFolder elsewhere("dinolaps-elsewhere-");
    fs::create_directories(elsewhere.path);
    std::ofstream(elsewhere.path / "target") << "not the game's";
    test::HarnessOptions options;
    options.beforeBoot = [&elsewhere](const fs::path& dir) {
        fs::create_directories(dir);
        fs::create_symlink(elsewhere.path / "target", dir / "Preferences.sqlite");
    };
    test::GameHarness game(options);
    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    const auto before = Files(game.dataDir());

    game.Press(*screen->newGameButton());
    EXPECT_NE(BodyText(game).find("could not be copied"), std::string::npos) << BodyText(game);
    game.Press(*screen->newGameButton());
    game.Frames(10);
    EXPECT_FALSE(GameSystem::HasInstance());
    game.Press(*screen->quitButton());
    game.Close();

    EXPECT_EQ(Files(game.dataDir()), before);
    EXPECT_TRUE(fs::is_symlink(game.dataDir() / "Preferences.sqlite"));
    EXPECT_EQ(Files(elsewhere.path),
              (std::map<std::string, std::string>{{"target", "not the game's"}}));
}

// A web page opened on its own cannot be left from inside: the screen offers only the new
// game, in the middle, and the Back key leaves no stopped page behind.
TEST(ErrorScreenNewGame, APageThatCannotBeLeftOffersOnlyTheNewGame) {
    struct PageOnItsOwn : platform::ScriptedPlatform {
        bool CanLeave() override { return false; }
    };
    const fs::path& broken = UnreadableFolder();
    test::HarnessOptions options;
    options.platform = [] { return std::make_unique<PageOnItsOwn>(); };
    options.beforeBoot = [&broken](const fs::path& dir) { CopyInto(broken, dir); };
    test::GameHarness game(options);
    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->quitButton(), nullptr);
    ASSERT_NE(screen->newGameButton(), nullptr);
    EXPECT_EQ(
        screen->newGameButton()->GetComponent<platform::RectTransform>()->anchoredPosition().x, 0);
    game.Key(platform::Key::Escape);
    game.Frames(2);
    EXPECT_FALSE(game.engine().quitRequested());
    game.Close();
}

// Invisible dinosaurs are a broken install: the screen names the folder.
TEST(ErrorScreenScreenshot, MissingSpriteFolderIsShownAsABrokenInstall) {
    BrokenInstall install("atlases/DinosaurSpriteAtlas");
    test::HarnessOptions options;
    options.assetsRoot = install.root();
    options.software = true;
    options.screen = {540, 960};
    test::GameHarness game(options);

    ErrorScreen* screen = ShownScreen(game);
    ASSERT_NE(screen, nullptr);
    const platform::Text* body = game.Find("Body")->GetComponent<platform::Text>();
    EXPECT_NE(body->text().find("atlases/DinosaurSpriteAtlas/"), std::string::npos) << body->text();
    EXPECT_NE(body->text().find("was not changed"), std::string::npos);
    EXPECT_FALSE(GameSystem::HasInstance());
    EXPECT_TRUE(test::ScreenMatchesReference(game, "error-broken-install"));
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
