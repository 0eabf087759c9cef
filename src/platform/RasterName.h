#pragma once
// The file name of an SVG picture rasterised ahead of time at one size: for platforms
// that cannot rasterise SVG at run time (the browser) the build step that writes the
// pictures and the renderer that reads them name them alike, and the desktop's cache of
// pictures rasterised at an earlier start names its files so too. The name is the
// document's content hash and the size, so an edited picture never finds a stale file.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ContentHash.h"

namespace dino::platform {

// "<16 hex digits>-<width>x<height>": the name without its kind of file.
inline std::string RasterStem(std::string_view svg, int width, int height) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string name(16, '0');
    uint64_t h = ContentHash(svg);
    for (int i = 15; i >= 0; --i, h >>= 4) name[static_cast<size_t>(i)] = Hex[h & 15];
    return name + "-" + std::to_string(width) + "x" + std::to_string(height);
}

// "<16 hex digits>-<width>x<height>.png"
inline std::string RasterFileName(std::string_view svg, int width, int height) {
    return RasterStem(svg, width, height) + ".png";
}

}  // namespace dino::platform
