#pragma once
// SVG pictures rasterised at an earlier start, kept on the disk so that a start reads
// pixels instead of rasterising them again (rasterising is most of a start's work). A
// file is named by the document's content hash and the size (RasterStem), so an edited
// picture or another window size finds no stale file, and holds the writer (the game's
// and the rasteriser's versions), the size and a checksum of the pixels: a file of
// another version, a damaged, cut or planted one is never used, only rasterised over.
// Files no start has read for 30 days are removed when the folder is chosen. Without
// a folder, or with one that cannot be written, pictures are rasterised as before. Safe
// on any thread once the folder is chosen.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/IRenderer.h"

namespace dino::platform {

class RasterCache {
public:
    // The desktop's folder: $XDG_CACHE_HOME/dinolaps/rasters, else
    // ~/.cache/dinolaps/rasters; empty when neither names a folder.
    static std::filesystem::path DefaultFolder();
    // Keeps pictures in folder from now on, marked as made by writer; an empty folder
    // keeps none (the default: tests and tools never touch the player's cache). Chosen
    // before any picture is rasterised.
    static void Use(std::filesystem::path folder, std::string writer);
    // svg's pixels at that size: from the cache, else made by rasterize and kept.
    static Pixels Rasterize(std::string_view svg, int width, int height,
                            IRenderer::SvgRasterizer rasterize);
    // How many pictures were rasterised (not read from the cache) since the start.
    static unsigned Rasterised();
    // The file svg's pixels at that size are kept in.
    static std::filesystem::path FileFor(std::string_view svg, int width, int height);
};

}  // namespace dino::platform
