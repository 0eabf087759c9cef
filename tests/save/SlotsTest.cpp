// The two slots of the saved game, for both strategies: the preference-store entries
// that devices use and the files of --file-saves.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "save/EditorMaster.h"
#include "save/PlayerDataJson.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"
#include "save/SaveTestSupport.h"
#include "support/MemoryBlobs.h"

namespace dino {
namespace {

using platform::Log;

// Root keeps the slots as entries of the preference store, File as two files in the data folder.
enum class Strategy { Root, File };

// Runs each test once for each strategy. The slot helpers read and write the stored text directly,
// past the master, so a test can damage a slot or check it without relying on the code under test.
class SlotsTest : public testing_save::SaveTest, public testing::WithParamInterface<Strategy> {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // Has to follow SaveTest::SetUp, which sets the switch back to false.
        SLMaster::SetUseFileSaves(GetParam() == Strategy::File);
    }

    // Each call hands over a separate master that is destroyed at the end of the calling
    // statement, so a save and a later load share only what was stored.
    std::unique_ptr<SLMaster> Master() { return SLMaster::GetSLMaster(); }

    std::filesystem::path SlotFile(int slot) {
        // Slots are numbered 1 and 2; a number other than 1 is taken as 2, here and in SlotKey.
        return folder_ / (slot == 1 ? EditorMaster::FileName1 : EditorMaster::FileName2);
    }
    const char* SlotKey(int slot) {
        return slot == 1 ? RootMaster::SaveKey1 : RootMaster::SaveKey2;
    }
    // How the load names the slot in its log.
    std::string SlotName(int slot) {
        return GetParam() == Strategy::Root ? SlotKey(slot) : SlotFile(slot).string();
    }
    std::string LogName() const { return GetParam() == Strategy::Root ? "Root" : "File"; }

    // The slot's text; nullopt when the slot does not exist.
    std::optional<std::string> Slot(int slot) {
        if (GetParam() == Strategy::Root) {
            platform::PreferenceRead read = Store().ReadString(SlotKey(slot));
            return read.Found() ? std::optional(read.text) : std::nullopt;
        }
        // Checked first because a stream on a missing file would simply read as empty text. An
        // existing empty file gives an empty string, not nullopt.
        if (!std::filesystem::exists(SlotFile(slot))) return std::nullopt;
        std::ifstream in(SlotFile(slot), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void PutSlot(int slot, const std::string& text) {
        if (GetParam() == Strategy::Root) {
            // A failed assertion leaves only this helper; the calling test goes on.
            ASSERT_TRUE(Store().SetString(SlotKey(slot), text));
        } else {
            // The temporary stream closes at the end of the statement, so the text is in the file
            // before the next read.
            std::ofstream(SlotFile(slot), std::ios::binary) << text;
        }
    }
    void RemoveSlot(int slot) {
        if (GetParam() == Strategy::Root) {
            Store().DeleteKey(SlotKey(slot));
        } else {
            std::filesystem::remove(SlotFile(slot));
        }
    }
};

TEST_P(SlotsTest, SaveThenLoadAfterARestartGivesAnEqualTree) {
    const PlayerData saved = testing_save::RichTree();
    ASSERT_TRUE(Master()->Save(saved));
    // One save writes the same text to both slots, whichever of them is the primary.
    EXPECT_EQ(Slot(1), Slot(2));
    OpenStore();
    const LoadResult loaded = Master()->Load();
    // Loaded, as opposed to LoadedBackup, shows that the primary slot was good and no fallback
    // took place.
    EXPECT_EQ(loaded.Outcome, LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Data, saved);
}

// The flag decides which slot is the primary: false, then true after the first save, then false
// again after the second.
TEST_P(SlotsTest, EachSaveInvertsTheFlagSoTwoSavesRestoreIt) {
    ASSERT_FALSE(PreferenceSystem::IsLoadBackupData());
    ASSERT_TRUE(Master()->Save(testing_save::RichTree()));
    EXPECT_TRUE(PreferenceSystem::IsLoadBackupData());
    ASSERT_TRUE(Master()->Save(testing_save::RichTree()));
    EXPECT_FALSE(PreferenceSystem::IsLoadBackupData());
}

TEST_P(SlotsTest, ACorruptPrimarySlotIsReplacedByTheBackup) {
    // With the flag false the primary is slot 1; after one save it is slot 2.
    for (int primary : {1, 2}) {
        SCOPED_TRACE(primary);
        PlayerData saved = testing_save::RichTree();
        // Gives 11 in the first round and 12 in the second, so data left from the first round
        // cannot pass for the second.
        saved.SceneDatas[1].Level = 10 + primary;
        ASSERT_TRUE(Master()->Save(saved));
        if (primary == 1) {
            // Round one saves twice, so the flag ends false and slot 1 is cut. Round two saves
            // once, so the flag ends true and slot 2 is cut; that save has also replaced the
            // damaged text in slot 1, now the backup.
            ASSERT_TRUE(Master()->Save(saved));  // the flag back to false
        }
        // Turns 1 into 2 and 2 into 1.
        const int backup = 3 - primary;
        // The first 100 characters end inside the tree, so the text no longer parses as JSON.
        PutSlot(primary, Slot(primary)->substr(0, 100));
        // Starts the capture again, so a line from the first round cannot satisfy the checks of
        // the second.
        Log::StartCapture();
        const LoadResult loaded = Master()->Load();
        EXPECT_EQ(loaded.Outcome, LoadOutcome::LoadedBackup);
        EXPECT_EQ(loaded.Data, saved);
        EXPECT_TRUE(Log::Contains("Load " + LogName() + " Backup " + SlotName(backup)));
        EXPECT_TRUE(Log::Contains("not valid JSON"));
    }
}

TEST_P(SlotsTest, AMissingPrimarySlotIsReplacedByTheBackup) {
    // The file strategy used to start a new game here although the backup file held
    // the player's data (for instance after the primary file was lost); it now reads the
    // backup like the preference-store strategy does.
    const PlayerData saved = testing_save::RichTree();
    ASSERT_TRUE(Master()->Save(saved));
    // The second save brings the flag back to false, which makes slot 1, removed next, the
    // primary.
    ASSERT_TRUE(Master()->Save(saved));
    RemoveSlot(1);
    const LoadResult loaded = Master()->Load();
    EXPECT_EQ(loaded.Outcome, LoadOutcome::LoadedBackup);
    EXPECT_EQ(loaded.Data, saved);
}

// With both slots missing, the load reports NewGame and hands out the default tree; damaged slots
// give a different outcome in the next test.
TEST_P(SlotsTest, NoSlotAtAllIsAFirstStart) {
    const LoadResult loaded = Master()->Load();
    EXPECT_EQ(loaded.Outcome, LoadOutcome::NewGame);
    EXPECT_EQ(loaded.Data, SLMaster::NewData());
}

TEST_P(SlotsTest, TwoBadSlotsAreUnreadableAndNamed) {
    PutSlot(1, "{\"SceneDatas\":");
    // The slot exists but is empty. It has to count as unreadable and not as missing, or a damaged
    // game would look like a first start.
    PutSlot(2, "");
    const LoadResult loaded = Master()->Load();
    EXPECT_EQ(loaded.Outcome, LoadOutcome::Unreadable);
    ASSERT_EQ(loaded.Locations.size(), 2u);
    // Joined because the order of the two locations does not matter here.
    const std::string where = loaded.Locations[0] + loaded.Locations[1];
    EXPECT_NE(where.find(GetParam() == Strategy::Root ? "GameSave2" : "GameSave2.dat"),
              std::string::npos);
    // Both strategies name a place inside the data folder, so the player can find the damaged
    // data.
    EXPECT_NE(where.find(folder_.string()), std::string::npos);
}

TEST_P(SlotsTest, AFailedSaveChangesNeitherSlotNorFlag) {
    const PlayerData first = testing_save::RichTree();
    // This save sets the flag to true, so slot 2 is the primary when the second save is tried.
    ASSERT_TRUE(Master()->Save(first));
    const auto slot1 = Slot(1), slot2 = Slot(2);
    if (GetParam() == Strategy::Root) {
        platform::PreferenceStore::ResetCurrent();  // one connection at a time
        auto refusing = std::make_unique<testing_save::RefusingStore>(
            std::make_unique<platform::SqlitePreferenceStore>(
                folder_ / platform::SqlitePreferenceStore::FileName));
        // Set only after the first save has landed through the normal store, so the slots already
        // hold a game to compare with.
        refusing->refuseWrites = true;
        platform::PreferenceStore::SetCurrent(std::move(refusing));
    } else {
        // A folder where the primary file belongs: its write cannot complete.
        std::filesystem::remove(SlotFile(2));
        // The file of that name has to be gone first, because a directory cannot be created over
        // it.
        std::filesystem::create_directory(SlotFile(2));
    }
    PlayerData second = first;
    // The second game must differ from the first; otherwise a slot that was overwritten would
    // still compare equal.
    second.SceneDatas[1].Money = "1";
    Log::StartCapture();
    EXPECT_FALSE(Master()->Save(second));
    EXPECT_TRUE(Log::Contains("Save"));
    // Still true from the first save: a failed save must not invert it, or the next load would
    // start from the other slot.
    EXPECT_TRUE(PreferenceSystem::IsLoadBackupData());
    EXPECT_EQ(Slot(1), slot1);
    // With files, slot 2 is now a directory and has no text to compare.
    if (GetParam() == Strategy::Root) {
        EXPECT_EQ(Slot(2), slot2);
    }
}

TEST_P(SlotsTest, DeleteSaveRemovesBothSlotsAndBlocksWriting) {
    ASSERT_TRUE(Master()->Save(testing_save::RichTree()));
    Master()->DeleteSave();
    EXPECT_TRUE(PreferenceSystem::IsDelete);
    // The optional is tested for presence, so a slot emptied but not removed would fail here.
    EXPECT_FALSE(Slot(1));
    EXPECT_FALSE(Slot(2));
}

// The game an import replaces is kept under its own key, on both platforms' stores and
// with both strategies: normal saves never touch it, the next import takes its place,
// and bringing it back makes it the game again and forgets the kept copy.
enum class Kept { Sqlite, SqliteFiles, Json };
// Runs on SQLite, on SQLite with the slots in files, and on the in-memory blobs. The kept game is
// read and written through the preference store in all three, even where the slots are files.
class ReplacedGameTest : public testing_save::SaveTest, public testing::WithParamInterface<Kept> {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SLMaster::SetUseFileSaves(GetParam() == Kept::SqliteFiles);
        // Replaces the SQLite store that SaveTest::SetUp has just opened.
        if (GetParam() == Kept::Json)
            platform::PreferenceStore::SetCurrent(test::MemoryBlobs::Open(blobs_));
    }
    // The level is the only difference between games, so it serves as the mark that shows which
    // one was loaded.
    static PlayerData Game(int level) {
        PlayerData data = testing_save::RichTree();
        data.SceneDatas[1].Level = level;
        return data;
    }
    // Comparing text makes a failure readable, and the marker for nullopt cannot equal a written
    // game.
    static std::string Text(const std::optional<PlayerData>& data) {
        return data ? PlayerDataJson::Write(*data) : "<none>";
    }
    std::shared_ptr<test::BlobState> blobs_ = std::make_shared<test::BlobState>();
};

// Games are traced by level. Importing 2 over 6 keeps 6; three saves of 3 leave it alone;
// importing 9 over 3 keeps 3 instead; bringing 3 back makes it the game and leaves nothing kept.
TEST_P(ReplacedGameTest, IsKeptUntilTheNextImportAndComesBackOnce) {
    std::unique_ptr<SLMaster> master = SLMaster::GetSLMaster();
    ASSERT_TRUE(master->Save(Game(6)));
    EXPECT_EQ(Text(SLMaster::LoadReplaced()), "<none>");
    // The first argument becomes the game, the second is the one kept aside.
    ASSERT_TRUE(master->SaveReplacing(Game(2), Game(6)));
    // The imported game plays and saves: both slots hold it, the kept game stays.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(master->Save(Game(3)));
    EXPECT_EQ(Text(master->Load().Data), Text(Game(3)));
    EXPECT_EQ(Text(SLMaster::LoadReplaced()), Text(Game(6)));

    ASSERT_TRUE(master->SaveReplacing(Game(9), Game(3)));
    EXPECT_EQ(Text(SLMaster::LoadReplaced()), Text(Game(3)));

    ASSERT_TRUE(master->SaveBringingBack(Game(3)));
    EXPECT_EQ(Text(master->Load().Data), Text(Game(3)));
    EXPECT_EQ(master->Load().Outcome, LoadOutcome::Loaded);
    EXPECT_EQ(Text(SLMaster::LoadReplaced()), "<none>");
}

TEST_P(ReplacedGameTest, ADamagedKeptGameIsNotOfferedAndNothingElseChanges) {
    std::unique_ptr<SLMaster> master = SLMaster::GetSLMaster();
    ASSERT_TRUE(master->SaveReplacing(Game(2), Game(6)));
    // This is valid JSON, but SceneDatas is a number, so the refusal has to come from the shape of
    // the data and not from the parser.
    ASSERT_TRUE(Store().SetString(SLMaster::ReplacedKey, "{\"SceneDatas\":7}"));
    EXPECT_EQ(Text(SLMaster::LoadReplaced()), "<none>");
    EXPECT_TRUE(Log::Contains("The game kept from before the import is refused"));
    EXPECT_EQ(Text(master->Load().Data), Text(Game(2)));
}

INSTANTIATE_TEST_SUITE_P(Stores, ReplacedGameTest,
                         testing::Values(Kept::Sqlite, Kept::SqliteFiles, Kept::Json),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Kept::Sqlite:
                                     return "Sqlite";
                                 case Kept::SqliteFiles:
                                     return "SqliteWithFileSlots";
                                 case Kept::Json:
                                     return "BrowserJson";
                             }
                             // Not reached by the three values listed above; it gives the lambda a
                             // return value on every path.
                             return "";
                         });

INSTANTIATE_TEST_SUITE_P(Strategies, SlotsTest, testing::Values(Strategy::Root, Strategy::File),
                         [](const testing::TestParamInfo<Strategy>& info) {
                             return info.param == Strategy::Root ? "Root" : "File";
                         });

}  // namespace
}  // namespace dino
