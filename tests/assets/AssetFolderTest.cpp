// Where the game finds its data: the chosen folder, next to the binary, the installed
// folder, the source tree; folders of another version are refused, links and
// read-only folders are fine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/AssetFolder.h"
#include "save/SaveTestSupport.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override { dir = testing_save::MakeTempFolder("assetfolder"); }
    void TearDown() override {
        // The error_code overloads report a failure instead of throwing, so a clean-up that fails
        // does not fail the test.
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // A data folder, stamped with a version unless it is empty.
    fs::path Data(const std::string& name, const std::string& version = "") {
        const fs::path folder = dir / name;
        // The tables folder is what marks a place as holding data.
        fs::create_directories(folder / "tables");
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // anything reads it.
        if (!version.empty()) std::ofstream(folder / "VERSION") << version << "\n";
        return folder;
    }
    fs::path dir;
};

TEST_F(AssetFolderTest, LooksNextToTheBinaryThenInItsPrefixThenTheInstalledAndSourceFolders) {
    const auto candidates = AssetFolder::Candidates("/opt/dl/bin/dinolaps");
    // An assertion, because the next lines index the first two entries.
    ASSERT_GE(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], fs::path("/opt/dl/bin/assets"));
    EXPECT_EQ(candidates[1], fs::path("/opt/dl/share/dinolaps"));
    for (size_t i = 0; i < candidates.size(); ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_NE(candidates[i], candidates[j]) << "looked twice";
}

TEST_F(AssetFolderTest, TheFirstFolderHoldingTablesWins) {
    fs::create_directories(dir / "empty");
    const fs::path good = Data("installed", "1.2.0");
    // The source folder holds tables as well, so good wins by coming first and not by being the
    // only choice.
    const AssetFolder found =
        AssetFolder::Choose({dir / "missing", dir / "empty", good, Data("source")}, "1.2.0");
    EXPECT_EQ(found.root, good);
    EXPECT_TRUE(found.problem.empty());
}

TEST_F(AssetFolderTest, NoDataNamesEveryPlaceLooked) {
    const AssetFolder found = AssetFolder::Choose({dir / "a", dir / "b"}, "1.2.0");
    EXPECT_TRUE(found.root.empty());
    EXPECT_NE(found.problem.find((dir / "a").string()), std::string::npos) << found.problem;
    EXPECT_NE(found.problem.find((dir / "b").string()), std::string::npos) << found.problem;
}

TEST_F(AssetFolderTest, AFolderOfAnotherVersionIsRefusedNotSkipped) {
    const fs::path old = Data("old", "1.1.0\r\n");
    // A matching folder stands second, so a search that merely skipped the old one would find it
    // and fail here.
    const AssetFolder found = AssetFolder::Choose({old, Data("new", "1.2.0")}, "1.2.0");
    EXPECT_TRUE(found.root.empty());
    EXPECT_NE(found.problem.find(old.string()), std::string::npos);
    // The semicolon directly after the number shows that the line end read from VERSION was
    // stripped before it went into the message.
    EXPECT_NE(found.problem.find("1.1.0;"), std::string::npos) << found.problem;
}

TEST_F(AssetFolderTest, AnInstalledFolderThatLostAListedFileIsRefused) {
    const fs::path folder = Data("installed", "1.2.0");
    fs::create_directories(folder / "sprites" / "board");
    std::ofstream(folder / "tables" / "ExpTable.json") << "{}";
    // The list holds one path per line, relative to the folder. Place.svg is listed but not yet
    // written; its directory exists, so the file itself is what is missed.
    std::ofstream(folder / "MANIFEST") << "tables/ExpTable.json\nsprites/board/Place.svg\n";
    const AssetFolder broken = AssetFolder::Choose({folder}, "1.2.0");
    EXPECT_TRUE(broken.root.empty());
    EXPECT_NE(broken.problem.find("sprites/board/Place.svg"), std::string::npos) << broken.problem;

    // Adding the file is enough to make the same folder good: nothing of the earlier refusal may
    // be kept.
    std::ofstream(folder / "sprites" / "board" / "Place.svg") << "<svg/>";
    EXPECT_EQ(AssetFolder::Choose({folder}, "1.2.0").root, folder);
}

// Files saved by editors of other systems: a byte-order mark before the version,
// CRLF line ends in the list of files. A good install stays good.
TEST_F(AssetFolderTest, AByteOrderMarkAndCrlfLineEndsAreAccepted) {
    const fs::path folder = Data("installed");
    // The literal is split because a hex escape takes in every hex digit that follows: in one
    // piece, BF and the 1 of the version would run together.
    std::ofstream(folder / "VERSION") << "\xEF\xBB\xBF"
                                      << "1.2.0\r\n";
    std::ofstream(folder / "tables" / "ExpTable.json") << "{}";
    // A carriage return left on a line would turn the entry into a name that is not on disk, and a
    // good folder would be refused.
    std::ofstream(folder / "MANIFEST") << "\xEF\xBB\xBFtables/ExpTable.json\r\nVERSION\r\n";
    const AssetFolder found = AssetFolder::Choose({folder}, "1.2.0");
    EXPECT_EQ(found.root, folder) << found.problem;
}

TEST_F(AssetFolderTest, TheChosenFolderIsUsedThroughALinkAndWhenReadOnly) {
    const fs::path real = Data("real", "1.2.0");
    fs::create_directory_symlink(real, dir / "link");
    // Write permission goes from the folder itself, not from what lies in it; choosing it must
    // need no writing there.
    fs::permissions(real, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const AssetFolder found = AssetFolder::Find(dir / "link", "/nowhere/bin/dinolaps", "1.2.0");
    // The root keeps the link's path and is not resolved to the real folder.
    EXPECT_EQ(found.root, dir / "link");
    EXPECT_TRUE(found.problem.empty());
}

TEST_F(AssetFolderTest, TheChosenFolderWithoutDataIsAProblemEvenWhenOthersHaveData) {
    fs::create_directories(dir / "nothing");
    // Choosing a folder is final: the places around the binary are not used instead, and the
    // message names the folder that was asked for.
    const AssetFolder found = AssetFolder::Find(dir / "nothing", "/usr/bin/dinolaps", "1.2.0");
    EXPECT_TRUE(found.root.empty());
    EXPECT_NE(found.problem.find((dir / "nothing").string()), std::string::npos);
}

}  // namespace
}  // namespace dino
