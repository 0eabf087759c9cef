// The engine's UI widgets under a bare engine: rich text runs, buttons, sliders and
// scroll lists driven by the scripted pointer.
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

// One text and the runs expected from it, written as short strings. "Hi\n<sprite=0>5" becomes
// "Hi", "/#0", "5": the sprite opens the second line and gets the slash, while the 5 follows on
// that same line and gets none.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<std::string> runs;  // "#N" for sprite N, "/" before a run on a new line
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsTextAndSprites) {
    std::vector<RichText::Run> runs;
    RichText::Parse(GetParam().text, runs);
    std::vector<std::string> got;
    int line = 0;
    for (const auto& r : runs) {
        // line still holds the previous run's line here, so only the first run after a line change
        // is marked. It starts at 0, which leaves the first line unmarked.
        std::string s = r.line != line ? "/" : "";
        line = r.line;
        s += r.isSprite ? "#" + std::to_string(r.sprite) : std::string(r.text);
        got.push_back(s);
    }
    EXPECT_EQ(got, GetParam().runs);
}

// The unclosed tag, the letter and the negative number are not sprites; such tags stay in the text
// as written, in a single run with whatever follows them.
INSTANTIATE_TEST_SUITE_P(Texts, RichTextParse,
                         ::testing::Values(ParseCase{"Plain", "12.5K", {"12.5K"}},
                                           ParseCase{"CoinFirst", "<sprite=0>1.2M", {"#0", "1.2M"}},
                                           ParseCase{"Between", "a<sprite=3>b", {"a", "#3", "b"}},
                                           ParseCase{"OnlySprite", "<sprite=0>", {"#0"}},
                                           ParseCase{"Unclosed", "<sprite=0 x", {"<sprite=0 x"}},
                                           ParseCase{"NotANumber", "<sprite=a>1", {"<sprite=a>1"}},
                                           ParseCase{"Negative", "<sprite=-1>", {"<sprite=-1>"}},
                                           ParseCase{
                                               "TwoLines", "Hi\n<sprite=0>5", {"Hi", "/#0", "5"}}),
                         [](const auto& info) { return std::string(info.param.name); });

class Widgets : public test::EngineFixture {
protected:
    // Builds the canvas that the elements hang under. A derived fixture has to run this before it
    // creates elements, because canvas is null until then.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& c = GameObject::Create("Canvas");
        c.AddComponent<RectTransform>();
        c.AddComponent<Canvas>();
        c.AddComponent<CanvasScaler>();
        canvas = &c.transform();
    }
    // Adds a child anchored at its parent's middle, so pos is an offset from there and {0, 0}
    // centres it.
    GameObject& Element(const char* name, Transform& parent, Vec2 pos, Vec2 size) {
        GameObject& o = GameObject::Create(name, &parent);
        o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, pos, size);
        return o;
    }
    // Builds the layout again before reading the rect, so the answer takes in objects created or
    // moved since the last frame.
    Vec2 CenterOf(GameObject& o) {
        engine->ui().Build(engine->renderer().OutputSize());
        return engine->ui().ScreenRect(o).Center();
    }
    // Queues the event and runs one frame to handle it. Press, Move and Release therefore fall in
    // separate frames, which gives a drag its speed over time.
    void Press(Vec2 at) {
        input->Push({InputEvent::Type::PointerDown, at});
        Frames(1);
    }
    void Move(Vec2 at) {
        input->Push({InputEvent::Type::PointerMove, at});
        Frames(1);
    }
    void Release(Vec2 at) {
        input->Push({InputEvent::Type::PointerUp, at});
        Frames(1);
    }
    void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    Transform* canvas = nullptr;
};

TEST_F(Widgets, RichTextPutsTheSpriteBeforeTheNumberAndReusesItsRuns) {
    GameObject& o = Element("Money", *canvas, {0, 0}, {600, 100});
    auto& text = o.AddComponent<RichText>();
    Sprite coin{"Coin", 1, {0, 0, 64, 64}};
    text.SetSprites({&coin});
    text.SetFontSize(50);
    text.SetText("<sprite=0>1.5K");
    // One child for the sprite and one for the text after it.
    ASSERT_EQ(o.transform().childCount(), 2);
    auto sprite = o.transform().Find("RichTextSprite");
    auto run = o.transform().Find("RichTextRun");
    ASSERT_TRUE(sprite && run);
    EXPECT_EQ(sprite->gameObject().GetComponent<Image>()->sprite(), &coin);
    EXPECT_EQ(run->gameObject().GetComponent<Text>()->text(), "1.5K");
    engine->ui().Build(engine->renderer().OutputSize());
    EXPECT_LT(engine->ui().ScreenRect(sprite->gameObject()).x,
              engine->ui().ScreenRect(run->gameObject()).x);

    // The same number of runs: no new objects; fewer: the rest are hidden.
    text.SetText("<sprite=0>2.75M");
    EXPECT_EQ(o.transform().childCount(), 2);
    text.SetText("9");
    EXPECT_EQ(o.transform().childCount(), 2);
    // "9" is a lone text run: the sprite's object is hidden but kept, and the text object is used
    // again for the new number.
    EXPECT_FALSE(sprite->gameObject().activeSelf());
    EXPECT_EQ(run->gameObject().GetComponent<Text>()->text(), "9");
}

TEST_F(Widgets, AButtonClicksOnlyWhenInteractableAndTintsItsImage) {
    GameObject& o = Element("Button", *canvas, {0, 0}, {300, 120});
    auto& image = o.AddComponent<Image>();
    auto& button = o.AddComponent<Button>();
    int clicks = 0;
    button.AddListener([&] { ++clicks; });
    const Vec2 at = CenterOf(o);
    Press(at);
    // The red channel stands in for the whole tint here and in the checks below.
    EXPECT_EQ(image.color().r, button.pressedColor.r);
    Release(at);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image.color().r, button.normalColor.r);

    button.SetInteractable(false);
    // The disabled tint shows at once, with no frame run in between.
    EXPECT_EQ(image.color().r, button.disabledColor.r);
    Tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ASliderKeepsItsValueUntilTheMaximumArrives) {
    GameObject& o = Element("Bar", *canvas, {0, 0}, {400, 40});
    auto& fill = Element("Fill", o.transform(), {0, 0}, {400, 40}).AddComponent<Image>();
    auto& slider = o.AddComponent<Slider>();
    slider.fillImage = &fill;
    slider.SetValue(30);  // the maximum is still 1
    EXPECT_FLOAT_EQ(slider.value(), 1);
    // The slider remembers the 30 it was given although it read as 1 under the old maximum. With
    // 120 as the maximum it reads 30 again, and the fill is 30 / 120 = 0.25.
    slider.SetMaxValue(120);
    EXPECT_FLOAT_EQ(slider.value(), 30);
    EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f);
}

// A list 400 high showing content 1000 high, with a button row at its top and one
// below the viewport.
class ScrollList : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        GameObject& view = Element("List", *canvas, {0, 0}, {600, 400});
        view.AddComponent<Image>();
        view.AddComponent<RectMask>();
        scroll = &view.AddComponent<ScrollRect>();
        GameObject& c = GameObject::Create("Content", &view.transform());
        content = &c.AddComponent<RectTransform>();
        // Hung by its top edge from the top of the viewport, so anchoredPosition().y is 0 at the
        // start of the list and grows as it scrolls, up to 1000 - 400 = 600.
        content->Place({0.5f, 1}, {0, 0}, {600, 1000}, {0.5f, 1});
        scroll->content = content;
        // Rows are 150 high. The first spans 25 to 175 below the content's top, inside the 400
        // high viewport; the second spans 525 to 675, wholly below it.
        rowButton = &Row(c, -100, clicks);
        hiddenButton = &Row(c, -600, hiddenClicks);
        Frames(1);
        rowAt = CenterOf(rowButton->gameObject());
        // CenterOf has just built the layout, so the viewport's rect can be read directly.
        viewRect = engine->ui().ScreenRect(view);
    }
    // A row whose middle sits y below the content's top.
    Button& Row(GameObject& parent, float y, int& counter) {
        // The listener keeps a reference to counter, so the counter has to outlive the button; the
        // fixture passes its own members.
        GameObject& row = GameObject::Create("Row", &parent.transform());
        row.AddComponent<RectTransform>().Place({0.5f, 1}, {0, y}, {500, 150});
        row.AddComponent<Image>();
        auto& b = row.AddComponent<Button>();
        b.AddListener([&counter] { ++counter; });
        return b;
    }
    // Finger up by `by` pixels in `steps` frames, then lifted.
    void Flick(Vec2 from, float by, int steps) {
        Press(from);
        // Screen y grows downwards, so moving up subtracts. With by = 90 and steps = 3 the finger
        // passes 30, 60 and 90, and the release comes at the last of these points.
        for (int i = 1; i <= steps; ++i) Move(from - Vec2{0, by * i / steps});
        Release(from - Vec2{0, by});
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* rowButton = nullptr;
    Button* hiddenButton = nullptr;
    Vec2 rowAt;
    Rect viewRect;
    int clicks = 0, hiddenClicks = 0;
};

TEST_F(ScrollList, ADragOnARowScrollsWithinTheContent) {
    Flick(rowAt, 1000, 10);
    // The press began on the row, but the drag took it over, so lifting the finger must not click.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(rowButton->pressed());
    Frames(60);
    // Never further than the content's extra 600 units.
    EXPECT_NEAR(content->anchoredPosition().y, 600, 0.5f);
    // Normalized y runs the other way from the content's position: 0 is the end of the list.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3);
    EXPECT_EQ(scroll->velocity().y, 0);  // stopped at the end, not pushing
}

TEST_F(ScrollList, AFlickKeepsTheListMovingAndSlowingDown) {
    Flick(rowAt, 90, 3);
    // Position and speed are read right after the finger lifts, so whatever moves the list from
    // here on is its own momentum.
    const float released = content->anchoredPosition().y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0);
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
    EXPECT_LT(scroll->velocity().y, speed);
    Frames(300);
    // The speed has to reach exactly 0, not merely become small, or the list would creep on.
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollList, AFingerThatRestsBeforeLiftingDoesNotFling) {
    // Spelled out instead of using Flick, which lifts the finger straight after its last move and
    // leaves no time to rest.
    Press(rowAt);
    for (int i = 1; i <= 3; ++i) Move(rowAt - Vec2{0, 30.0f * i});
    Frames(12);  // held still for 0.2 s
    Release(rowAt - Vec2{0, 90});
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollList, AShortDragOnARowStillCountsAsATap) {
    Press(rowAt);
    Move(rowAt - Vec2{0, 12});  // past the drag threshold, below the tap threshold
    Release(rowAt - Vec2{0, 12});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(rowButton->pressed());
}

TEST_F(ScrollList, APressOnAMovingListStopsItWithoutTapping) {
    Flick(rowAt, 60, 3);  // the row stays inside the viewport
    // The list must still be running when the finger lands; on a list already at rest the tap
    // would count as a click and the test would show nothing.
    ASSERT_GT(scroll->velocity().y, 60);
    // The row has moved since rowAt was measured, so its place is read again, and the next check
    // makes sure the tap lands on a visible part of the list.
    const Vec2 under = CenterOf(rowButton->gameObject());
    ASSERT_TRUE(viewRect.Contains(under));
    Tap(under);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(scroll->velocity().y, 0);
    Tap(CenterOf(rowButton->gameObject()));  // a still list takes taps again
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollList, RowsOutsideTheViewportCannotBeTouchedUntilScrolledIn) {
    // Nothing has scrolled since SetUp built the layout, so this rect is current.
    const Rect hidden = engine->ui().ScreenRect(hiddenButton->gameObject());
    ASSERT_GT(hidden.y, viewRect.y + viewRect.h);  // below the viewport
    Tap(hidden.Center());
    EXPECT_EQ(hiddenClicks, 0);
    // The row's middle sits 600 below the content's top, so scrolling by 500 brings it to 100
    // below the top of the viewport, where it can be tapped.
    scroll->ScrollTo({0, 500});
    EXPECT_NEAR(scroll->offset().y, 500, 1e-3);
    Tap(CenterOf(hiddenButton->gameObject()));
    EXPECT_EQ(hiddenClicks, 1);
    scroll->ScrollTo({0, 5000});  // clamped to the range
    EXPECT_NEAR(scroll->offset().y, 600, 1e-3);
}

}  // namespace
}  // namespace dino::platform
