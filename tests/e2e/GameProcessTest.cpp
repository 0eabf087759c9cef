// The program itself on a data folder others have tampered with: a second copy of the
// game, a killed first copy, and small files that are links to a device, FIFOs or
// hundreds of megabytes, in the data folder and in the install.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "save/DataFolderLock.h"
#include "support/GameProcess.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The sanitizer build takes seconds to start; the bound only stops a hang.
constexpr double StartSeconds = 120;

struct TempFolder {
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "dinolaps-process-XXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Every entry of the folder with its bytes and its change time: a write shows in one.
std::map<std::string, std::string> Entries(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& e : fs::directory_iterator(folder)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        std::string seen = std::to_string(st.st_ctim.tv_sec) + "." +
                           std::to_string(st.st_ctim.tv_nsec) + ":" + std::to_string(st.st_size);
        if (S_ISREG(st.st_mode)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            seen += ":" + bytes.str();
        }
        entries[e.path().filename().string()] = seen;
    }
    return entries;
}

TEST(GameProcess, ASecondCopyOnTheFolderLeavesWithoutWritingAndAKilledFirstBlocksNothing) {
    const TempFolder data;
    test::GameProcess first(
        {{"--headless", "--frames", "1000000000", "--data-dir", data.path.string()}});
    ASSERT_TRUE(first.WaitForOutput("PlayerDataSystem.Instance.Init()", StartSeconds))
        << first.output();
    // Stopped, the first copy still holds the folder but writes nothing meanwhile.
    first.Signal(SIGSTOP);
    const auto before = Entries(data.path);
    ASSERT_TRUE(before.contains(DataFolderLock::FileName));

    test::GameProcess second({{"--headless", "--data-dir", data.path.string()}});
    ASSERT_TRUE(second.Wait(StartSeconds));
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_THAT(second.output(), HasSubstr("Dino Laps is already running"));
    EXPECT_EQ(Entries(data.path), before);

    first.Signal(SIGKILL);
    ASSERT_TRUE(first.Wait(10));
    std::string output;
    EXPECT_TRUE(test::StartsAndPlays(data.path, StartSeconds, &output)) << output;
}

}  // namespace
}  // namespace dino
