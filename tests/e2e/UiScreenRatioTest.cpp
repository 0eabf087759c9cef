// Each phone shape gets its screen-ratio bucket and that bucket's layout.
#include <gtest/gtest.h>

#include "app/GameSystem.h"
#include "core/DpiSystem.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/RectTransform.h"
#include "platform/ui/RichText.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/CanvasTop.h"

namespace dino {
namespace {

// Boots a whole game once per phone shape and compares the live scene with the layout record of
// the bucket in force. Each case pairs a screen size with the bucket it must select, and the size
// goes into the harness options before the boot. The bucket is asserted before its record is read,
// since the later expectations come from that record. They prove that its values reach the camera,
// canvases and buttons, not that the values themselves are right.
struct ScreenCase {
    const char* name;
    platform::Vec2 screen;
    Dpi bucket;
};

class UiScreenRatio : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiScreenRatio, TheBucketSetsCameraCanvasesAndPositions) {
    const ScreenCase& c = GetParam();
    test::HarnessOptions options;
    options.screen = c.screen;
    test::GameHarness game(test::BootWith(test::SavedGame{}, options));
    ASSERT_TRUE(game.BootToGame());
    ASSERT_EQ(DpiSystem::Instance().NowDPI(), c.bucket);
    const DpiValue& v = DpiSystem::Instance().GetDpiValue();

    EXPECT_FLOAT_EQ(platform::Camera::main()->orthographicSize(), v.CameraSize);
    // The found objects and their components are dereferenced unchecked, which is why a failed
    // boot has to end the test earlier.
    auto* main = game.Find("CanvasMain")->GetComponent<CanvasMain>();
    EXPECT_EQ(main->CanvasScalerThis->referenceResolution(), v.Resolutions);
    EXPECT_EQ(game.Find("UIStation")->GetComponent<platform::CanvasScaler>()->referenceResolution(),
              v.Resolutions);
    EXPECT_FLOAT_EQ(main->CanvasBottom->RectTransformBuyLvMin->anchoredPosition().y,
                    v.BottomButtonY);
    EXPECT_FLOAT_EQ(main->CanvasBottom->RectTransformShop->anchoredPosition().y, v.BottomButtonY);

    // Tall screens drop the coin from the money per second and use a bigger size.
    const platform::RichText& perSecond = *main->CanvasTop->TextMoneyPer;
    // Relies on the order of the Dpi enumerators: a bucket added later must stand on the correct
    // side of DPI_18_9.
    const bool tall = static_cast<int>(c.bucket) >= static_cast<int>(Dpi::DPI_18_9);
    EXPECT_EQ(perSecond.text().starts_with("<sprite=0>"), !tall) << perSecond.text();
    EXPECT_FLOAT_EQ(perSecond.fontSize(), tall ? 53.0f : 50.0f);
}

// A bucket covers a range of shapes: 2340/1080 is 2.17 and 2400/1080 is 2.22, and both share one,
// while 3360/1440, 2.33, gets the next.
INSTANTIATE_TEST_SUITE_P(Shapes, UiScreenRatio,
                         ::testing::Values(ScreenCase{"Phone16x9", {1080, 1920}, Dpi::DPI_16_9},
                                           ScreenCase{"Phone18x9", {1080, 2160}, Dpi::DPI_18_9},
                                           ScreenCase{"Phone195x90", {1080, 2340}, Dpi::DPI_195_90},
                                           ScreenCase{"Phone20x9", {1080, 2400}, Dpi::DPI_195_90},
                                           ScreenCase{"Phone21x9", {1440, 3360}, Dpi::DPI_21_9},
                                           ScreenCase{"Tablet", {1536, 2048}, Dpi::DPI_4_3},
                                           ScreenCase{"Landscape", {1920, 1080}, Dpi::DPI_4_3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
