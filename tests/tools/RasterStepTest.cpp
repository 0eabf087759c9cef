// The pictures made ahead of time for the browser must be the ones the game asks for:
// the names and sizes the atlases and single sprites compute, with the pixels the
// desktop's rasteriser gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RasterStep.h"
#include "assets/AssetTestSupport.h"
#include "assets/SpriteAtlas.h"
#include "platform/NullRenderer.h"
#include "platform/RasterName.h"
#include "platform/sdl/SdlMedia.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

// Odd sizes, so that 1440 px rounds halves up (150 * 0.75 = 112.5).
constexpr const char* RunnerSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 150 90">)"
    R"(<rect x="10" y="10" width="130" height="70" rx="12" fill="#3a9"/>)"
    R"(<circle cx="110" cy="35" r="9" fill="#fff"/></svg>)";
// At 1440 this viewBox scales by 0.75 to 48 by 36, whole pixels both ways, so only the Runner
// picture depends on how halves are rounded.
constexpr const char* BadgeSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 48" data-pivot="32 24">)"
    R"(<path d="M4 24 L32 4 L60 24 L32 44 Z" fill="#e83" stroke="#731" stroke-width="3"/></svg>)";
// The tests read report.heights by position, index 0 for 960 and index 1 for 1440, so a change of
// order here breaks their expectations.
constexpr int Heights[] = {960, 1440};

// Holds a source tree with one picture inside an atlas folder and one loose sprite, because the
// game reaches the two by different routes. The output goes to a folder of its own, and both
// folders start afresh for each test.
class RasterStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::sdl::InitSdlMedia();
        assets.Write("atlases/DinosaurSpriteAtlas/Runner.svg", RunnerSvg);
        assets.Write("sprites/ui/Badge.svg", BadgeSvg);
    }
    // May be called again within a test: the output folder stays, so a later run meets the files
    // of the earlier one.
    rasters::RasterReport Run() const {
        return rasters::RasterizeAll(assets.root(), out(), Heights, 4);
    }
    fs::path out() const { return fs::path(output.root()); }

    test::TempCatalogue assets{false};
    test::TempCatalogue output{false};
};

TEST_F(RasterStepTest, WritesWhatTheGameAsksForAtEachHeight) {
    const auto report = Run();
    EXPECT_THAT(report.errors, ::testing::IsEmpty());
    // Must stop the test on failure, since heights[1] is read further down.
    ASSERT_EQ(report.heights.size(), 2u);
    for (const int height : Heights) {
        SCOPED_TRACE(height);
        // The game's own two ways to a sprite, on a screen of that height.
        platform::NullRenderer renderer({height * 9.0f / 16.0f, static_cast<float>(height)});
        const auto atlas = SpriteAtlas::LoadFolder(
            "DinosaurSpriteAtlas", assets.root() + "/atlases/DinosaurSpriteAtlas", renderer);
        ASSERT_TRUE(atlas && atlas->GetSprite("Runner"));
        const auto badge = SpriteAtlas::MakeSprite("Badge", BadgeSvg, renderer, {0.5f, 0.5f}, {});
        ASSERT_TRUE(badge);
        // Pairs each SVG text with the rectangle the game computed for it; text and size together
        // are what the file name is made from.
        const std::pair<const char*, platform::Rect> pictures[] = {
            {RunnerSvg, atlas->GetSprite("Runner")->source}, {BadgeSvg, badge->source}};
        for (const auto& [svg, source] : pictures) {
            const int w = static_cast<int>(source.w), h = static_cast<int>(source.h);
            const fs::path file =
                out() / std::to_string(height) / platform::RasterFileName(svg, w, h);
            // A size that differs from the game's by one pixel already fails here, because the
            // name looked up contains the game's own size.
            ASSERT_TRUE(fs::exists(file)) << file;
            const platform::Pixels written = platform::sdl::LoadImagePixels(file.string());
            const platform::Pixels wanted = platform::sdl::RasterizeSvg(svg, w, h);
            // Both flags are checked first, so that two failed loads cannot pass as equal pictures
            // below.
            ASSERT_TRUE(written.ok && wanted.ok);
            EXPECT_EQ(written.width, w);
            EXPECT_EQ(written.height, h);
            // A plain truth test keeps a failure from printing two whole pixel buffers.
            EXPECT_TRUE(written.argb == wanted.argb) << file;
        }
    }
    EXPECT_EQ(report.heights[1].files, 2u);
    // The output folder was empty, so the number written equals the number of files.
    EXPECT_EQ(report.heights[1].written, 2u);
    EXPECT_GT(report.heights[1].bytes, report.heights[0].bytes);
}

TEST_F(RasterStepTest, ARunKeepsWhatIsThereAndReplacesWhatChanged) {
    ASSERT_THAT(Run().errors, ::testing::IsEmpty());
    // A file the step did not make, placed among its output to see that the removal of old
    // pictures passes it by.
    const fs::path stranger = out() / "960" / "notes.txt";
    std::ofstream(stranger) << "not ours";

    const auto again = Run();
    EXPECT_EQ(again.heights[0].files, 2u);
    // Nothing changed since the first run: both pictures still count as files, but neither is
    // written again.
    EXPECT_EQ(again.heights[0].written, 0u);
    EXPECT_EQ(again.heights[0].removed, 0u);

    // Swaps the fill for another of the same length and leaves the viewBox alone. The pixel size
    // stays as it was, so only the changed text can lead to a new file name.
    const std::string edited =
        std::string(BadgeSvg).replace(std::string(BadgeSvg).find("#e83"), 4, "#38e");
    assets.Write("sprites/ui/Badge.svg", edited);
    const auto changed = Run();
    for (const auto& h : changed.heights) {
        // The edited badge is written under its new name and its old file goes, while the runner
        // is left as it is: one written and one removed at each height.
        EXPECT_EQ(h.written, 1u) << h.height;
        EXPECT_EQ(h.removed, 1u) << h.height;
    }
    size_t pngs = 0;
    for (const auto& entry : fs::directory_iterator(out() / "1440"))
        pngs += entry.path().extension() == ".png";
    // The runner and the edited badge; a third would mean the old badge was left behind.
    EXPECT_EQ(pngs, 2u);
    EXPECT_TRUE(fs::exists(out() / "1440" /
                           platform::RasterFileName(edited, SpriteAtlas::RasterSide(64, 1440),
                                                    SpriteAtlas::RasterSide(48, 1440))));
    EXPECT_TRUE(fs::exists(stranger));
}

TEST_F(RasterStepTest, AnSvgWithoutAViewBoxIsAnErrorNamingItTheRestIsWritten) {
    assets.Write("sprites/ui/Broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"></svg>)");
    const auto report = Run();
    // Must stop the test on failure, since errors[0] is read next.
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_THAT(report.errors[0], ::testing::HasSubstr("Broken.svg"));
    // The two good pictures still count, so one bad source does not end the run.
    EXPECT_EQ(report.heights[0].files, 2u);
}

}  // namespace
}  // namespace dino
