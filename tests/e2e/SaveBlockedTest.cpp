// A disk that cannot take the saved game: the game plays on from what it read, a
// notice says that nothing is saved, every save is refused with a log line, and the
// player's data is never replaced by a new game.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/World.h"
#include "save/PlayerDataJson.h"
#include "save/PlayerDataSystem.h"
#include "save/RootMaster.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "ui/SaveNotice.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using platform::Log;

// The files of the store with their bytes.
std::map<std::string, std::string> StoreFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (!e.path().filename().string().starts_with(platform::SqlitePreferenceStore::FileName))
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[e.path().filename().string()] = bytes.str();
    }
    return files;
}

// The database of the data folder on a disk that takes no writes for as long as
// `full` says: read-only from the start (as the store opens a read-only folder), or
// a disk that fills up and empties during play. Root cannot make a folder refuse it
// everywhere, so the harness installs this store instead of the game's own.
class DiskStore final : public platform::IPreferenceStore {
public:
    DiskStore(const fs::path& dataDir, const bool& full, bool readOnly)
        : inner_(dataDir / platform::SqlitePreferenceStore::FileName),
          full_(full),
          readOnly_(readOnly) {}

    int GetInt(std::string_view key, int fallback) override { return inner_.GetInt(key, fallback); }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return inner_.GetString(key, fallback);
    }
    platform::PreferenceRead ReadString(std::string_view key) override {
        return inner_.ReadString(key);
    }
    bool HasKey(std::string_view key) override { return inner_.HasKey(key); }
    bool SetInt(std::string_view key, int value) override {
        return Refused() ? false : inner_.SetInt(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return Refused() ? false : inner_.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override {
        return Refused() ? false : inner_.DeleteKey(key);
    }
    bool Write(std::span<const platform::PreferenceWrite> changes) override {
        return Refused() ? false : inner_.Write(changes);
    }
    bool IsWritable() const override { return !readOnly_; }
    std::string Location() const override { return inner_.Location(); }
    std::string Place() const override { return inner_.Place(); }

private:
    bool Refused() const {
        if (readOnly_ || full_) Log::Error("Preferences: {} cannot be written", inner_.Location());
        return readOnly_ || full_;
    }
    platform::SqlitePreferenceStore inner_;
    const bool& full_;
    bool readOnly_;
};

test::SavedGame Progress() {
    test::SavedGame save;
    save.money = "987654";
    save.level = 7;
    save.Dinosaur(0, "Dinosaur1_3").Dinosaur(1, "Dinosaur1_3").Dinosaur(2, "Dinosaur1_5");
    return save;
}

bool NoticeShown() {
    const SaveNotice* notice = platform::World::Get().FindObjectOfType<SaveNotice>();
    return notice && notice->IsShown();
}

TEST(SaveBlockedScreenshot, AReadOnlyDiskPlaysOnFromTheSavedGameAndSavesNothing) {
    static const bool full = false;
    bool readOnly = false;  // the saved game is written first, then the disk turns read-only
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    // The notice shows the folder's path: the same relative one on every run keeps the
    // picture the same.
    options.dataDir = "dinolaps-save-blocked";
    fs::remove_all(options.dataDir);
    options.store = [&readOnly](const fs::path& dir) {
        return std::make_unique<DiskStore>(dir, full, readOnly);
    };
    options = test::BootWith(Progress(), options);
    const auto writeFirst = options.beforeBoot;
    std::map<std::string, std::string> before;
    options.beforeBoot = [&](const fs::path& dir) {
        writeFirst(dir);
        platform::PreferenceStore::ResetCurrent();
        before = StoreFiles(dir);
        readOnly = true;
    };
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());

    PlayerDataSystem& data = PlayerDataSystem::Instance();
    EXPECT_EQ(data.GetLevel(), 7);
    EXPECT_EQ(data.GetMoney().ToString(), "987654");
    EXPECT_TRUE(data.IsSaveBlocked());
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(test::ScreenMatchesReference(game, "save-blocked-notice"));

    // The notice is no wall: a tap hides it, and play goes on.
    game.Press(*platform::World::Get().FindObjectOfType<SaveNotice>()->card());
    EXPECT_FALSE(NoticeShown());
    const int refused = Log::Count("Save refused by the disk");
    game.Pause();
    game.Resume();
    EXPECT_EQ(Log::Count("Save refused by the disk"), refused + 1);
    EXPECT_FALSE(NoticeShown());  // hidden by the player; saving never worked since
    game.Close();

    EXPECT_EQ(StoreFiles(game.dataDir()), before);
    fs::remove_all(game.dataDir());
}

// No file may grow by a byte (the file-size limit holds for root too, unlike a
// read-only folder): the store's log cannot be set up, so its switch to WAL fails
// with "disk I/O error". The saved game is still read and played, and the notice says
// that nothing is saved.
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    void Fill() const {
        rlimit full = old_;
        full.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    void Empty() const { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

TEST(SaveBlocked, AFullDiskAtTheStartReadsTheSavedGameAndShowsTheNotice) {
    const FullDisk disk;
    test::HarnessOptions options = test::BootWith(Progress());
    const auto writeFirst = options.beforeBoot;
    std::string database;
    options.beforeBoot = [&](const fs::path& dir) {
        writeFirst(dir);
        platform::PreferenceStore::ResetCurrent();
        database = StoreFiles(dir).at(platform::SqlitePreferenceStore::FileName);
        disk.Fill();
    };
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());

    PlayerDataSystem& data = PlayerDataSystem::Instance();
    EXPECT_EQ(data.GetLevel(), 7);
    EXPECT_EQ(data.GetMoney().ToString(), "987654");
    EXPECT_TRUE(data.IsSaveBlocked());
    EXPECT_TRUE(NoticeShown());
    game.Seconds(12);  // past an autosave
    game.Close();

    for (const auto& [name, bytes] : StoreFiles(game.dataDir()))
        EXPECT_EQ(bytes, name == platform::SqlitePreferenceStore::FileName ? database : "") << name;
}

TEST(SaveBlocked, AFullDiskShowsTheNoticeUntilASaveWorksAgain) {
    bool full = false;
    test::HarnessOptions options;
    options.store = [&full](const fs::path& dir) {
        return std::make_unique<DiskStore>(dir, full, false);
    };
    test::GameHarness game(test::BootWith(Progress(), options));
    ASSERT_TRUE(game.BootToGame());
    game.Frames(2);
    EXPECT_FALSE(NoticeShown());

    full = true;
    game.Pause();
    game.Frames(1);
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Log::Contains("Save refused by the disk"));

    full = false;
    game.Resume();
    game.Pause();
    game.Frames(1);
    EXPECT_FALSE(PlayerDataSystem::Instance().IsSaveBlocked());
    EXPECT_FALSE(NoticeShown());
}

// The game's own store writes behind the game: a commit the disk refuses later still
// brings the notice, the game keeps what it played, and the store writes it once the
// disk has room again.
TEST(SaveBlocked, ADiskThatFillsUpBehindTheGameShowsTheNoticeAndGetsTheGameOnceItHasRoom) {
    const FullDisk disk;
    test::GameHarness game(test::BootWith(Progress()));
    ASSERT_TRUE(game.BootToGame());
    game.Frames(2);
    EXPECT_FALSE(NoticeShown());

    disk.Fill();
    game.Pause();  // the save is taken, and its commit refused
    disk.Empty();
    game.Frames(1);
    EXPECT_TRUE(PlayerDataSystem::Instance().IsSaveBlocked());
    EXPECT_TRUE(NoticeShown());
    EXPECT_TRUE(Log::Contains("could not be written yet"));

    game.Resume();
    game.Pause();
    game.Frames(1);
    EXPECT_FALSE(PlayerDataSystem::Instance().IsSaveBlocked());
    EXPECT_FALSE(NoticeShown());
    const std::string played = PlayerDataJson::Write(PlayerDataSystem::Instance().Data());
    platform::SqlitePreferenceStore onDisk(game.dataDir() /
                                           platform::SqlitePreferenceStore::FileName);
    EXPECT_EQ(onDisk.ReadString(RootMaster::SaveKey1).text, played);
}

}  // namespace
}  // namespace dino
