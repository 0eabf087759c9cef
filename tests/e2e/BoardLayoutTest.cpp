// What the player sees at the bottom of the screen: on every screen shape and every
// size of the board, the lowest row of places, the buy and shop buttons and the sell
// bin keep clear of each other, and the bin stands at its screen ratio's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSystem.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/DpiSystem.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"

namespace dino {
namespace {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

// The clear space asked for between any two of them, in pixels of the 1080-wide
// reference screen (0.3 world units; 15 px in a 540x960 window).
constexpr float MinGapReference = 30;

struct Shape {
    const char* name;
    Vec2 screen;
    Dpi bucket;
};

// The nominal shape of every bucket, and the far ends of the two shortest ones.
const Shape Shapes[] = {
    {"Tablet4x3", {1536, 2048}, Dpi::DPI_4_3},     {"Squarish", {1200, 1500}, Dpi::DPI_4_3},
    {"Tablet16x10", {1200, 1920}, Dpi::DPI_16_10}, {"Short16x10", {1200, 1608}, Dpi::DPI_16_10},
    {"Phone16x9", {1080, 1920}, Dpi::DPI_16_9},    {"Short16x9", {1080, 1739}, Dpi::DPI_16_9},
    {"Phone18x9", {1080, 2160}, Dpi::DPI_18_9},    {"Phone195x90", {1080, 2340}, Dpi::DPI_195_90},
    {"Phone21x9", {1440, 3360}, Dpi::DPI_21_9},
};

// Every board: level 1, each level from 2 to 7, each count from 8 to 12, and beyond.
constexpr int Levels[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20};

int PlaceCount(int level) {
    return level == 1 ? 4 : std::min(level + 3, 15);
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// The clear space between two screen rectangles; negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
    return std::max({b.x - (a.x + a.w), a.x - (b.x + b.w), b.y - (a.y + a.h), a.y - (b.y + b.h)});
}

bool Below(const platform::Transform& t, const platform::GameObject& root) {
    for (const platform::Transform* p = &t; p; p = p->parent())
        if (&p->gameObject() == &root) return true;
    return false;
}

// Where the pictures of an object and its children are drawn.
Rect SpritesOnScreen(const platform::GameObject& root) {
    const platform::Camera& camera = *platform::Camera::main();
    Rect out{};
    for (const platform::SpriteRenderer* r : platform::SpriteRenderer::All()) {
        if (!r->isActiveAndEnabled() || !r->sprite() || !Below(r->transform(), root)) continue;
        const platform::Sprite& s = *r->sprite();
        const Vec3 scale = r->transform().lossyScale();
        const Vec2 size = r->size().x > 0 ? r->size() : s.size;
        const Vec3 at = r->transform().position();
        const float w = size.x * std::abs(scale.x), h = size.y * std::abs(scale.y);
        const Vec3 lowLeft{at.x - s.pivot.x * w, at.y - s.pivot.y * h, 0};
        const Vec2 a = camera.WorldToScreenPoint(lowLeft);
        const Vec2 b = camera.WorldToScreenPoint(lowLeft + Vec3{w, h, 0});
        out = Union(out, {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                          std::abs(b.y - a.y)});
    }
    return out;
}

// Where a UI element and its children are laid out.
Rect UiOnScreen(test::GameHarness& game, const platform::GameObject& root) {
    Rect out{};
    for (const platform::UiNode& node : game.engine().ui().nodes())
        if (Below(node.object->transform(), root)) out = Union(out, node.screen);
    return out;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) +
           " x " + std::to_string(r.h) + ")";
}

test::GameHarness BootBoard(const Shape& shape, int level) {
    test::SavedGame save;
    save.level = level;
    save.money = "1000000000";
    // The biggest figures on the board, the very biggest on the lowest row.
    for (int i = 0; i < PlaceCount(level); ++i)
        save.Dinosaur(i, "Dinosaur1_" + std::to_string(36 - i));
    test::HarnessOptions options;
    options.screen = shape.screen;
    return test::GameHarness(test::BootWith(save, options));
}

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name << " " << shape.screen.x << "x" << shape.screen.y;
}

class BoardLayout : public ::testing::TestWithParam<Shape> {};

TEST_P(BoardLayout, TheLowestPlacesButtonsAndBinKeepClearOfEachOther) {
    const Shape& shape = GetParam();
    for (const int level : Levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::GameHarness game = BootBoard(shape, level);
        ASSERT_TRUE(game.BootToGame());
        game.Seconds(1);  // the buttons have come in
        ASSERT_EQ(DpiSystem::Instance().NowDPI(), shape.bucket);
        const GameSystem& root = GameSystem::Instance();
        const std::vector<Place*>& places = root.scene().board->Places;
        ASSERT_EQ(static_cast<int>(places.size()), PlaceCount(level));

        game.engine().ui().Build(shape.screen);
        const CanvasBottom& bottom =
            *game.Find("CanvasMain")->GetComponent<CanvasMain>()->CanvasBottom;
        struct Piece {
            std::string name;
            Rect screen;
        };
        std::vector<Piece> pieces{
            {"buy button", UiOnScreen(game, bottom.ButtonBuyLvMin->gameObject())},
            {"shop button", UiOnScreen(game, bottom.ButtonShop->gameObject())},
            {"sell bin", SpritesOnScreen(root.scene().sell->gameObject())},
        };
        float lowest = places.front()->transform().position().y;
        for (const Place* p : places) lowest = std::min(lowest, p->transform().position().y);
        for (const Place* p : places) {
            const Rect drawn = SpritesOnScreen(p->gameObject());
            EXPECT_GE(drawn.x, 0) << "place " << p->PlaceID << " is cut by the screen's edge";
            EXPECT_LE(drawn.x + drawn.w, shape.screen.x) << "place " << p->PlaceID;
            if (p->transform().position().y < lowest + 0.01f)
                pieces.push_back({"place " + std::to_string(p->PlaceID), drawn});
        }

        const float minGap =
            MinGapReference * shape.screen.y / DpiSystem::Instance().GetDpiValue().Resolutions.y;
        // Each of the three against everything after it; the places' spacing among
        // themselves is the layout's own.
        constexpr size_t Others = 3;
        for (size_t i = 0; i < pieces.size(); ++i) {
            ASSERT_GT(pieces[i].screen.w, 0) << pieces[i].name << " is not on screen";
            for (size_t j = i + 1; i < Others && j < pieces.size(); ++j)
                EXPECT_GE(Gap(pieces[i].screen, pieces[j].screen), minGap)
                    << pieces[i].name << " " << Describe(pieces[i].screen) << " and "
                    << pieces[j].name << " " << Describe(pieces[j].screen);
        }
    }
}

TEST_P(BoardLayout, TheSellBinStandsAtItsScreenRatiosHeight) {
    const Shape& shape = GetParam();
    test::GameHarness game = BootBoard(shape, 1);
    ASSERT_TRUE(game.BootToGame());
    const SellGroup& bin = *GameSystem::Instance().scene().sell;
    EXPECT_FLOAT_EQ(bin.SellPos().y, DpiSystem::Instance().GetDpiValue().SellGroupY);
    EXPECT_FLOAT_EQ(bin.SellPos().x, 0);
    // And shows whole.
    const Rect drawn = SpritesOnScreen(bin.gameObject());
    EXPECT_GE(drawn.y, 0);
    EXPECT_LE(drawn.y + drawn.h, shape.screen.y + 0.5f) << Describe(drawn);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardLayout, ::testing::ValuesIn(Shapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
