// The store on a disk that refuses: a read-only folder is read and never written, a
// full disk refuses a write and keeps the last one, and a symbolic link in place of
// the store or its journals is not followed out of the data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::PreferenceRead;
using platform::PreferenceWrite;
using platform::SqlitePreferenceStore;

std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files[e.path().filename().string()] = bytes.str();
    }
    return files;
}

// A folder in which nothing can be created, deleted or renamed. A normal user loses
// the right through the folder's mode; root ignores modes, so for root the folder
// gets the immutable attribute (FS_IOC_SETFLAGS, as chattr +i does). works() is
// false where neither holds (root on a file system without the attribute).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0) immutable_ = SetImmutable(true);
        const fs::path probe = folder_ / "probe";
        const int fd = ::open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
        works_ = fd < 0;
        if (fd >= 0) {
            ::close(fd);
            ::unlink(probe.c_str());
        }
    }
    ~ReadOnlyFolder() {
        if (immutable_) SetImmutable(false);
        ::chmod(folder_.c_str(), 0755);
    }
    bool works() const { return works_; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    fs::path folder_;
    bool immutable_ = false;
    bool works_ = false;
};

class StoreFaultsTest : public testing_save::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        platform::PreferenceStore::ResetCurrent();  // the tests open their own
        store_ = folder_ / "data";
        fs::create_directories(store_);
    }
    fs::path File() const { return store_ / SqlitePreferenceStore::FileName; }

    fs::path store_;
};

TEST_F(StoreFaultsTest, AReadOnlyFolderIsReadAndNeverWritten) {
    {
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.SetString("GameSave1", "{\"kept\":1}"));
        ASSERT_TRUE(store.SetInt("IsLoadBackupData", 1));
    }
    const auto before = Files(store_);
    {
        ReadOnlyFolder readOnly(store_);
        if (!readOnly.works())
            GTEST_SKIP() << "this file system cannot make a folder read-only for root";
        SqlitePreferenceStore store(File());
        EXPECT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.IsWritable());
        EXPECT_EQ(store.ReadString("GameSave1").text, "{\"kept\":1}");
        EXPECT_EQ(store.GetInt("IsLoadBackupData", 0), 1);
        EXPECT_FALSE(store.SetString("GameSave1", "{}"));
        const std::array changes{PreferenceWrite::String("GameSave2", "{}"),
                                 PreferenceWrite::Int("IsLoadBackupData", 0)};
        EXPECT_FALSE(store.Write(changes));
        EXPECT_TRUE(Log::Contains("cannot be written; it is read as it is"));
        EXPECT_GE(Log::Count("cannot be written; 2 change(s) refused"), 1);
    }
    EXPECT_EQ(Files(store_), before);
}

TEST_F(StoreFaultsTest, AReadOnlyFolderWithoutAStoreIsAnEmptyStoreThatRefusesWrites) {
    ReadOnlyFolder readOnly(store_);
    if (!readOnly.works())
        GTEST_SKIP() << "this file system cannot make a folder read-only for root";
    SqlitePreferenceStore store(File());
    EXPECT_FALSE(store.IsWritable());
    EXPECT_EQ(store.ReadString("GameSave1").status, PreferenceRead::Status::Missing);
    EXPECT_FALSE(store.SetInt("IsMuteBGM", 1));
    EXPECT_FALSE(fs::exists(File()));
}

// The file-size limit holds for root too: writes past it fail as on a full disk. The
// write is taken and the game reads it; the disk keeps the last one, the store says
// that its writes fail, and it writes the refused change once there is room again.
TEST_F(StoreFaultsTest, AFullDiskRefusesTheWriteKeepsTheLastOneAndTriesAgain) {
    SqlitePreferenceStore store(File());
    ASSERT_TRUE(store.SetString("GameSave1", "{\"kept\":1}"));
    ASSERT_TRUE(store.Flush());
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    full.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    const std::string big(1 << 20, 'x');
    const bool taken = store.SetString("GameSave1", big);
    const bool landed = store.Flush();
    const bool failing = store.WritesFailing();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_TRUE(taken);
    EXPECT_FALSE(landed);
    EXPECT_TRUE(failing);
    EXPECT_EQ(store.ReadString("GameSave1").text, big);
    EXPECT_EQ(SqlitePreferenceStore(File()).ReadString("GameSave1").text, "{\"kept\":1}");

    EXPECT_TRUE(store.SetString("GameSave2", "room again"));
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.WritesFailing());
    SqlitePreferenceStore reopened(File());
    EXPECT_EQ(reopened.ReadString("GameSave1").text, big);
    EXPECT_EQ(reopened.ReadString("GameSave2").text, "room again");
}

// As a kill leaves it, the log holds the last commit: a disk full at the next start
// cannot take the log's index, and the store is still read with that commit.
TEST_F(StoreFaultsTest, AFullDiskAtTheOpenStillReadsTheLatestCommitOfTheLog) {
    const fs::path killed = folder_ / "killed";
    fs::create_directories(killed);
    {
        SqlitePreferenceStore store(File());
        ASSERT_TRUE(store.SetString("GameSave1", "older"));
        ASSERT_TRUE(store.SetString("GameSave1", "newest"));
        ASSERT_TRUE(store.Flush());
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(File().string() + suffix,
                          killed / (std::string(SqlitePreferenceStore::FileName) + suffix));
    }
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = old;
    full.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    {
        SqlitePreferenceStore store(killed / SqlitePreferenceStore::FileName);
        EXPECT_TRUE(store.IsOpen());
        EXPECT_FALSE(store.IsWritable());
        EXPECT_EQ(store.ReadString("GameSave1").text, "newest");
        EXPECT_FALSE(store.SetString("GameSave1", "{}"));
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    SqlitePreferenceStore again(killed / SqlitePreferenceStore::FileName);
    EXPECT_EQ(again.ReadString("GameSave1").text, "newest");
}

class StoreBehindALink : public StoreFaultsTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(StoreBehindALink, IsRefusedAndNothingIsMadeWhereItPoints) {
    const fs::path elsewhere = folder_ / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path target = elsewhere / "planted.sqlite";
    fs::create_symlink(target, File().string() + GetParam());

    SqlitePreferenceStore store(File());

    EXPECT_FALSE(store.IsOpen());
    EXPECT_EQ(store.ReadString("GameSave1").status, PreferenceRead::Status::Failed);
    EXPECT_FALSE(store.SetString("GameSave1", "{}"));
    EXPECT_TRUE(fs::is_empty(elsewhere));
    EXPECT_TRUE(Log::Contains("is a symbolic link; the store does not follow it"));
}

INSTANTIATE_TEST_SUITE_P(StoreAndJournals, StoreBehindALink,
                         ::testing::Values("", "-wal", "-shm", "-journal"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string suffix = info.param;
                             return suffix.empty() ? std::string("Store") : suffix.substr(1);
                         });

}  // namespace
}  // namespace dino
