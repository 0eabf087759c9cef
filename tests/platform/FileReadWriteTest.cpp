// The game's one way to read and write files: bounded reads of regular files only, and
// writes that never go through a link or into a file someone planted.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using platform::FileRead;
using platform::FileWrite;
using platform::Links;

// Gives each test its own temporary folder and a captured, quiet log in which refusals can be
// looked up.
class FileReadWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_save::MakeTempFolder("files");
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
    }
    void TearDown() override {
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    fs::path File(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the path is returned.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    static std::string Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // The empty braces are the end-of-stream iterator. A file that cannot be opened gives an
        // empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST_F(FileReadWriteTest, OnlyARegularFileWithinItsBoundIsRead) {
    const fs::path ten = File("ten", "0123456789");
    fs::create_symlink(ten, dir / "link");
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did so
    // here would hang the test.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    // This source has no end, so the bound alone would have to stop a read of it.
    fs::create_symlink("/dev/zero", dir / "device");
    fs::create_directory(dir / "folder");
    struct Case {
        const char* name;
        size_t bound;
        Links links;
        FileRead::Status status;
    };
    // The bound is inclusive: ten bytes pass with 10 and are refused with 9. The device is reached
    // with links followed, so its refusal comes from what it is, not from the link.
    for (const Case& c : {
             Case{"ten", 10, Links::Refuse, FileRead::Status::Read},
             Case{"ten", 9, Links::Refuse, FileRead::Status::Refused},
             Case{"missing", 10, Links::Refuse, FileRead::Status::Missing},
             Case{"link", 10, Links::Refuse, FileRead::Status::Refused},
             Case{"link", 10, Links::Follow, FileRead::Status::Read},
             Case{"fifo", 10, Links::Follow, FileRead::Status::Refused},
             Case{"device", 10, Links::Follow, FileRead::Status::Refused},
             Case{"folder", 10, Links::Follow, FileRead::Status::Refused},
         }) {
        const FileRead read = platform::ReadSmallFile(dir / c.name, c.bound, c.links);
        EXPECT_EQ(read.status, c.status) << c.name << " " << c.bound << ": " << read.problem;
        if (read.Ok()) {
            EXPECT_EQ(read.text, "0123456789");
        }
        if (c.status == FileRead::Status::Refused) {
            // The log runs through all rows, but each refused row has its own path, so no row can
            // pass on another's message.
            EXPECT_TRUE(platform::Log::Contains("Refused to read " + (dir / c.name).string()));
        }
    }
}

TEST_F(FileReadWriteTest, WritesReplaceWhatIsPlantedAndNeverFollowIt) {
    const fs::path outside = File("outside", "not the game's");
    fs::create_symlink(outside, dir / "replaced");
    // The link itself gives way to a regular file; its target is checked at the end of the test.
    EXPECT_TRUE(platform::ReplaceFile(dir / "replaced", "new").Ok());
    EXPECT_FALSE(fs::is_symlink(dir / "replaced"));
    EXPECT_EQ(Bytes(dir / "replaced"), "new");

    // A folder in the way: nothing written, no temporary file left.
    fs::create_directories(dir / "picture.png" / "kept");
    EXPECT_FALSE(platform::ReplaceFile(dir / "picture.png", "png").Ok());
    // The inner folder shows that the failed replacement cleared nothing out of the way.
    EXPECT_TRUE(fs::is_directory(dir / "picture.png" / "kept"));

    fs::create_symlink(outside, dir / "planted");
    EXPECT_EQ(platform::CreateNewFile(dir / "planted", "x").status, FileWrite::Status::NameTaken);
    EXPECT_FALSE(platform::AppendToFile(dir / "planted", "x").Ok());
    // The source is a regular file by now, so the refusal is due to the link at the destination.
    EXPECT_EQ(platform::CopyToNewFile(dir / "replaced", dir / "planted").status,
              FileWrite::Status::NameTaken);
    EXPECT_TRUE(platform::CopyToNewFile(dir / "replaced", dir / "copy").Ok());
    EXPECT_EQ(Bytes(dir / "copy"), "new");

    // Checked after all attempts, so it covers the replacement, the creation, the append and the
    // copy together.
    EXPECT_EQ(Bytes(outside), "not the game's");
    size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        EXPECT_NE(e.path().extension(), ".tmp") << "a temporary file was left";
        ++entries;
    }
    // Also catches leftovers whose extension is not .tmp.
    EXPECT_EQ(entries, 5u);  // outside, replaced, picture.png, planted, copy
}

}  // namespace
}  // namespace dino
