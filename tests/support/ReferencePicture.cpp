/*
 * Compares PNG files pixel by pixel and manages the files a comparison leaves behind. A screenshot
 * is saved into the diffs folder, compared with the reference of the same name, and deleted again
 * when it matches; after a failure the picture stays there, with a diff if the sizes agreed. In
 * refresh mode a mismatch replaces the reference instead of failing. Pictures from elsewhere are
 * copied into the diffs folder first, so both entry points share one path.
 */
#include "support/ReferencePicture.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <system_error>

#include "platform/sdl/SdlMedia.h"
#include "support/GameHarness.h"

namespace dino::test {

namespace {

namespace fs = std::filesystem;

const fs::path References = DINO_REFERENCE_DIR;
const fs::path Diffs = DINO_SCREENSHOT_DIFFS;

bool Refreshing() {
    const char* value = std::getenv("DINO_UPDATE_REFERENCES");
    // Unset, empty and "0" mean off; any other value, even "false", turns refreshing on.
    return value && *value && std::string_view(value) != "0";
}

platform::Pixels Load(const fs::path& png) {
    platform::sdl::InitSdlMedia();
    std::error_code ec;
    // A missing file yields an empty result whose ok is not set, which the caller reports in its
    // own words.
    if (!fs::is_regular_file(png, ec)) return {};
    return platform::sdl::LoadImagePixels(png.string());
}

bool Save(const fs::path& png, const platform::Pixels& pixels) {
    return platform::sdl::SavePng(png.string(), pixels.argb.data(), pixels.width, pixels.height,
                                  pixels.width * 4);
}

// Unchanged pixels as a pale grey of the reference, so the red stands out where it is.
uint32_t Faded(uint32_t argb) {
    const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // The weighted brightness of 0..255 is squeezed into 160..255: black becomes 160, pure red
    // 188, white 255. As the result is a grey, an unchanged red pixel cannot pass for a marked
    // one.
    const uint32_t grey = 160 + (r * 3 + g * 6 + b) / 10 * 95 / 255;
    return 0xFF000000u | grey << 16 | grey << 8 | grey;
}

std::string CurrentTest() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Outside a running test the name is empty, which MatchesReference then rejects.
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

void Remove(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace

testing::AssertionResult SamePicture(const fs::path& actual, const fs::path& reference,
                                     const fs::path& diff) {
    const platform::Pixels a = Load(actual);
    if (!a.ok) return testing::AssertionFailure() << "cannot read the picture " << actual;
    const platform::Pixels r = Load(reference);
    if (!r.ok)
        return testing::AssertionFailure()
               << "no reference picture " << reference << " for " << actual;
    // The sizes must agree before the loop, which uses one index for both pictures. No diff is
    // written for a mismatch here.
    if (a.width != r.width || a.height != r.height)
        return testing::AssertionFailure()
               << actual << " is " << a.width << "x" << a.height << ", the reference " << reference
               << " is " << r.width << "x" << r.height;
    platform::Pixels marked = r;
    size_t changed = 0, first = 0;
    // The bounds start inside out, so the first changed pixel sets all four.
    int left = a.width, top = a.height, right = -1, bottom = -1;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        // Exact equality of all four channels, alpha included; there is no tolerance.
        if (a.argb[i] == r.argb[i]) {
            marked.argb[i] = Faded(r.argb[i]);
            continue;
        }
        if (changed++ == 0) first = i;
        marked.argb[i] = 0xFFFF0000u;
        // Pixels lie row by row: in a picture 4 wide, index 6 is x 2, y 1.
        const int x = static_cast<int>(i % static_cast<size_t>(a.width));
        const int y = static_cast<int>(i / static_cast<size_t>(a.width));
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (changed == 0) return testing::AssertionSuccess();
    // A diff that cannot be saved only changes the message, not the result.
    const bool diffWritten = Save(diff, marked);
    return testing::AssertionFailure() << fmt::format(
               "{} differs from the reference {}: {} of {} pixels, within x {}..{}, y {}..{}; the "
               "first at ({}, "
               "{}) is #{:08X}, the reference #{:08X}; diff: {}",
               actual.string(), reference.string(), changed, a.argb.size(), left, right, top,
               bottom, first % static_cast<size_t>(a.width), first / static_cast<size_t>(a.width),
               a.argb[first], r.argb[first], diffWritten ? diff.string() : "could not be written");
}

testing::AssertionResult MatchesReference(const fs::path& picture, const std::string& name) {
    const std::string test = CurrentTest();
    if (test.find("Screenshot") == std::string::npos)
        return testing::AssertionFailure()
               << test << " compares a reference picture but its name lacks "
               << "\"Screenshot\", so `make screenshots` would not refresh it";
    const fs::path reference = References / (name + ".png");
    const fs::path kept = Diffs / (name + ".png");
    const fs::path diff = Diffs / (name + ".diff.png");
    std::error_code ec;
    fs::create_directories(Diffs, ec);
    // Clears the diff of an earlier run, since a match writes none and the old one would mislead.
    Remove(diff);
    // ScreenMatchesReference has already saved its picture under this very path, and removing it
    // then would delete the picture itself. For another picture the old copy goes first, so that a
    // failed copy is reported as unreadable rather than comparing a stale file.
    if (!fs::equivalent(picture, kept, ec)) {
        Remove(kept);
        fs::copy_file(picture, kept, ec);
    }

    testing::AssertionResult same = SamePicture(kept, reference, diff);
    if (same || Refreshing()) {
        if (!same) {
            // Also creates a reference that did not exist yet. A matching reference is left
            // untouched even when refreshing.
            fs::copy_file(kept, reference, fs::copy_options::overwrite_existing, ec);
            // The copy clears the code when it succeeds, so an error left by an earlier call does
            // not count here.
            if (ec)
                return testing::AssertionFailure()
                       << "cannot write " << reference << ": " << ec.message();
            std::cout << "Reference written: " << reference.string() << "\n";
        }
        // On success this also deletes the screenshot itself if it was taken straight into the
        // folder.
        Remove(kept);
        Remove(diff);
        return testing::AssertionSuccess();
    }
    return same << "\nAfter an intended change of the picture, run `make screenshots` and look at "
                   "the new "
                   "references before committing them.";
}

testing::AssertionResult ScreenMatchesReference(GameHarness& game, const std::string& name) {
    std::error_code ec;
    fs::create_directories(Diffs, ec);
    const fs::path picture = Diffs / (name + ".png");
    if (!game.Screenshot(picture.string()))
        return testing::AssertionFailure() << "no screenshot for " << name;
    return MatchesReference(picture, name);
}

}  // namespace dino::test
