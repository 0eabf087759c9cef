/*
 * Tests the SQLite store directly, without a save master: values across a reopen, batches, files
 * that are no database, and the copy made when a damaged store is set aside. Each test opens its
 * own file below the fixture's folder, apart from the store that SaveTest opens. A write can be
 * read at once from the store that took it, while Flush waits until it is on the disk. Several
 * tests therefore open a second store on the same file, or read its bytes, to see what really
 * landed.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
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
    // The fixture does not create the nested folder: the store makes it when it opens, and tests
    // that write a damaged file first create it themselves.
    std::filesystem::path File() { return folder_ / "nested" / "prefs.sqlite"; }
    std::filesystem::path Copy(const char* name) { return folder_ / "nested" / name; }
};

// A file that cannot be opened gives an empty string, which differs from the garbage the tests
// compare with.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(SqlitePreferenceStoreTest, KeepsIntsAndStringsAcrossAReopen) {
    {
        // The inner block destroys this store, and so closes the file, before the second one opens
        // it.
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.IsOpen());
        EXPECT_TRUE(store.SetInt("count", -42));
        // The length 6 takes a, the zero byte, b, the space and the first two bytes of the
        // three-byte character. The value must come back by its length, neither cut at the zero
        // byte nor refused as incomplete UTF-8.
        EXPECT_TRUE(store.SetString("name", std::string("a\0b \xE6\x81\x90", 6)));
        // Comes back unchanged only if the text is bound as a value and not pasted into the
        // statement.
        EXPECT_TRUE(store.SetString("name2", "x'); DROP TABLE Preferences; --"));
        // A second write to the same key replaces -42, and the reopened store must give 43.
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

TEST_F(SqlitePreferenceStoreTest, AValueOfTheOtherTypeReadsAsTheDefault) {
    SqlitePreferenceStore store(File());
    store.SetInt("number", 3);
    store.SetString("text", "3");
    EXPECT_EQ(store.GetString("number", "none"), "none");
    // Failed means that something is stored but is not a string; Missing, for the absent key
    // below, means that nothing is stored. Loading needs the difference to tell damage from a
    // first start.
    EXPECT_EQ(store.ReadString("number").status, PreferenceRead::Status::Failed);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.ReadString("absent").status, PreferenceRead::Status::Missing);
}

TEST_F(SqlitePreferenceStoreTest, ABatchAppliesEveryChange) {
    SqlitePreferenceStore store(File());
    store.SetString("old", "x");
    const PreferenceWrite changes[] = {PreferenceWrite::String("a", "1"),
                                       PreferenceWrite::Int("b", 2),
                                       PreferenceWrite::Delete("old")};
    EXPECT_TRUE(store.Write(changes));
    // Read at once, before the writer's commit; on the disk once it has landed.
    EXPECT_EQ(store.GetString("a", ""), "1");
    EXPECT_EQ(store.GetInt("b", 0), 2);
    EXPECT_FALSE(store.HasKey("old"));
    ASSERT_TRUE(store.Flush());
    // A second connection sees only what was committed, so these reads show that the whole batch
    // reached the file, the delete included.
    SqlitePreferenceStore disk(File());
    EXPECT_EQ(disk.GetString("a", ""), "1");
    EXPECT_EQ(disk.GetInt("b", 0), 2);
    EXPECT_FALSE(disk.HasKey("old"));
}

TEST_F(SqlitePreferenceStoreTest, AFileThatIsNoDatabaseIsLeftAloneAndRefused) {
    std::filesystem::create_directories(File().parent_path());
    // A SQLite file starts with a fixed header text, so a file of only z characters is not
    // accepted as a database.
    const std::string garbage(5000, 'z');
    std::ofstream(File(), std::ios::binary) << garbage;
    SqlitePreferenceStore store(File());
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(platform::Log::Contains(File().string()));
    // Failed and not Missing: the caller must not take the unreadable file for a new game and
    // write over it.
    EXPECT_EQ(store.ReadString("GameSave1").status, PreferenceRead::Status::Failed);
    EXPECT_FALSE(store.SetString("GameSave1", "{}"));
    std::ifstream in(File(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

TEST_F(SqlitePreferenceStoreTest, AFileThatIsNoDatabaseIsCopiedAsideAndTheStoreStartsOver) {
    std::filesystem::create_directories(File().parent_path());
    const std::string garbage(5000, 'z');
    std::ofstream(File(), std::ios::binary) << garbage;
    SqlitePreferenceStore store(File());

    // The date given becomes part of the copy's name, and on success text holds the copy's full
    // path.
    const platform::SetAsideResult first = store.SetAsideDamaged("2027-01-03");
    ASSERT_TRUE(first.done) << first.text;
    EXPECT_EQ(first.text, Copy("prefs-damaged-2027-01-03.sqlite").string());
    EXPECT_EQ(Bytes(first.text), garbage);
    EXPECT_TRUE(store.IsWritable());
    // After the copy the store is a new, empty one, so the same key that could not be read before
    // is now simply missing.
    EXPECT_EQ(store.ReadString("GameSave1").status, PreferenceRead::Status::Missing);
    EXPECT_TRUE(store.SetString("GameSave1", "{}"));

    // A second copy on the same day takes a new name; the first stays as it was.
    const platform::SetAsideResult second = store.SetAsideDamaged("2027-01-03");
    ASSERT_TRUE(second.done) << second.text;
    EXPECT_EQ(second.text, Copy("prefs-damaged-2027-01-03-2.sqlite").string());
    // Had the second copy reused the first name, the small new store would have replaced the
    // garbage here.
    EXPECT_EQ(Bytes(first.text), garbage);
    EXPECT_FALSE(store.HasKey("GameSave1"));
}

TEST_F(SqlitePreferenceStoreTest, TheCopyOfAReadableStoreHoldsEveryCommitOfItsLog) {
    SqlitePreferenceStore store(File());
    ASSERT_TRUE(store.SetString("GameSave1", "not a saved game"));
    ASSERT_TRUE(store.SetInt("IsLoadBackupData", 1));
    // In write-ahead mode new commits go to this file first, so a copy of the main file alone
    // could lack both values.
    ASSERT_TRUE(std::filesystem::exists(File().string() + "-wal"));

    const platform::SetAsideResult result = store.SetAsideDamaged("2027-01-03");
    ASSERT_TRUE(result.done) << result.text;
    EXPECT_FALSE(store.HasKey("GameSave1"));

    // Opened by itself under its new name, the copy has to hold both values without help from the
    // old log.
    SqlitePreferenceStore copy(result.text);
    EXPECT_EQ(copy.ReadString("GameSave1").text, "not a saved game");
    EXPECT_EQ(copy.GetInt("IsLoadBackupData", 0), 1);
}

// The file-size limit holds for root too: the copy fails as on a full disk.
TEST_F(SqlitePreferenceStoreTest, ACopyThatCannotBeMadeChangesNothingAndLeavesNoPart) {
    std::filesystem::create_directories(File().parent_path());
    // The file is 256 KiB and the limit below 64 KiB, so the copy is bound to fail partway.
    const std::string garbage(256 * 1024, 'z');
    std::ofstream(File(), std::ios::binary) << garbage;
    SqlitePreferenceStore store(File());
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process; when it is ignored, a write past the limit fails
    // with an error that the store can handle.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    full.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const platform::SetAsideResult result = store.SetAsideDamaged("2027-01-03");
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The limit and the signal apply to the whole process, so both are put back before the checks,
    // which may write output of their own.
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_FALSE(result.done);
    EXPECT_FALSE(result.text.empty());
    // A partial file under the final name could be mistaken for a complete copy.
    EXPECT_FALSE(std::filesystem::exists(Copy("prefs-damaged-2027-01-03.sqlite")));
    EXPECT_EQ(Bytes(File()), garbage);
    // Without a copy the store has not started over: the garbage is still its file, and writes are
    // still refused.
    EXPECT_FALSE(store.SetString("GameSave1", "{}"));
}

}  // namespace
}  // namespace dino
