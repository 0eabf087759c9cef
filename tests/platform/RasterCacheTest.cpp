// Pictures rasterised at one start are read at the next; a file the cache did not write
// as it is now is rasterised over, never used, and a cache that cannot be written
// leaves the pictures rasterised at every start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/Log.h"
#include "platform/RasterCache.h"
#include "save/SaveTestSupport.h"
#include "support/GameHarness.h"

namespace dino {
namespace {

namespace fs = std::filesystem;
using platform::Pixels;
using platform::RasterCache;

constexpr std::string_view Svg = "<svg viewBox='0 0 4 3'/>";
constexpr int W = 4, H = 3;

// Pixels that tell the document and the size apart.
Pixels Fake(std::string_view svg, int width, int height) {
    Pixels pixels{width, height, {}, true};
    for (int i = 0; i < width * height; ++i)
        pixels.argb.push_back(0xff000000u + static_cast<uint32_t>(svg.size() * 1000 + i));
    return pixels;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testing_save::MakeTempFolder("rasters");
        platform::Log::StartCapture();
        platform::Log::SetQuiet(true);
        RasterCache::Use(dir, "writer 1");
    }
    void TearDown() override {
        RasterCache::Use({}, {});
        platform::Log::StopCapture();
        platform::Log::SetQuiet(false);
        fs::remove_all(dir);
    }
    // Whether the call rasterised (instead of reading the cache); its pixels must be right
    // either way.
    bool Rasterises() const {
        const unsigned before = RasterCache::Rasterised();
        const Pixels pixels = RasterCache::Rasterize(Svg, W, H, &Fake);
        EXPECT_TRUE(pixels.ok);
        EXPECT_EQ(pixels.argb, Fake(Svg, W, H).argb);
        return RasterCache::Rasterised() != before;
    }
    fs::path dir;
};

TEST_F(RasterCacheTest, APictureIsRasterisedOnceThenRead) {
    EXPECT_TRUE(Rasterises());
    EXPECT_TRUE(fs::is_regular_file(RasterCache::FileFor(Svg, W, H)));
    EXPECT_FALSE(Rasterises());
    EXPECT_FALSE(Rasterises());
    // Another size, another document: files of their own.
    EXPECT_NE(RasterCache::FileFor(Svg, W, H), RasterCache::FileFor(Svg, W, H + 1));
    EXPECT_NE(RasterCache::FileFor(Svg, W, H), RasterCache::FileFor("<svg/>", W, H));
}

TEST_F(RasterCacheTest, FilesNoStartReadForAMonthAreRemoved) {
    const auto monthsAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 40);
    ASSERT_TRUE(Rasterises());
    const fs::path used = RasterCache::FileFor(Svg, W, H);
    RasterCache::Rasterize(Svg, W, H + 1, &Fake);
    const fs::path unused = RasterCache::FileFor(Svg, W, H + 1);
    Overwrite(dir / "left.tmp", "a write cut by a crash");
    for (const fs::path& file : {used, unused, dir / "left.tmp"})
        fs::last_write_time(file, monthsAgo);
    EXPECT_FALSE(Rasterises());  // read: kept for another month
    RasterCache::Use(dir, "writer 1");
    EXPECT_TRUE(fs::exists(used));
    EXPECT_FALSE(fs::exists(unused));
    EXPECT_FALSE(fs::exists(dir / "left.tmp"));
    EXPECT_FALSE(Rasterises());
}

TEST_F(RasterCacheTest, AFileNotWrittenAsNowIsRasterisedOverAndNeverUsed) {
    const fs::path file = RasterCache::FileFor(Svg, W, H);
    ASSERT_TRUE(Rasterises());
    const std::string good = Bytes(file);
    const fs::path elsewhere = dir / "elsewhere";
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"another version's",
         [&] {
             RasterCache::Use(dir, "writer 0");
             fs::remove(file);
             RasterCache::Rasterize(Svg, W, H, &Fake);
             RasterCache::Use(dir, "writer 1");
         }},
        {"damaged",
         [&] {
             std::string bytes = good;
             bytes[bytes.size() - 5] ^= 0x10;
             Overwrite(file, bytes);
         }},
        {"cut short", [&] { Overwrite(file, good.substr(0, good.size() - 4)); }},
        {"cut in its header", [&] { Overwrite(file, good.substr(0, 12)); }},
        {"longer", [&] { Overwrite(file, good + "xxxx"); }},
        {"empty", [&] { Overwrite(file, ""); }},
        {"not a picture", [&] { Overwrite(file, "GIF89a" + good); }},
        {"of another size",
         [&] {
             RasterCache::Rasterize(Svg, H, W, &Fake);
             fs::copy_file(RasterCache::FileFor(Svg, H, W), file,
                           fs::copy_options::overwrite_existing);
         }},
        {"a link to a good file",
         [&] {
             fs::copy_file(file, elsewhere, fs::copy_options::overwrite_existing);
             fs::remove(file);
             fs::create_symlink(elsewhere, file);
         }},
        {"a folder",
         [&] {
             fs::remove(file);
             fs::create_directory(file);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil();
        EXPECT_TRUE(Rasterises());
        // Rasterised over: a regular file the next start reads.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        EXPECT_EQ(Bytes(file), good);
        EXPECT_FALSE(Rasterises());
    }
    // The link was replaced, not written through.
    EXPECT_EQ(Bytes(elsewhere), good);
}

TEST_F(RasterCacheTest, ALinkOrAFileInTheFoldersPlaceIsMadeAFolderAgain) {
    const fs::path elsewhere = dir / "elsewhere";
    fs::create_directory(elsewhere);
    fs::create_symlink(elsewhere, dir / "linked");
    Overwrite(dir / "file", "kept?");
    for (const char* name : {"linked", "file"}) {
        SCOPED_TRACE(name);
        RasterCache::Use(dir / name, "writer 1");
        EXPECT_TRUE(Rasterises());
        EXPECT_FALSE(Rasterises());
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / name)));
    }
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(RasterCacheTest, ACacheThatCannotBeWrittenRasterisesEveryTime) {
    // A file where the folder would be: nothing can be made or kept in it.
    Overwrite(dir / "blocked", "");
    RasterCache::Use(dir / "blocked" / "rasters", "writer 1");
    EXPECT_TRUE(Rasterises());
    EXPECT_TRUE(Rasterises());
    // A folder that refuses the files (a planted folder in each file's place that is not
    // empty): pictures keep coming, with one line in the log, not one a picture.
    RasterCache::Use(dir, "writer 1");
    for (const int height : {H, H + 1, H + 2}) {
        fs::create_directories(RasterCache::FileFor(Svg, W, height) / "kept");
        EXPECT_TRUE(RasterCache::Rasterize(Svg, W, height, &Fake).ok);
    }
    int warnings = 0;
    for (const auto& line : platform::Log::Captured())
        if (line.text.find("rasterised at every start") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 2);  // the folder that cannot be made, the files that cannot be
}

// The game started twice in the same cache: the second start rasterises nothing and
// shows the same picture.
TEST_F(RasterCacheTest, TheSecondStartOfTheGameReadsEveryPictureFromTheCache) {
    const auto start = [&](const std::string& shot) {
        test::HarnessOptions options;
        options.software = true;
        options.screen = {540, 960};
        test::GameHarness game(options);
        const unsigned before = RasterCache::Rasterised();
        EXPECT_TRUE(game.BootToGame());
        game.Frames(30);
        EXPECT_TRUE(game.Screenshot((dir / shot).string()));
        return RasterCache::Rasterised() - before;
    };
    EXPECT_GT(start("first.png"), 100u);
    EXPECT_EQ(start("second.png"), 0u);
    EXPECT_EQ(Bytes(dir / "first.png"), Bytes(dir / "second.png"));
}

}  // namespace
}  // namespace dino
