// A frame that would draw the picture already on the screen reaches no renderer.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

// Counts frames that reached it; its picture is lost when the test says so.
class ScreenRenderer : public NullRenderer {
public:
    // A frame the engine leaves out must not get as far as this call, so the counter rises by one
    // for each picture sent to the screen.
    void BeginFrame(Color) override { ++frames; }
    // Hands out the flag and clears it in one step, so a loss is reported a single time. If the
    // flag stayed set, the last check of the test below would count five redraws instead of one.
    bool TakePictureLost() override { return std::exchange(lost, false); }
    int frames = 0;
    bool lost = false;
};

// Puts an engine with a counting renderer in place of the base fixture's own, then builds a canvas
// with one image and one text, whose small changes the test can tell apart.
class DrawListTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto screen = std::make_unique<ScreenRenderer>();
        // The raw pointer is taken before the engine receives ownership; it stays valid as long as
        // that engine lives.
        renderer = screen.get();
        // The base fixture's engine goes first. Assigning the new one directly would construct it
        // while the old one was still alive.
        engine.reset();
        auto os = std::make_unique<ScriptedPlatform>();
        // The inherited pointer has to follow the new platform object, because the one it was set
        // up for need not outlive the old engine.
        input = os.get();
        engine = std::make_unique<Engine>(std::move(screen), std::move(os));
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        GameObject& box = GameObject::Create("box", &canvas.transform());
        box.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {400, 100});
        image = &box.AddComponent<Image>();
        GameObject& label = GameObject::Create("label", &canvas.transform());
        label.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 200}, {400, 100});
        text = &label.AddComponent<Text>();
        text->SetText("12.3K");
    }
    // Frames that reached the screen among n.
    int Drawn(int n) {
        // Counts the same frames in two ways, by the renderer's counter and by the engine's own
        // flag, and expects both to agree.
        const int before = renderer->frames;
        int flagged = 0;
        for (int i = 0; i < n; ++i) {
            Frames(1);
            // The flag is read after each single frame; running all n at once would show just its
            // last value.
            flagged += engine->drawn();
        }
        EXPECT_EQ(flagged, renderer->frames - before) << "the engine says what it drew";
        return renderer->frames - before;
    }

    ScreenRenderer* renderer = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
};

// The steps build on each other: each run of frames also lets the picture settle, so the next
// count holds one change alone.
TEST_F(DrawListTest, OnlyFramesThatChangeThePictureAreDrawn) {
    EXPECT_EQ(Drawn(10), 1) << "the first frame, then the same picture";
    text->SetText("12.4K");
    EXPECT_EQ(Drawn(10), 1) << "a text that changed, once";
    // Equal characters in another string object, so setting a text is not in itself a change.
    text->SetText(std::string("12.4K"));
    EXPECT_EQ(Drawn(5), 0) << "the same characters";
    image->SetColor({1, 0, 0, 1});
    EXPECT_EQ(Drawn(5), 1);
    // The image stood at 0, so a comparison rounded to whole pixels would miss this move.
    image->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0.25f, 0});
    EXPECT_EQ(Drawn(5), 1) << "a quarter pixel moved";
    image->gameObject().SetActive(false);
    EXPECT_EQ(Drawn(5), 1) << "something gone";
    renderer->lost = true;
    EXPECT_EQ(Drawn(5), 1) << "a window uncovered draws again though nothing changed";
}

}  // namespace
}  // namespace dino::platform

#include <random>

#include "platform/DrawList.h"
#include "support/GameFonts.h"

namespace dino::platform {
namespace {

// Drawing only the regions that changed gives the very pixels of drawing every frame
// whole: sprites moving, turning, fading, appearing and going (the rest of the list
// shifting); texts changing; clips; an opaque field under them all, scaled.
TEST(DrawListRegions, PartialFramesMatchWholeFramesPixelForPixel) {
    constexpr int W = 270, H = 480;
    // Two renderers of the same size get the same calls; one repaints just its changed regions,
    // the other everything.
    auto partial = test::RendererWithGameFonts(W, H);
    auto whole = test::RendererWithGameFonts(W, H);
    Pixels picture{12, 9, std::vector<uint32_t>(12 * 9), true};
    // Every fifth pixel is half transparent, so blending over stale pixels would show. For i = 0
    // the value is 0x80000000, for i = 1 it is 0xFF3779B1.
    for (size_t i = 0; i < picture.argb.size(); ++i)
        picture.argb[i] = (i % 5 == 0 ? 0x80000000u : 0xFF000000u) |
                          static_cast<uint32_t>(i * 2654435761u & 0xFFFFFFu);
    const TextureId a = partial->CreateTexture(picture), b = whole->CreateTexture(picture);
    // One id is used for both lists below, so textures must be created in the same order on both
    // renderers.
    ASSERT_EQ(a, b);
    Pixels grass{150, 200, std::vector<uint32_t>(150 * 200), true};
    // Alpha stays 0xFF, which keeps the field opaque, and the lowest byte varies with row and
    // column. For i = 300, row 2 and column 0, 0x20 + 6 joined with 0x10 gives 0xFF206036.
    for (size_t i = 0; i < grass.argb.size(); ++i)
        grass.argb[i] = 0xFF206010u | static_cast<uint32_t>(i / 150 % 3 * 0x10 + i % 7);
    const TextureId field = partial->CreateTexture(grass);
    ASSERT_EQ(field, whole->CreateTexture(grass));
    struct Piece {
        Rect dst;
        float angle;
        float alpha;
        bool shown;
    };
    // The fixed seed lets a failing frame number be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Piece> pieces(30);
    // Corners fall anywhere on the canvas and sides run from 8 to 48, so some pieces hang over the
    // right or bottom edge.
    for (Piece& p : pieces)
        p = {{unit(random) * W, unit(random) * H, 8 + unit(random) * 40, 8 + unit(random) * 40},
             0,
             1,
             true};
    DrawList partialList, wholeList;
    int partialFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // A few pieces change each frame.
        for (int k = 0; k < 3; ++k) {
            // The same piece can be drawn twice in one frame, and two toggles then cancel out.
            Piece& p = pieces[random() % pieces.size()];
            switch (random() % 4) {
                case 0:
                    p.dst.x += unit(random) * 6 - 3;
                    p.dst.y += unit(random) * 6 - 3;
                    break;
                case 1:
                    p.angle += 17.5f;
                    break;
                case 2:
                    p.alpha = unit(random);
                    break;
                default:
                    // A hidden piece makes no draw call, so all later entries move up one place in
                    // the list.
                    p.shown = !p.shown;
                    break;
            }
        }
        // Changes every seventh frame: "1000K" for frames 0 to 6, "1001K" from frame 7, "1017K" at
        // the end.
        const std::string money = std::to_string(1000 + frame / 7) + "K";
        for (auto [list, target] :
             {std::pair{&partialList, partial.get()}, std::pair{&wholeList, whole.get()}}) {
            list->Begin(*target);
            list->BeginFrame(Color::Bytes(40, 120, 60));
            // Reaches past every edge, from -6.5 to 276.5 across a width of 270, so no canvas
            // pixel is left without the field.
            list->DrawTexture(field, {0, 0, 150, 200}, {-6.5f, -3, W + 13.0f, H + 6.0f}, 0, {},
                              Color::White(), false);
            const Rect clip{20, 40, 200, 300};
            list->SetClip(&clip);
            for (const Piece& p : pieces)
                if (p.shown)
                    list->DrawTexture(a, {0, 0, 12, 9}, p.dst, p.angle, {p.dst.w / 2, p.dst.h / 2},
                                      {1, 1, 1, p.alpha}, false);
            // The clip starts at y = 40 and the bar ends at y = 30, so with the clip still set the
            // bar and its text would vanish.
            list->SetClip(nullptr);
            list->FillRect({0, 0, W, 30}, Color::Bytes(20, 20, 20, 200));
            list->DrawText({"VAG-Rundschrift-D_47301",
                            22,
                            money,
                            {10, 2, 250, 26},
                            TextAlign::Center,
                            Color::White(),
                            Color::Black()});
            // True for the whole list alone; this argument is the one difference between the two
            // sides.
            list->Draw(list == &wholeList);
        }
        // Counts every frame except those with a single region of full width. With no regions the
        // first test is already true, so the first element is not read.
        partialFrames += partialList.regions().size() != 1 || partialList.regions()[0].w < W;
        const uint32_t* p = partial->canvas().pixels();
        const uint32_t* q = whole->canvas().pixels();
        // Compares the entire canvas, not just the regions, so a change the partial list failed to
        // cover shows up as a stale pixel.
        ASSERT_TRUE(std::equal(p, p + W * H, q)) << "frame " << frame;
    }
    // Without this, a list that redrew everything each time would pass the pixel comparison.
    EXPECT_GT(partialFrames, 60) << "most frames redrew only what changed";
}

}  // namespace
}  // namespace dino::platform
