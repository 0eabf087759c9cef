// Fullscreen on and off in a real window of SDL's offscreen display: leaving fullscreen
// used to leave the window at the screen's size, so the picture stayed at the fullscreen
// scale until the player resized the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/SdlWindow.h"

namespace dino::platform::sdl {
namespace {

void Pump() {
    SDL_Event e;
    for (int i = 0; i < 5; ++i) {
        while (SDL_PollEvent(&e)) {
        }
        SDL_Delay(5);
    }
}

TEST(SdlWindowFullscreen, LeavingFullscreenGivesTheWindowItsSizeAndScaleBack) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    auto window = SdlWindow::Open(540, 960, "Dino Laps");
    if (!window) GTEST_SKIP() << "no window on this machine";
    SDL_SetWindowSize(window->handle(), 600, 1000);
    Pump();
    const Rect windowed = window->FieldInWindow();
    window->TakePictureLost();

    window->ToggleFullscreen();
    Pump();
    EXPECT_TRUE(window->Placement().fullscreen);
    EXPECT_TRUE(window->TakePictureLost());

    window->ToggleFullscreen();
    Pump();
    EXPECT_FALSE(window->Placement().fullscreen);
    EXPECT_TRUE(window->TakePictureLost()) << "the whole field is drawn again";
    int w = 0, h = 0;
    SDL_GetWindowSize(window->handle(), &w, &h);
    EXPECT_EQ(w, 600);
    EXPECT_EQ(h, 1000);
    const Rect back = window->FieldInWindow();
    EXPECT_FLOAT_EQ(back.x, windowed.x);
    EXPECT_FLOAT_EQ(back.y, windowed.y);
    EXPECT_FLOAT_EQ(back.w, windowed.w);
    EXPECT_FLOAT_EQ(back.h, windowed.h);
    EXPECT_EQ(window->Placement().width, 600);
    EXPECT_EQ(window->Placement().height, 1000);
}

}  // namespace
}  // namespace dino::platform::sdl
