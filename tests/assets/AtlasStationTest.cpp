/*
 * Follows a sprite from SVG text to texture: the header parser takes size and pivot from the root
 * element, the raster rule turns a side into pixels for the screen height, and the station hands
 * out sprites built from both. Header and raster cases need no engine. Station cases run on a null
 * renderer over the test catalogue or a changed copy, and they choose screen and root before
 * asking for the first sprite. The last test parses the header of every SVG in the source assets.
 */
#include <filesystem>

#include "AssetTestSupport.h"
#include "assets/AtlasStation.h"
#include "assets/ReadFile.h"
#include "assets/SvgHeader.h"

namespace dino::test {
namespace {

using platform::Log;
using platform::Vec2;

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores. The size is compared only for valid cases.
struct SvgCase {
    const char* name;
    const char* svg;
    bool valid;
    Vec2 size;
};

class SvgHeaderTest : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgHeaderTest, ReadsTheRootViewBoxOrRefusesIt) {
    std::string error;
    auto header = SvgHeader::Parse(GetParam().svg, error);
    ASSERT_EQ(header.has_value(), GetParam().valid) << error;
    if (header) {
        EXPECT_EQ(header->viewBoxSize, GetParam().size);
    } else {
        // A refusal must come with a reason, since callers put that text into their log lines.
        EXPECT_FALSE(error.empty());
    }
}

// Size is the third and fourth number: "-10,-10, 64.5,32" gives 64.5 by 32 whatever the offset. A
// viewBox inside a comment or a nested element does not count. A missing closing svg tag is
// accepted, but a start tag that never ends is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgHeaderTest,
    ::testing::Values(
        SvgCase{"Plain",
                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 240 180"></svg>)",
                true,
                {240, 180}},
        SvgCase{"CommasAndOffset", "<svg viewBox='-10,-10, 64.5,32'/>", true, {64.5f, 32}},
        SvgCase{"AfterPrologAndComment",
                "<?xml version=\"1.0\"?>\n<!-- <svg viewBox=\"0 0 1 1\"> -->\n<svg\nviewBox=\"0 0 "
                "80 120\">",
                true,
                {80, 120}},
        SvgCase{"NestedViewBoxIsNotTheRoot",
                R"(<svg width="10"><symbol viewBox="0 0 5 5"/></svg>)",
                false,
                {}},
        SvgCase{"Missing", R"(<svg width="240" height="240"></svg>)", false, {}},
        SvgCase{"ThreeNumbers", R"(<svg viewBox="0 0 240"></svg>)", false, {}},
        SvgCase{"Garbled", R"(<svg viewBox="0 0 2x0 240"></svg>)", false, {}},
        SvgCase{"ZeroWidth", R"(<svg viewBox="0 0 0 240"></svg>)", false, {}},
        SvgCase{"NotSvg", R"(<html><body>svg</body></html>)", false, {}},
        SvgCase{"Unterminated", R"(<svg viewBox="0 0 240 240)", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SvgHeaderPivot, DataPivotIsReadFromTheTopLeftAndTurnedIntoAFraction) {
    std::string error;
    auto header = SvgHeader::Parse(R"(<svg viewBox="0 0 80 120" data-pivot="22 112">)", error);
    ASSERT_TRUE(header && header->pivot);
    // The pivot fraction counts y from the bottom: 22 of 80 gives 0.275, and 112 down from the top
    // of 120 leaves 8 of 120, about 0.067.
    EXPECT_NEAR(header->pivot->x, 22.0f / 80, 1e-5);
    EXPECT_NEAR(header->pivot->y, 8.0f / 120, 1e-5);
    // A pivot with one number refuses the whole header, not just the pivot.
    EXPECT_FALSE(SvgHeader::Parse(R"(<svg viewBox="0 0 80 120" data-pivot="22">)", error));
}

TEST(SpriteAtlasRaster, TextureSideFollowsTheScreenHeightWithinLimits) {
    EXPECT_EQ(SpriteAtlas::RasterSide(240, 1920), 240);
    EXPECT_EQ(SpriteAtlas::RasterSide(240, 960), 120);
    EXPECT_EQ(SpriteAtlas::RasterSide(240, 2340), 293);
    EXPECT_EQ(SpriteAtlas::RasterSide(0.2f, 960), 1);
    EXPECT_EQ(SpriteAtlas::RasterSide(100000, 1920), SpriteAtlas::MaxTextureSide);
}

class AtlasStationTest : public AssetFixture {};

TEST_F(AtlasStationTest, SpritesAreRasterisedForTheScreenWithSizeAndPivot) {
    Start({540, 960});  // half the reference height

    const auto* dino = AtlasStation::Instance().GetSprite(Bundle::DinosaurSpriteAtlas, "Dino01");
    const auto* coin = AtlasStation::Instance().GetSprite(Bundle::PropsAtlas, "Coin");
    const auto* logo = AtlasStation::Instance().GetSceneSprite("ui/Logo");

    ASSERT_NE(dino, nullptr);
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(renderer->TextureSize(dino->texture), (Vec2{120, 120}));
    // Size is in world units, 100 SVG units to one, so 240 gives 2.4 on any screen; only the
    // texture shrinks with the screen, here to 120 pixels.
    EXPECT_EQ(dino->size, (Vec2{2.4f, 2.4f}));
    EXPECT_EQ(dino->pivot, (Vec2{0.5f, 0.0f}));  // on its feet
    EXPECT_EQ(coin->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(renderer->TextureSize(logo->texture), (Vec2{200, 100}));
    EXPECT_EQ(logo->size, (Vec2{4, 2}));
    EXPECT_EQ(logo->pivot, (Vec2{0.25f, 0.0f}));  // its data-pivot
}

TEST_F(AtlasStationTest, MissingSpritesAndBadNamesGiveNoneWithALogLine) {
    EXPECT_EQ(AtlasStation::Instance().GetSprite(Bundle::PropsAtlas, "Nope"), nullptr);
    EXPECT_TRUE(Log::Contains("Atlas PropsAtlas has no sprite Nope"));
    // A bundle that holds no sprites gives null like an unknown name. The scene names below fail
    // for a step out of the folder, a missing group, an unknown group and an unknown sprite.
    EXPECT_EQ(AtlasStation::Instance().GetSprite(Bundle::Sound, "AddMoney"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSceneSprite("../ui/Logo"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSceneSprite("Logo"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSceneSprite("nogroup/Logo"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSceneSprite("ui/Nope"), nullptr);
}

TEST_F(AtlasStationTest, AnUnreadableSpriteIsLeftOutAndTheRestOfTheAtlasLoads) {
    TempCatalogue catalogue;
    // Width and height do not stand in for a viewBox. Both files are written before the first
    // lookup, so the atlas finds them when it loads.
    catalogue.Write("atlases/PropsAtlas/Broken.svg", R"(<svg width="64" height="64"></svg>)");
    catalogue.Write("atlases/PropsAtlas/Garbled.svg", R"(<svg viewBox="0 0 big 64"></svg>)");
    UseRoot(catalogue.root());

    EXPECT_NE(AtlasStation::Instance().GetSprite(Bundle::PropsAtlas, "Coin"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSprite(Bundle::PropsAtlas, "Broken"), nullptr);
    EXPECT_TRUE(Log::Contains("sprite Broken.svg skipped: the <svg> root element has no viewBox"));
    EXPECT_TRUE(Log::Contains("sprite Garbled.svg skipped: viewBox \"0 0 big 64\""));
}

// The shipped art: every SVG must rasterise, so each needs a usable viewBox.
TEST(RealAssets, EverySvgHasAUsableViewBox) {
    int count = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(DINO_SOURCE_ASSETS)) {
        if (e.path().extension() != ".svg") continue;
        std::string text, error;
        ASSERT_TRUE(ReadFile(e.path(), text));
        // An expectation rather than an assertion, so one run lists every bad file.
        EXPECT_TRUE(SvgHeader::Parse(text, error)) << e.path() << ": " << error;
        ++count;
    }
    // Without this, a folder holding no SVG at all would pass.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace dino::test
