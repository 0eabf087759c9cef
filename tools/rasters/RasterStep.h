#pragma once
// The build step behind the browser's pictures: the browser cannot rasterise SVG, so
// every picture the game rasterises is rasterised here, at the size the game asks for
// on a screen of each height, and written where and as the browser renderer looks for
// it: <out>/<height>/<platform::RasterFileName>.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace dino::rasters {

struct HeightReport {
    int height = 0;
    size_t files = 0;    // pictures of this height, written or already there
    size_t written = 0;  // rasterised by this run
    size_t removed = 0;  // pictures of SVGs that changed or went away
    uintmax_t bytes = 0;
};

struct RasterReport {
    std::vector<HeightReport> heights;
    std::vector<std::string> errors;  // one line per SVG that failed, naming the file
};

// Every "*.svg" below the atlas and sprite folders of an asset root, sorted: the files
// the game's atlases and single sprites rasterise.
std::vector<std::filesystem::path> GamePictures(const std::filesystem::path& assets);

// Rasterises what is missing on `threads` workers, keeps what is there (the name holds
// the content hash) and removes pictures no SVG asks for any more. A PNG is written
// under a temporary name and renamed, so that a cut-short run leaves no half file.
RasterReport RasterizeAll(const std::filesystem::path& assets, const std::filesystem::path& out,
                          std::span<const int> heights, unsigned threads);

}  // namespace dino::rasters
