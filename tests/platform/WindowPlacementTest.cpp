// The window size kept between runs: read back as written; anything else gives nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sdl/WindowPlacement.h"
#include "save/SaveTestSupport.h"

namespace dino::platform::sdl {
namespace {

TEST(WindowPlacement, ReadsBackWhatItWrote) {
    const auto dir = testing_save::MakeTempFolder("window");
    // The folder "sub" does not exist yet; Save has to create it.
    const auto file = dir / "sub" / "window.json";
    // The extra parentheses keep the commas between the braces from splitting the macro's
    // argument.
    ASSERT_TRUE((WindowPlacement{1280, 720, true}.Save(file)));
    const auto back = WindowPlacement::Load(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 1280);
    EXPECT_EQ(back->height, 720);
    EXPECT_TRUE(back->fullscreen);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
    std::filesystem::remove_all(dir);
}

TEST(WindowPlacement, AFileThatIsNotAWindowSizeGivesNothing) {
    const auto dir = testing_save::MakeTempFolder("window");
    const auto file = dir / "window.json";
    EXPECT_FALSE(WindowPlacement::Load(file)) << "missing";
    // Empty, cut off, the wrong root, a missing height, a number as text, too small a width, a
    // height beyond int, a fraction, and a flag that is not a boolean.
    for (const char* text :
         {"", "{\"width\":1280", "[1280,720]", "{\"width\":1280}",
          "{\"width\":\"1280\",\"height\":720}", "{\"width\":10,\"height\":720}",
          "{\"width\":1280,\"height\":99999999999}", "{\"width\":1280.5,\"height\":720}",
          "{\"width\":1280,\"height\":720,\"fullscreen\":1}"}) {
        // The temporary stream closes at the end of this statement, so Load sees the whole text.
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_FALSE(WindowPlacement::Load(file)) << text;
    }
    // A missing fullscreen member is allowed and means false, unlike one of the wrong type.
    std::ofstream(file, std::ios::trunc) << "{\"width\":800,\"height\":1000}";
    const auto plain = WindowPlacement::Load(file);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->fullscreen);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dino::platform::sdl
