/*
 * Draws tiny pictures into a 20 by 20 software canvas and reads single pixels back to pin down
 * blending, tinting, scaling, turning and clipping. A picture goes in through Add, which gives the
 * id that Draw, Replace, Remove, Size and OpaqueArea take afterwards. The later tests leave the
 * fixture: one compares repeated draws, before and after packing, with a single draw on a fresh
 * canvas, and the last checks which part of a picture counts as opaque.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <vector>

#include "platform/SoftwareCanvas.h"

namespace dino::platform {
namespace {

// Packed as ARGB with alpha in the top byte, so Red is FF alpha, FF red and no green or blue.
constexpr uint32_t Red = 0xFFFF0000u, Blue = 0xFF0000FFu, Black = 0xFF000000u, White = 0xFFFFFFFFu;

// The list's length is not checked against w times h, and ok is set regardless, so a test can
// build a picture with too few pixels on purpose.
Pixels Picture(int w, int h, std::initializer_list<uint32_t> argb) {
    Pixels p;
    p.width = w;
    p.height = h;
    p.argb.assign(argb);
    p.ok = true;
    return p;
}

// Each test gets its own canvas, cleared to opaque black, so ids and pixels never carry over from
// one test to another.
class SoftwareCanvasTest : public ::testing::Test {
protected:
    SoftwareCanvas canvas{20, 20};
    void SetUp() override { canvas.Clear(Color::Bytes(0, 0, 0)); }
    void Draw(TextureId id, Rect src, Rect dst, float angle = 0, Vec2 pivot = {},
              Color tint = Color::White(), bool flip = false) {
        canvas.Draw(id, src, dst, angle, pivot, tint, flip);
    }
};

TEST_F(SoftwareCanvasTest, BlendsSourceOverWithItsAlpha) {
    struct Case {
        uint32_t pixel;
        uint32_t expected;
    };
    // Opaque replaces, transparent leaves the screen, half alpha mixes (on black).
    for (const Case c :
         {Case{Red, Red}, Case{0x00FF0000u, Black}, Case{0x80FFFFFFu, 0xFF808080u}}) {
        // Every case lands on the same pixel; without this clear the transparent case would find
        // the Red of the case before it instead of Black.
        canvas.Clear(Color::Bytes(0, 0, 0));
        const TextureId id = canvas.Add(Picture(1, 1, {c.pixel}));
        Draw(id, {0, 0, 1, 1}, {3, 4, 1, 1});
        // For 0x80FFFFFF over black each channel is 255 * 128 / 255 = 128, which is 0x80, and the
        // screen's own alpha stays FF.
        EXPECT_EQ(canvas.PixelAt(3, 4), c.expected) << std::hex << c.pixel;
        EXPECT_EQ(canvas.PixelAt(4, 4), Black);
    }
}

TEST_F(SoftwareCanvasTest, TintMultipliesColourAndAlpha) {
    const TextureId id = canvas.Add(Picture(1, 1, {White}));
    // The tint leaves only red of the white pixel and halves its alpha: 255 * 0.5 rounds to 128,
    // so red over black becomes 0x80.
    Draw(id, {0, 0, 1, 1}, {0, 0, 1, 1}, 0, {}, Color{1, 0, 0, 0.5f});
    EXPECT_EQ(canvas.PixelAt(0, 0), 0xFF800000u);
}

TEST_F(SoftwareCanvasTest, ScalesByNearestPixelMirrorsAndClipsAtTheEdges) {
    const TextureId id = canvas.Add(Picture(2, 1, {Red, Blue}));
    // Two pixels stretched over four: columns 0 and 1 take Red, 2 and 3 take Blue. The checks read
    // columns 1 and 2, on either side of the seam.
    Draw(id, {0, 0, 2, 1}, {0, 0, 4, 2});
    for (int y : {0, 1}) {
        EXPECT_EQ(canvas.PixelAt(1, y), Red);
        EXPECT_EQ(canvas.PixelAt(2, y), Blue);
    }
    EXPECT_EQ(canvas.PixelAt(4, 0), Black);

    Draw(id, {0, 0, 2, 1}, {0, 5, 4, 1}, 0, {}, Color::White(), true);
    EXPECT_EQ(canvas.PixelAt(0, 5), Blue);
    EXPECT_EQ(canvas.PixelAt(3, 5), Red);

    // Half off the right and bottom edges: the visible part is drawn, nothing else.
    Draw(id, {0, 0, 2, 1}, {18, 19, 4, 2});
    // Column 19 is the second of four destination columns, still in the Red half. Clipping must
    // not squeeze the picture into what is visible.
    EXPECT_EQ(canvas.PixelAt(19, 19), Red);
    // Starting at -2 hides the first two columns, so column 0 shows the third one, which is Blue.
    Draw(id, {0, 0, 2, 1}, {-2, 10, 4, 1});
    EXPECT_EQ(canvas.PixelAt(0, 10), Blue);
}

TEST_F(SoftwareCanvasTest, TurnsCounterClockwiseAboutThePivot) {
    // Red on the left, blue on the right, turned a quarter about its centre: blue on top.
    const TextureId id = canvas.Add(Picture(4, 2, {Red, Red, Blue, Blue, Red, Red, Blue, Blue}));
    // The pivot counts from the destination's corner: 8 + 2 and 9 + 1 put it at (10, 10). The
    // turned picture then covers x 9 to 11 and y 8 to 12.
    Draw(id, {0, 0, 4, 2}, {8, 9, 4, 2}, 90, {2, 1});
    EXPECT_EQ(canvas.PixelAt(10, 8), Blue);
    EXPECT_EQ(canvas.PixelAt(10, 11), Red);
    EXPECT_EQ(canvas.PixelAt(8, 10), Black);  // the unturned left end is empty now
}

TEST_F(SoftwareCanvasTest, BadPicturesAndSourceRectanglesDrawNothing) {
    EXPECT_EQ(canvas.Add(Pixels{}), NoTexture);
    EXPECT_EQ(canvas.Add(Picture(2, 2, {Red})), NoTexture);  // fewer pixels than its size
    const TextureId id = canvas.Add(Picture(1, 1, {Red}));
    Draw(id, {5, 5, 3, 3}, {0, 0, 4, 4});  // outside the picture
    Draw(id + 7, {0, 0, 1, 1}, {0, 0, 4, 4});
    Draw(id, {0, 0, 1, 1}, {0, 0, 0, 4});
    // All the draws above aim at a rectangle starting at (0, 0), so this one pixel would show a
    // draw that wrongly went through.
    EXPECT_EQ(canvas.PixelAt(0, 0), Black);
}

TEST_F(SoftwareCanvasTest, RemovedPicturesFreeTheirIdForTheNextOne) {
    // The pictures differ in width, so Size alone tells which one an id stands for.
    const TextureId a = canvas.Add(Picture(3, 1, {Red, Red, Red}));
    const TextureId b = canvas.Add(Picture(2, 1, {Blue, Blue}));
    canvas.Remove(a);
    EXPECT_EQ(canvas.Size(a), Vec2{});
    Draw(a, {0, 0, 1, 1}, {0, 0, 1, 1});
    EXPECT_EQ(canvas.PixelAt(0, 0), Black);
    // The id comes back with the new picture alone.
    EXPECT_EQ(canvas.Add(Picture(1, 1, {White})), a);
    EXPECT_EQ(canvas.Size(a), (Vec2{1, 1}));
    // Stretched over the three columns the removed picture was wide, so any Red left over from it
    // would show.
    Draw(a, {0, 0, 1, 1}, {0, 0, 3, 1});
    for (int x = 0; x < 3; ++x) EXPECT_EQ(canvas.PixelAt(x, 0), White) << x;
    EXPECT_EQ(canvas.Size(b), (Vec2{2, 1}));
}

TEST_F(SoftwareCanvasTest, AReplacedPictureShowsUnderItsIdWhateverItsSize) {
    const TextureId a = canvas.Add(Picture(2, 1, {Red, Red}));
    // Smaller, then larger than the room the id had.
    for (const Pixels& p : {Picture(1, 1, {Blue}), Picture(3, 1, {White, Blue, White})}) {
        ASSERT_TRUE(canvas.Replace(a, p));
        EXPECT_EQ(canvas.Size(a), (Vec2{static_cast<float>(p.width), 1}));
        Draw(a, {0, 0, static_cast<float>(p.width), 1}, {0, 0, static_cast<float>(p.width), 1});
        for (int x = 0; x < p.width; ++x) EXPECT_EQ(canvas.PixelAt(x, 0), p.argb[x]) << x;
    }
    canvas.Remove(a);
    EXPECT_FALSE(canvas.Replace(a, Picture(1, 1, {Red})));
    // Here the id is live and the picture is bad; above, the picture is good and the id is gone.
    // Either one is enough to refuse.
    EXPECT_FALSE(canvas.Replace(canvas.Add(Picture(1, 1, {Red})), Pixels{}));
}

// A picture of clear rows, clear ends, half-transparent and opaque pixels, with runs of
// equal pixels to pack.
Pixels Sprite(int w, int h) {
    Pixels p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h)), true};
    // The fixed seed makes two calls with the same size give equal pictures, which the comparison
    // of two canvases below depends on.
    std::mt19937 random(3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Clear are the top three rows, a left end whose width goes from 0 to 6 with the row,
            // and the last four columns.
            const bool clear = y < 3 || x < y % 7 || x > w - 5;
            // About one pixel in sixteen gets a random colour, which breaks up the long runs of
            // the common one.
            const uint32_t colour = random() % 16 == 0 ? random() & 0xFFFFFFu : 0x30A040u;
            const uint32_t alpha = x % 9 == 0 ? 0x80u : 0xFFu;
            p.argb[static_cast<size_t>(y * w + x)] = clear ? 0 : alpha << 24 | colour;
        }
    return p;
}

// However a picture is kept (its own pixels, its copy at the size it is drawn at, packed
// while unused), every way of drawing it gives the pixels of scaling it each time.
TEST(SoftwareCanvasKeeping, CopiesAtASizeAndPackedPicturesDrawTheSamePixels) {
    constexpr int W = 300, H = 260;
    struct Way {
        Rect src, dst;
        Color tint;
        bool flipX;
    };
    // Between them: fractional positions, a mirrored draw cut by the left edge, enlarging and
    // shrinking, a tinted part of the picture, and a draw at its own size.
    const Way ways[] = {
        {{0, 0, 160, 120}, {10.4f, 7.6f, 97, 131}, Color::White(), false},
        {{0, 0, 160, 120}, {-20, 100, 131, 57}, Color::White(), true},
        {{0, 0, 160, 120}, {-20, 100, 231, 77}, Color::White(), false},
        {{0, 10, 150, 110}, {150, 20.5f, 110, 70}, Color{1, 0.5f, 0.25f, 0.75f}, false},
        {{0, 0, 160, 120}, {40, 30, 160, 120}, Color::White(), false},
    };
    for (const Way& way : ways) {
        SoftwareCanvas fresh(W, H), kept(W, H);
        const TextureId a = fresh.Add(Sprite(160, 120)), b = kept.Add(Sprite(160, 120));
        fresh.Clear(Color::Bytes(10, 20, 30));
        fresh.Draw(a, way.src, way.dst, 0, {}, way.tint, way.flipX);
        const std::vector<uint32_t> expected(fresh.pixels(), fresh.pixels() + W * H);
        kept.PackUnused(0, 1000);
        // Draws 0 to 9 repeat one size; packing comes before draw 10, so the last two draws show
        // the picture coming back from its packed form.
        for (int i = 0; i < 12; ++i) {
            if (i == 10) {
                kept.PackUnused(5000, 1000);  // packed, its copy dropped
                EXPECT_LT(kept.PictureBytes(), 160u * 120u * 4u);
            }
            // The half-transparent pixels would otherwise blend with the previous draw and differ
            // from the single reference draw.
            kept.Clear(Color::Bytes(10, 20, 30));
            kept.Draw(b, way.src, way.dst, 0, {}, way.tint, way.flipX);
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), kept.pixels()))
                << "draw " << i << " to " << way.dst.x << "," << way.dst.y;
        }
    }
}

TEST(SoftwareCanvasKeeping, OnlyAPartWhoseEveryPixelIsOpaqueCountsAsOpaque) {
    SoftwareCanvas canvas(10, 10);
    const TextureId clearCorners =
        canvas.Add(Picture(3, 3, {0, Red, Red, Red, Red, Red, 0x80FF0000u, Red, Red}));
    // Columns 1 and 2 are opaque in all three rows, six pixels in all; the full middle row would
    // give only three.
    EXPECT_EQ(canvas.OpaqueArea(clearCorners), (Rect{1, 0, 2, 3}));
    const TextureId ring = canvas.Add(Picture(3, 3, {Red, Red, Red, Red, 0, Red, Red, Red, Red}));
    EXPECT_EQ(canvas.OpaqueArea(ring), (Rect{0, 0, 3, 1})) << "never over the hole";
    EXPECT_EQ(canvas.OpaqueArea(canvas.Add(Picture(1, 1, {0x10FFFFFFu}))), Rect{});
    EXPECT_EQ(canvas.OpaqueArea(canvas.Add(Picture(2, 1, {Red, Blue}))), (Rect{0, 0, 2, 1}));
}

}  // namespace
}  // namespace dino::platform
