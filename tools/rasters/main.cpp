// dino_rasters --assets DIR --out DIR --height H [--height H ...] [--jobs N]
// Rasterises the game's SVG pictures for the browser build, one folder per screen
// height. Exit 0 when every picture is there, 1 when an SVG failed, 2 on a bad command.
#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <thread>
#include <vector>

#include "RasterStep.h"
#include "platform/sdl/SdlMedia.h"

namespace {

constexpr int MaxHeight = 16384;

// Returns the exit code for a bad command, so that main can print the reason and leave in one
// statement.
int Usage(std::string_view reason) {
    fmt::print(stderr,
               "dino_rasters: {}\nusage: dino_rasters --assets DIR --out DIR --height H "
               "[--height H ...] [--jobs N]\n",
               reason);
    return 2;
}

// Accepts only a whole decimal number in 1..max: "720p" fails because parsing stops before the
// 'p', and an overflowing number sets ec. out may already hold the rejected number, so callers
// must not use it after false.
bool ParseCount(std::string_view text, int max, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1 && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets, out;
    std::vector<int> heights;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Every option takes a value, so arguments are read in pairs. A repeated --height adds a
        // height, while the other options keep their last value.
        if (i + 1 >= argc) return Usage(fmt::format("{} needs a value", arg));
        const std::string_view value = argv[++i];
        int number = 0;
        if (arg == "--assets") {
            assets = value;
        } else if (arg == "--out") {
            out = value;
        } else if (arg == "--height") {
            if (!ParseCount(value, MaxHeight, number))
                return Usage(fmt::format("--height {} is not a height of 1..{}", value, MaxHeight));
            heights.push_back(number);
        } else if (arg == "--jobs") {
            if (!ParseCount(value, 256, jobs))
                return Usage(fmt::format("--jobs {} is not a count of 1..256", value));
        } else {
            return Usage(fmt::format("unknown option {}", arg));
        }
    }
    if (assets.empty() || out.empty() || heights.empty())
        return Usage("--assets, --out and at least one --height are needed");
    std::error_code ec;
    // A mistyped root must stop here: GamePictures would find nothing and report no error, and
    // pruning would then delete every picture this step had written for the given heights.
    if (!std::filesystem::is_directory(assets, ec))
        return Usage(fmt::format("{} is not a folder", assets.string()));

    // No window: the dummy video driver keeps SDL from looking for a display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // Comes after setenv so that the variable is in place first, and before the workers start. The
    // 0 passed to setenv keeps a driver already set in the environment.
    dino::platform::sdl::InitSdlMedia();
    const auto report =
        dino::rasters::RasterizeAll(assets, out, heights, static_cast<unsigned>(jobs));
    for (const auto& h : report.heights)
        fmt::print("{}: {} files, {} bytes ({} written, {} removed)\n", h.height, h.files, h.bytes,
                   h.written, h.removed);
    for (const std::string& error : report.errors) fmt::print(stderr, "dino_rasters: {}\n", error);
    // The summary above is printed in either case, because pictures that succeeded stay on disk
    // and the next run only rasterises those still missing.
    if (!report.errors.empty()) {
        fmt::print(stderr, "dino_rasters: {} picture(s) failed\n", report.errors.size());
        return 1;
    }
    return 0;
}
