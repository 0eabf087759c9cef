// The window size kept between runs: read back as written; anything else gives nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowPlacement.h"
#include "save/SaveTestSupport.h"

namespace dino::platform::sdl {
namespace {

TEST(WindowPlacement, ReadsBackWhatItWrote) {
    const auto dir = testing_save::MakeTempFolder("window");
    // The folder "sub" is not made here, so Save has to create it.
    const auto file = dir / "sub" / "window.json";
    // The extra parentheses keep the macro from splitting the braces at their commas.
    ASSERT_TRUE((WindowPlacement{1280, 720, true}.Save(file)));
    const auto back = WindowPlacement::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1280);
    EXPECT_EQ(back->height, 720);
    EXPECT_TRUE(back->fullscreen);
    // No file with the added ".new" ending may stay beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    std::filesystem::remove_all(dir);
}

TEST(WindowPlacement, AFileThatIsNotAWindowSizeGivesNothing) {
    const auto dir = testing_save::MakeTempFolder("window");
    const auto file = dir / "window.json";
    // Has to come before the loop, which creates the file.
    EXPECT_FALSE(WindowPlacement::Load(file)) << "missing";
    // In turn: empty, cut short, not an object, no height, a width in quotes, a width too small, a
    // height beyond 32 bits, a fraction, and a number where fullscreen needs true or false.
    for (const char* text :
         {"", "{\"width\":1280", "[1280,720]", "{\"width\":1280}",
          "{\"width\":\"1280\",\"height\":720}", "{\"width\":10,\"height\":720}",
          "{\"width\":1280,\"height\":99999999999}", "{\"width\":1280.5,\"height\":720}",
          "{\"width\":1280,\"height\":720,\"fullscreen\":1}"}) {
        // The unnamed stream closes at the end of this statement, so Load reads the whole text,
        // and trunc drops the one before it.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(WindowPlacement::Load(file)) << text;
    }
    std::ofstream(file, std::ios::trunc) << "{\"width\":800,\"height\":1000}";
    const auto plain = WindowPlacement::Load(file);
    ASSERT_TRUE(plain);
    // A file without the fullscreen entry is still valid and means a plain window.
    EXPECT_FALSE(plain->fullscreen);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dino::platform::sdl

namespace dino::platform::sdl {
namespace {

// The portrait field fits windows of every shape, bars on the long side; no size divides by zero.
TEST(WindowLetterbox, FitsTheFieldInEveryWindow) {
    struct Case {
        int w, h, fieldW, fieldH;
        Rect expected;
    } cases[] = {
        {540, 960, 540, 960, {0, 0, 540, 960}},
        {2160, 3840, 540, 960, {0, 0, 2160, 3840}},  // 4K portrait
        {200, 356, 540, 960, {0, 0.222222f, 200, 355.555556f}},
        {900, 700, 540, 960, {253.125f, 0, 393.75f, 700}},  // wide: bars left and right
        {540, 1200, 540, 960, {0, 120, 540, 960}},          // tall: bars above and below
        {0, 960, 540, 960, {}},                             // minimised
        {540, 0, 540, 960, {}},
        {540, 960, 0, 0, {}},
    };
    // For 900 by 700 the smaller of 900 / 540 and 700 / 960 is about 0.729, so the field is 393.75
    // wide and the bars (900 - 393.75) / 2 = 253.125 each.
    for (const Case& c : cases) {
        const Rect r = SdlWindow::Letterbox(c.w, c.h, c.fieldW, c.fieldH);
        // Compared with a tolerance, since sizes such as 355.555556 have no exact float.
        EXPECT_NEAR(r.x, c.expected.x, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.w, c.expected.w, 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR(r.h, c.expected.h, 1e-3) << c.w << "x" << c.h;
    }
}

}  // namespace
}  // namespace dino::platform::sdl
