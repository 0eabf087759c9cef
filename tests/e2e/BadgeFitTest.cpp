// The level badge of a place keeps its number inside its disc and readable, for every
// level of the dinosaur table and on every screen shape the game sorts screens into.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/Place.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "platform/WorldText.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"

namespace dino::test {
namespace {

using namespace platform;

// board/LevelBadge.svg: a 64-wide picture whose disc has its centre at (32, 31) and its
// rim's inner edge 23.5 from it.
constexpr float DiscCentreY = 31.0f / 64, DiscInner = 23.5f / 64;

struct Screen {
    float w, h;
};
// A tablet, 16:10, 16:9, 18:9, 19.5:9 and 21:9, and the smallest phone.
constexpr Screen Screens[] = {{1536, 2048}, {1200, 1920}, {1080, 1920}, {1080, 2160},
                              {1080, 2340}, {1440, 3360}, {540, 960}};

std::vector<uint32_t> Frame(GameHarness& game) {
    game.engine().Frame(0);  // nothing moves: only the badge's text differs
    const SoftwareCanvas& canvas =
        dynamic_cast<sdl::SoftwareRenderer&>(game.engine().renderer()).canvas();
    return {canvas.pixels(), canvas.pixels() + canvas.width() * canvas.height()};
}

// As large as a caption: 15.5 px on a 540-wide phone (0.31 of a world unit, which is 50 px
// there), as much larger as the board is drawn on other screens.
constexpr float ReadableUnits = 0.31f;

// Player level 1 shows the board's biggest places, level 20 its smallest: the number
// shrinks with the place (it once kept its size and spilled out of the smaller discs),
// but not below a readable size (it once drew "36" 8 px tall on a full board): the badge
// stays that large.
class BadgeFit : public ::testing::TestWithParam<int> {};

TEST_P(BadgeFit, EveryLevelFitsInsideTheDiscOnEveryScreen) {
    const int playerLevel = GetParam();
    for (Screen screen : Screens) {
        const std::string where = std::to_string(static_cast<int>(screen.w)) + "x" +
                                  std::to_string(static_cast<int>(screen.h)) + " at player level " +
                                  std::to_string(playerLevel);
        SavedGame save;
        save.level = playerLevel;
        save.Dinosaur(0, "Dinosaur1_1");
        HarnessOptions options;
        options.software = true;
        options.screen = {screen.w, screen.h};
        GameHarness game(BootWith(save, options));
        ASSERT_TRUE(game.BootToGame());
        game.Seconds(1);
        Place* place = nullptr;
        for (const auto& o : World::Get().objects())
            if (auto* p = o->GetComponent<Place>(); p && p->PlaceID == 0 && o->activeInHierarchy())
                place = p;
        ASSERT_NE(place, nullptr);
        ASSERT_TRUE(place->Badge->activeInHierarchy());

        const auto* disc = place->Badge->GetComponent<SpriteRenderer>();
        const float ppu = Camera::main()->PixelsPerUnit();
        const float side = disc->sprite()->size.x * disc->transform().lossyScale().x * ppu;
        const Vec2 centre = game.WorldToScreen(place->Badge->transform().position());
        const float cx = centre.x, cy = centre.y - side / 2 + side * DiscCentreY,
                    inner = side * DiscInner;
        const int width = static_cast<int>(screen.w);

        for (int level = 1; level <= 36; ++level) {
            place->TextNumberPlace->SetText("");
            const std::vector<uint32_t> blank = Frame(game);
            place->TextNumberPlace->SetText(std::to_string(level));
            const std::vector<uint32_t> shown = Frame(game);
            int ink = 0, outside = 0;
            for (int y = static_cast<int>(cy - side); y < static_cast<int>(cy + side); ++y)
                for (int x = static_cast<int>(cx - side); x < static_cast<int>(cx + side); ++x) {
                    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) +
                                     static_cast<size_t>(x);
                    if (blank[i] == shown[i]) continue;
                    ++ink;
                    if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) > inner + 1) ++outside;
                }
            EXPECT_GT(ink, 0) << where << ": level " << level << " draws nothing";
            EXPECT_EQ(outside, 0) << where << ": level " << level << " spills out of its disc ("
                                  << place->TextNumberPlace->drawnPixels() << " px)";
            EXPECT_GE(place->TextNumberPlace->drawnPixels(), ReadableUnits * ppu - 0.5f)
                << where << ": level " << level << " is too small to read";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BiggestAndSmallestPlaces, BadgeFit, ::testing::Values(1, 20));

}  // namespace
}  // namespace dino::test
