/*
 * Tests the SQLite store directly, on a database file apart from the one the fixture opens. The
 * cases cover values that outlive a connection, reads of the wrong type, batches of mixed changes,
 * and a file that is not a database. They also pin down the difference between a missing key and a
 * failed read, which the getters with a fallback do not show.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

using platform::PreferenceRead;
using platform::PreferenceWrite;
using platform::SqlitePreferenceStore;

class SqlitePreferenceStoreTest : public testing_save::SaveTest {
protected:
    // The nested folder does not exist at first, so opening the store also has to create it.
    std::filesystem::path File() { return folder_ / "nested" / "prefs.sqlite"; }
};

TEST_F(SqlitePreferenceStoreTest, KeepsIntsAndStringsAcrossAReopen) {
    {
        // The inner scope destroys this store before the second one opens the file, so the values
        // below come from disk.
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.SetInt("count", -42));
        // The explicit length carries the zero byte into the string; built from the bare literal,
        // it would end after the a.
        EXPECT_TRUE(store.SetString("name", std::string("a\0b \xE6\x81\x90", 6)));
        // Text that looks like SQL has to come back unchanged, which fails if values are pasted
        // into the statement.
        EXPECT_TRUE(store.SetString("name2", "x'); DROP TABLE Preferences; --"));
        // Writing an existing key replaces its value, so 43 is expected after the reopen and not
        // -42.
        EXPECT_TRUE(store.SetInt("count", 43));
    }
    SqlitePreferenceStore store(File());
    EXPECT_EQ(store.GetInt("count", 0), 43);
    EXPECT_EQ(store.GetString("name", ""), std::string("a\0b \xE6\x81\x90", 6));
    EXPECT_EQ(store.GetString("name2", ""), "x'); DROP TABLE Preferences; --");
    EXPECT_TRUE(store.HasKey("count"));
    EXPECT_TRUE(store.DeleteKey("count"));
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_EQ(store.GetInt("count", 5), 5);
}

// Nothing is converted between types: the integer 3 does not read as the text 3, nor the reverse.
// GetString answers with the fallback, while ReadString reports Failed for the wrong type and
// Missing for an absent key.
TEST_F(SqlitePreferenceStoreTest, AValueOfTheOtherTypeReadsAsTheDefault) {
    SqlitePreferenceStore store(File());
    store.SetInt("number", 3);
    store.SetString("text", "3");
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.ReadString("number").status, PreferenceRead::Status::Failed);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.ReadString("absent").status, PreferenceRead::Status::Missing);
}

TEST_F(SqlitePreferenceStoreTest, ABatchAppliesEveryChange) {
    SqlitePreferenceStore store(File());
    store.SetString("old", "x");
    // One batch mixes a string, an integer and a deletion, so all three kinds must work together
    // in a single Write.
    const PreferenceWrite changes[] = {PreferenceWrite::String("a", "1"),
                                       PreferenceWrite::Int("b", 2),
                                       PreferenceWrite::Delete("old")};
    EXPECT_TRUE(store.Write(changes));
    EXPECT_EQ(store.GetString("a", ""), "1");
    EXPECT_EQ(store.GetInt("b", 0), 2);
    EXPECT_FALSE(store.HasKey("old"));
}

TEST_F(SqlitePreferenceStoreTest, AFileThatIsNoDatabaseIsLeftAloneAndRefused) {
    std::filesystem::create_directories(File().parent_path());
    const std::string garbage(5000, 'z');
    std::ofstream(File(), std::ios::binary) << garbage;
    SqlitePreferenceStore store(File());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(platform::Log::Contains(File().string()));
    // Failed and not Missing, so a caller can tell an unusable database from one that has no save
    // yet.
    EXPECT_EQ(store.ReadString("GameSave1").status, PreferenceRead::Status::Failed);
    EXPECT_FALSE(store.SetString("GameSave1", "{}"));
    std::ifstream in(File(), std::ios::binary);
    // Comparing the whole content shows that neither the failed open nor the refused write altered
    // the file.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

}  // namespace
}  // namespace dino
