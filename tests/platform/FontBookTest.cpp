// The fonts a renderer keeps open stay few however many sizes its texts pass through.
#include <gtest/gtest.h>

#include "platform/sdl/SdlMedia.h"
#include "platform/sdl/SoftwareRenderer.h"

namespace dino::platform::sdl {
namespace {

TEST(FontBook, TextsGrowingInThroughEverySizeKeepFewFontsOpen) {
    SoftwareRenderer::Create(8, 8);  // SDL_ttf up
    FontBook fonts;
    fonts.Register("Default", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0);
    // A popup scaling in, again and again: every pixel size from 1 to 160, with and without
    // outline.
    for (int round = 0; round < 3; ++round)
        for (int px = 1; px <= 160; ++px) {
            EXPECT_TRUE(fonts.RenderLine("Default", px, "12.3K", 0).ok) << px;
            EXPECT_TRUE(fonts.RenderLine("Default", px, "12.3K", std::max(1, px / 12)).ok) << px;
            EXPECT_GT(fonts.Measure("Default", static_cast<float>(px), "12.3K").x, 0) << px;
        }
    EXPECT_LE(fonts.openFonts(), 48u);
    // The sizes in use now are still drawn after others were closed.
    EXPECT_TRUE(fonts.RenderLine("Default", 30, "Buy", 0).ok);
}

}  // namespace
}  // namespace dino::platform::sdl
