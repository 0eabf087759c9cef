// A phone's notch and home bar: the main screen's top bar moves down clear of the top
// inset and its bottom buttons up clear of the bottom inset, as the platform reports
// them, and again when they change (the phone turned); the world behind stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/UiLayout.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino {
namespace {

constexpr platform::Vec2 Screen{887, 1920};

// A phone whose safe area the test sets: insets in screen pixels.
struct Notched : platform::ScriptedPlatform {
    std::shared_ptr<platform::Rect> safe;
    platform::Rect SafeArea(platform::Vec2) override { return *safe; }
};

// The top and the bottom edge of everything an area of the main screen shows.
struct Span {
    float top, bottom;
};
Span Shown(test::GameHarness& game, const char* area) {
    platform::UiLayout& ui = game.engine().ui();
    ui.Build(Screen);
    const platform::GameObject* root = game.Find(area);
    Span span{Screen.y, 0};
    for (const platform::UiNode& n : ui.nodes()) {
        bool inside = false;
        for (const platform::Transform* t = &n.object->transform(); t && !inside; t = t->parent())
            inside = &t->gameObject() == root;
        if (!inside || n.object == root || !n.object->activeInHierarchy()) continue;
        span.top = std::min(span.top, n.screen.y);
        span.bottom = std::max(span.bottom, n.screen.y + n.screen.h);
    }
    return span;
}

float LeftOf(test::GameHarness& game, const char* name) {
    platform::UiLayout& ui = game.engine().ui();
    ui.Build(Screen);
    return ui.ScreenRect(*game.Find(name)).x;
}

TEST(SafeArea, TheBarsKeepClearOfTheNotchAndTheHomeBar) {
    auto safe = std::make_shared<platform::Rect>(platform::Rect{0, 0, Screen.x, Screen.y});
    test::SavedGame save;
    save.level = 10;
    test::HarnessOptions options;
    options.screen = Screen;
    options.platform = [safe] {
        auto os = std::make_unique<Notched>();
        os->safe = safe;
        return os;
    };
    test::GameHarness game(test::BootWith(save, options));
    ASSERT_TRUE(game.BootToGame());
    game.Frames(2);
    const char* top[] = {"CanvasTopLeft", "CanvasTop", "CanvasTopRight"};
    const char* bottom[] = {"CanvasBottomLeft", "CanvasBottom", "CanvasBottomRight"};
    constexpr float Notch = 107, HomeBar = 77;  // 47 and 34 points of a 390x844 phone
    // Without the insets the bars reach into both.
    EXPECT_LT(Shown(game, "CanvasTopLeft").top, Notch);
    EXPECT_GT(Shown(game, "CanvasBottomLeft").bottom, Screen.y - HomeBar);
    const float buyTop = Shown(game, "CanvasBottom").top;
    const platform::Vec3 world = platform::Camera::main()->ScreenToWorldPoint({400, 800});

    *safe = {0, Notch, Screen.x, Screen.y - Notch - HomeBar};
    game.Frames(1);
    for (const char* area : top) EXPECT_GE(Shown(game, area).top, Notch) << area;
    for (const char* area : bottom) EXPECT_LE(Shown(game, area).bottom, Screen.y - HomeBar) << area;
    EXPECT_EQ(Shown(game, "CanvasBottom").top, buyTop) << "the buy button needs no move";
    const platform::Vec3 still = platform::Camera::main()->ScreenToWorldPoint({400, 800});
    EXPECT_EQ(world.x, still.x);
    EXPECT_EQ(world.y, still.y) << "the field stays where it was";

    // Turned so that the notch is on the left: the bars come back up and move in.
    const float levelX = LeftOf(game, "Level");
    *safe = {Notch, 0, Screen.x - Notch, Screen.y};
    game.Frames(1);
    EXPECT_LT(Shown(game, "CanvasTopLeft").top, Notch);
    EXPECT_FLOAT_EQ(LeftOf(game, "Level"), levelX + Notch);
}

}  // namespace
}  // namespace dino
