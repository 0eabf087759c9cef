// The program itself on a data folder others have tampered with: a second copy of the
// game, a killed first copy, and small files that are links to a device, FIFOs or
// hundreds of megabytes, in the data folder and in the install.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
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

// An install of links to the project's assets, with real folders where a test
// changes a file: a changed file replaces its link, the assets stay as they are.
class LinkedInstall {
public:
    LinkedInstall() {
        for (const auto& e : fs::directory_iterator(DINO_SOURCE_ASSETS))
            fs::create_directory_symlink(e.path(), folder_.path / e.path().filename());
    }
    const fs::path& root() const { return folder_.path; }
    // Makes the folders above relative real, each entry a link, and frees its name.
    fs::path Free(const fs::path& relative) const {
        fs::path at = folder_.path;
        for (const fs::path& part : relative.parent_path()) {
            at /= part;
            const fs::path source = fs::read_symlink(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const auto& e : fs::directory_iterator(source))
                fs::create_symlink(e.path(), at / e.path().filename());
        }
        const fs::path file = folder_.path / relative;
        std::error_code ec;
        fs::remove(file, ec);
        return file;
    }

private:
    TempFolder folder_;
};

enum class Bad { DeviceLink, Fifo, Huge };

void Plant(const fs::path& file, Bad bad) {
    switch (bad) {
        case Bad::DeviceLink:
            fs::create_symlink("/dev/zero", file);
            break;
        case Bad::Fifo:
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
            break;
        case Bad::Huge:
            std::ofstream(file).close();
            fs::resize_file(file, 200u * 1024 * 1024);
            break;
    }
}

struct SmallFile {
    const char* name;
    bool install;   // in the install, else in the data folder
    bool playable;  // the game plays without it; else it stops at the broken-files screen
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<SmallFile, Bad>>& info) {
    std::string name = std::get<0>(info.param).name;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    constexpr std::array<const char*, 3> Ways = {"DeviceLink", "Fifo", "Huge"};
    return name + Ways[static_cast<size_t>(std::get<1>(info.param))];
}

class BadSmallFile : public ::testing::TestWithParam<std::tuple<SmallFile, Bad>> {};

// Each small file the game reads as a device, a FIFO or 200 MB: refused with a log line
// at once, never read whole or waited on, and the game starts as without it (or, for a
// table it cannot do without, shows the broken-files screen).
TEST_P(BadSmallFile, IsRefusedAndTheGameStarts) {
    const auto [file, bad] = GetParam();
    const TempFolder data;
    const LinkedInstall install;
    const fs::path planted = file.install ? install.Free(file.name) : data.path / file.name;
    Plant(planted, bad);
    std::vector<std::string> args = {
        "--frames",         "600",      "--exit-when-interactive", "--data-dir",
        data.path.string(), "--assets", install.root().string()};
    // Only a window (on SDL's dummy display) reads window.json; a window idles at a few
    // frames a second, so the others run headless.
    if (std::string(file.name) != "window.json") args.insert(args.begin(), "--headless");
    test::GameProcess game({args});
    ASSERT_TRUE(game.Wait(StartSeconds)) << "the start hung\n" << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    if (file.playable) {
        EXPECT_THAT(game.output(), HasSubstr("Refused to read " + planted.string()));
        EXPECT_THAT(game.output(), HasSubstr("interactive after"));
    } else {
        // A table that is no regular file is not even listed: the screen names it missing.
        EXPECT_THAT(game.output(), HasSubstr(fs::path(file.name).filename().string()));
        EXPECT_THAT(game.output(),
                    HasSubstr("A game file cannot be read; showing the error screen"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachFileEachWay, BadSmallFile,
    ::testing::Combine(::testing::Values(SmallFile{"window.json", false, true},
                                         SmallFile{"Notifications.json", false, true},
                                         SmallFile{"VERSION", true, true},
                                         SmallFile{"MANIFEST", true, true},
                                         SmallFile{"tables/ShopTable.json", true, false}),
                       ::testing::Values(Bad::DeviceLink, Bad::Fifo, Bad::Huge)),
    CaseName);

// Links planted where the game writes its files, at the temporary names it used to
// take and at those it takes now (its process id and a count): each write goes into a
// file of its own, and every link's target stays as it was.
TEST(GameProcess, PlantedLinksInPlaceOfTheTemporaryFilesLeaveTheirTargetsAlone) {
    const TempFolder data, outside;
    const std::vector<std::string> written = {"window.json", "Notifications.json", "GameSave1.dat",
                                              "GameSave2.dat"};
    int planted = 0;
    const auto plant = [&](const std::string& name) {
        const fs::path target = outside.path / std::to_string(++planted);
        std::ofstream(target) << "not the game's";
        fs::create_symlink(target, data.path / name);
    };
    for (const std::string& name : written)
        for (const char* old : {".new", ".tmp"}) plant(name + old);
    test::GameProcess game({.args = {"--frames", "600", "--exit-when-interactive", "--file-saves",
                                     "--data-dir", data.path.string()},
                            .beforeStart = [&](pid_t child) {
                                for (const std::string& name : written)
                                    for (int n = 0; n < 4; ++n)
                                        plant(name + "." + std::to_string(child) + "-" +
                                              std::to_string(n) + ".tmp");
                            }});
    ASSERT_TRUE(game.Wait(StartSeconds)) << game.output();
    EXPECT_EQ(game.exitCode(), 0) << game.output();

    for (const auto& e : fs::directory_iterator(outside.path)) {
        std::ifstream in(e.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the game's")
            << e.path();
    }
    for (const std::string& name : written)
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data.path / name))) << name;
}

}  // namespace
}  // namespace dino
