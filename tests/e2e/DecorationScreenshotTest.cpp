// The eight decorations on a late board, at every shape of screen. They used to sit
// where they fell: at 540x960 the tree and the pool behind the level star, the egg cut
// at the left edge, the volcano at the bottom right, the shed over the right straight
// under the runners. Now the track surface and the finish line lie on the track, and
// every other decoration stands whole on the screen, clear of the buttons, the texts
// of the top and the board, and off the lane where the runners pass. Measured at a
// shape of each screen-ratio bucket; pictured at the three shapes (the tall phone and
// the tablet at half size: the layout follows the shape).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSystem.h"
#include "board/BackgroundSystem.h"
#include "board/DecorationAttribute.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "track/TrackPlanner.h"

namespace dino {
namespace {

using platform::Rect;
using platform::Vec2;
using platform::Vec3;

constexpr FeatureDeco AllDecorations =
    FeatureDeco::TrackLand | FeatureDeco::Endline | FeatureDeco::Shed | FeatureDeco::Tree |
    FeatureDeco::Trilobite | FeatureDeco::Egg | FeatureDeco::Volcanic | FeatureDeco::Pool;

// The largest board, full, every decoration owned.
test::SavedGame LateBoard() {
    test::SavedGame save;
    save.level = 12;
    save.money = "98765432109876";
    save.decorations = AllDecorations;
    for (int i = 0; i < 15; ++i) save.Dinosaur(i, "Dinosaur1_" + std::to_string(8 + i % 9));
    return save;
}

// The runners' lane: the sand band about the oval's path, where its figures pass.
constexpr float LaneHalfWidth = 0.91f;

float DistanceFromTheOvalsMiddle(Vec2 p) {
    const float dy = std::max(0.0f, std::abs(p.y) - TrackPlanner::LINEAR_ECC);
    return std::sqrt(p.x * p.x + dy * dy);
}

bool OnTheLane(Vec2 p) {
    const float d = DistanceFromTheOvalsMiddle(p);
    return std::abs(d - TrackPlanner::MINOR_AXIS) <= LaneHalfWidth;
}

// A decoration's picture in screen pixels, from its world rectangle.
struct Picture {
    std::string name;
    Rect world;   // x, y: the lower left corner
    Rect screen;  // x, y: the top left corner
};

Picture PictureOf(const platform::SpriteRenderer& r) {
    const platform::Sprite& s = *r.sprite();
    const Vec3 scale = r.transform().lossyScale();
    const Vec3 at = r.transform().position();
    const float w = s.size.x * std::abs(scale.x), h = s.size.y * std::abs(scale.y);
    const Rect world{at.x - s.pivot.x * w, at.y - s.pivot.y * h, w, h};
    const platform::Camera& cam = *platform::Camera::main();
    const Vec2 a = cam.WorldToScreenPoint({world.x, world.y + world.h, 0});
    const Vec2 b = cam.WorldToScreenPoint({world.x + world.w, world.y, 0});
    return {r.gameObject().name(), world, {a.x, a.y, b.x - a.x, b.y - a.y}};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string Text(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
    return out.str();
}

// What a decoration may not stand behind, in screen pixels: the main screen's buttons
// and texts with everything drawn under them, the board's places, the bin.
std::vector<std::pair<std::string, Rect>> Obstacles(test::GameHarness& game) {
    std::vector<std::pair<std::string, Rect>> found;
    const platform::UiLayout& ui = game.engine().ui();
    for (const char* name : {"Level", "Exp", "TextMoney", "TextMoneyPer", "ButtonOption",
                             "ButtonSpeedUp", "ButtonBuyLvMin", "ButtonShop", "ButtonAlbum"}) {
        platform::GameObject* o = game.Find(name);
        if (!o || !o->activeInHierarchy()) continue;
        Rect all = ui.ScreenRect(*o);
        for (const platform::UiNode& n : ui.nodes()) {
            bool below = false;
            for (const platform::Transform* t = &n.object->transform(); t; t = t->parent())
                below |= &t->gameObject() == o;
            if (!below || !n.object->activeInHierarchy() || n.screen.w <= 0) continue;
            const bool drawn = n.object->GetComponent<platform::Image>() ||
                               n.object->GetComponent<platform::Text>();
            if (!drawn) continue;
            const float x0 = std::min(all.x, n.screen.x), y0 = std::min(all.y, n.screen.y);
            const float x1 = std::max(all.x + all.w, n.screen.x + n.screen.w);
            const float y1 = std::max(all.y + all.h, n.screen.y + n.screen.h);
            all = {x0, y0, x1 - x0, y1 - y0};
        }
        found.emplace_back(name, all);
    }
    const platform::Camera& cam = *platform::Camera::main();
    auto worldRect = [&](const std::string& name, const platform::BoxCollider2D& c) {
        const platform::Bounds b = c.bounds();
        const Vec2 a =
            cam.WorldToScreenPoint({b.center.x - b.extents.x, b.center.y + b.extents.y, 0});
        const Vec2 z =
            cam.WorldToScreenPoint({b.center.x + b.extents.x, b.center.y - b.extents.y, 0});
        found.emplace_back(name, Rect{a.x, a.y, z.x - a.x, z.y - a.y});
    };
    const GameSystem::Scene& scene = GameSystem::Instance().scene();
    for (const Place* place : scene.board->Places)
        if (place->BoxCollider2DCheckRange)
            worldRect("Place" + std::to_string(place->PlaceID), *place->BoxCollider2DCheckRange);
    if (scene.sell && scene.sell->BoxCollider2DCheckRange)
        worldRect("Bin", *scene.sell->BoxCollider2DCheckRange);
    return found;
}

class DecorationPlaces : public testing::TestWithParam<Vec2> {};

TEST_P(DecorationPlaces, EveryDecorationStandsWholeOnScreenClearOfTheButtonsAndTheLane) {
    test::HarnessOptions options;
    options.screen = GetParam();
    test::GameHarness game(test::BootWith(LateBoard(), options));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    const BackgroundSystem& background = *GameSystem::Instance().scene().background;
    ASSERT_EQ(background.decorations.size(), 8u);
    const auto obstacles = Obstacles(game);
    ASSERT_GE(obstacles.size(), 20u) << "the buttons, the texts, the places and the bin";
    const Vec2 screen = GetParam();
    for (const auto& [decoration, animator] : background.decorations) {
        const auto* renderer = animator->gameObject().GetComponent<platform::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite());
        const Picture p = PictureOf(*renderer);
        SCOPED_TRACE(p.name + " at " + Text(p.screen) + ", world " + Text(p.world));
        EXPECT_GE(p.screen.x, 0);
        EXPECT_GE(p.screen.y, 0);
        EXPECT_LE(p.screen.x + p.screen.w, screen.x);
        EXPECT_LE(p.screen.y + p.screen.h, screen.y);
        // The track's surface and its finish line are the lane.
        if (decoration == FeatureDeco::TrackLand || decoration == FeatureDeco::Endline) continue;
        for (const auto& [name, rect] : obstacles)
            EXPECT_FALSE(Overlap(p.screen, rect)) << "behind " << name << " " << Text(rect);
        bool lane = false;
        for (int i = 0; i <= 16; ++i)
            for (int k = 0; k <= 16; ++k)
                lane |= OnTheLane({p.world.x + p.world.w * static_cast<float>(i) / 16,
                                   p.world.y + p.world.h * static_cast<float>(k) / 16});
        EXPECT_FALSE(lane) << "on the runners' lane";
    }
}

// A shape of each screen-ratio bucket: 4:3, 16:10, 16:9, 18:9, 19.5:9, 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, DecorationPlaces,
                         testing::Values(Vec2{1536, 2048}, Vec2{1200, 1920}, Vec2{540, 960},
                                         Vec2{1080, 2160}, Vec2{1080, 2340}, Vec2{1080, 2520}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

TEST(DecorationScreenshot, AllEightDecorationsAtThreeShapes) {
    for (const auto& [screen, name] : {std::pair{Vec2{540, 960}, "decorations-540x960"},
                                       std::pair{Vec2{540, 1170}, "decorations-1080x2340"},
                                       std::pair{Vec2{768, 1024}, "decorations-1536x2048"}}) {
        SCOPED_TRACE(name);
        test::HarnessOptions options;
        options.software = true;
        options.screen = screen;
        test::GameHarness game(test::BootWith(LateBoard(), options));
        ASSERT_TRUE(game.BootToGame());
        game.Seconds(1);
        EXPECT_TRUE(test::ScreenMatchesReference(game, name));
    }
}

}  // namespace
}  // namespace dino
