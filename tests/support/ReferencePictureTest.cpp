// The comparison behind the screenshot tests: equal pictures pass, one changed pixel
// fails with both names and its place, and the diff marks that pixel alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sdl/SdlMedia.h"
#include "support/ReferencePicture.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty scratch folder for the small pictures it writes and compares.
class ReferencePictureTest : public testing::Test {
protected:
    void SetUp() override {
        // Needed here because Write() saves pictures before SamePicture has had a chance to
        // initialise the library.
        platform::sdl::InitSdlMedia();
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path Write(const std::string& name, const platform::Pixels& pixels) {
        const fs::path png = dir_ / name;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a path.
        EXPECT_TRUE(platform::sdl::SavePng(png.string(), pixels.argb.data(), pixels.width,
                                           pixels.height, pixels.width * 4));
        return png;
    }

    static platform::Pixels Picture(int width, int height) {
        platform::Pixels p;
        p.width = width;
        p.height = height;
        p.ok = true;
        // Every pixel is opaque and has its own colour. In a 4x3 picture the values reach only 11
        // * 2001 = 22011, so the red channel stays 0 and no pixel looks like the diff's marker.
        for (int i = 0; i < width * height; ++i)
            p.argb.push_back(0xFF000000u | static_cast<uint32_t>(i * 2001));
        return p;
    }

    // The process id keeps test processes running at the same time apart. Tests within one process
    // share the name, so TearDown must empty it or one test's diff would show up in the next.
    const fs::path dir_ =
        fs::temp_directory_path() / ("dinolaps-reference-" + std::to_string(getpid()));
};

TEST_F(ReferencePictureTest, EqualPicturesPassAndWriteNoDiff) {
    const fs::path reference = Write("reference.png", Picture(4, 3));
    const fs::path actual = Write("actual.png", Picture(4, 3));
    EXPECT_TRUE(test::SamePicture(actual, reference, dir_ / "diff.png"));
    EXPECT_FALSE(fs::exists(dir_ / "diff.png"));
}

TEST_F(ReferencePictureTest, OneChangedPixelFailsAndIsTheOnlyRedOneInTheDiff) {
    const fs::path reference = Write("reference.png", Picture(4, 3));
    platform::Pixels changed = Picture(4, 3);
    // Index 6 is row 1, column 2 at a width of 4; the reference holds #FF002EE6 there (6 * 2001).
    changed.argb[6] = 0xFF123456u;  // (2, 1)
    const fs::path actual = Write("actual.png", changed);

    const testing::AssertionResult same = test::SamePicture(actual, reference, dir_ / "diff.png");
    ASSERT_FALSE(same);
    const std::string message = same.message();
    EXPECT_NE(message.find(reference.string()), std::string::npos) << message;
    EXPECT_NE(message.find("1 of 12 pixels"), std::string::npos) << message;
    EXPECT_NE(message.find("(2, 1) is #FF123456"), std::string::npos) << message;

    const platform::Pixels diff = platform::sdl::LoadImagePixels((dir_ / "diff.png").string());
    ASSERT_TRUE(diff.ok);
    // Checks both directions: pixel 6 must be red and the other eleven must not be.
    for (size_t i = 0; i < diff.argb.size(); ++i)
        EXPECT_EQ(diff.argb[i] == 0xFFFF0000u, i == 6) << "pixel " << i;
}

TEST_F(ReferencePictureTest, AnotherSizeOrNoReferenceFails) {
    const fs::path reference = Write("reference.png", Picture(4, 3));
    // 3x4 has the same 12 pixels as 4x3, so only comparing width and height can tell them apart.
    const fs::path actual = Write("actual.png", Picture(3, 4));
    const testing::AssertionResult resized =
        test::SamePicture(actual, reference, dir_ / "diff.png");
    EXPECT_FALSE(resized);
    EXPECT_NE(std::string(resized.message()).find("is 3x4"), std::string::npos)
        << resized.message();

    // The actual picture is readable, so the failure must come from the reference.
    const testing::AssertionResult missing =
        test::SamePicture(actual, dir_ / "none.png", dir_ / "diff.png");
    EXPECT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("no reference picture"), std::string::npos);
}

}  // namespace
}  // namespace dino
