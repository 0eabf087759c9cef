// A phone's notch and home bar: the main screen's top bar moves down clear of the top
// inset and its bottom buttons up clear of the bottom inset, as the platform reports
// them, and again when they change (the phone turned); the world behind stays.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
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

platform::Rect On(test::GameHarness& game, const char* name) {
    platform::UiLayout& ui = game.engine().ui();
    ui.Build(Screen);
    platform::GameObject* o = game.Find(name);
    return o ? ui.ScreenRect(*o) : platform::Rect{};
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
    const char* top[] = {"Level", "TextMoney", "ButtonOption"};
    const char* bottom[] = {"ButtonBuyLvMin", "ButtonSpeedUp", "ButtonAlbum", "ButtonShop"};
    constexpr float Notch = 107, HomeBar = 77;  // 47 and 34 points of a 390x844 phone
    // Without the insets the bars reach into both.
    EXPECT_LT(On(game, "Level").y, Notch);
    EXPECT_GT(On(game, "ButtonSpeedUp").y + On(game, "ButtonSpeedUp").h, Screen.y - HomeBar);
    const platform::Vec3 world = platform::Camera::main()->ScreenToWorldPoint({400, 800});

    *safe = {0, Notch, Screen.x, Screen.y - Notch - HomeBar};
    game.Frames(1);
    for (const char* name : top) {
        const platform::Rect r = On(game, name);
        EXPECT_GT(r.h, 0) << name << " is not shown";
        EXPECT_GE(r.y, Notch) << name;
    }
    for (const char* name : bottom) {
        const platform::Rect r = On(game, name);
        EXPECT_GT(r.h, 0) << name << " is not shown";
        EXPECT_LE(r.y + r.h, Screen.y - HomeBar) << name;
    }
    const platform::Vec3 still = platform::Camera::main()->ScreenToWorldPoint({400, 800});
    EXPECT_EQ(world.x, still.x);
    EXPECT_EQ(world.y, still.y) << "the field stays where it was";

    // Turned so that the notch is on the left: the bars come back to the top and move in.
    *safe = {Notch, 0, Screen.x - Notch, Screen.y};
    game.Frames(1);
    EXPECT_LT(On(game, "Level").y, Notch);
    EXPECT_GE(On(game, "Level").x, Notch);
}

}  // namespace
}  // namespace dino
