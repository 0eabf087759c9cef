#include "platform/RasterCache.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"
#include "platform/RasterName.h"

namespace dino::platform {

namespace fs = std::filesystem;

namespace {

// The file: this tag, the writer's length (4 bytes) and text, width, height (4 bytes
// each), the pixels' checksum (8 bytes), then the rows of ARGB pixels as in memory (a
// cache stays on the machine that wrote it).
constexpr std::string_view Tag = "DLRASTER";
constexpr size_t MaxWriter = 256;

fs::path g_folder;
std::string g_writer;
std::atomic<unsigned> g_rasterised{0};
std::atomic<bool> g_writable{false};

// Sums in the manner of Fletcher, 64 bits wide: any changed word changes the first, any
// swapped or moved one the second. Catches damage, not forgery, and reads at memory speed.
uint64_t Checksum(const uint32_t* words, size_t n) {
    uint64_t a = 1, b = 0;
    for (size_t i = 0; i < n; ++i) {
        a += words[i];
        b += a;
    }
    return a ^ (b * 0x9e3779b97f4a7c15ull);
}

template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Get(std::string_view& in, T& value) {
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}

size_t PixelBytes(int width, int height) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
}

// Why the file's bytes are not the picture asked for; empty when they are (then out
// holds its pixels).
std::string Check(std::string_view in, int width, int height, Pixels& out) {
    if (in.substr(0, Tag.size()) != Tag) return "not a picture of this cache";
    in.remove_prefix(Tag.size());
    uint32_t length = 0;
    if (!Get(in, length) || length > MaxWriter || in.size() < length) return "cut short";
    if (in.substr(0, length) != g_writer) return "written by another version";
    in.remove_prefix(length);
    uint32_t w = 0, h = 0;
    uint64_t sum = 0;
    if (!Get(in, w) || !Get(in, h) || !Get(in, sum)) return "cut short";
    if (w != static_cast<uint32_t>(width) || h != static_cast<uint32_t>(height))
        return "of another size";
    if (in.size() != PixelBytes(width, height)) return "of the wrong length";
    out.width = width;
    out.height = height;
    out.argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::memcpy(out.argb.data(), in.data(), in.size());
    if (Checksum(out.argb.data(), out.argb.size()) != sum) {
        out = {};
        return "damaged";
    }
    out.ok = true;
    return {};
}

// Files no start has read for this long go: the pictures of an old version or of a
// window height no longer used.
constexpr auto KeptFor = std::chrono::hours(24 * 30);

void RemoveUnused(const fs::path& folder) {
    std::error_code ec;
    const auto before = fs::file_time_type::clock::now() - KeptFor;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entry;
        if (it->is_regular_file(entry) && it->last_write_time(entry) < before && !entry)
            fs::remove(it->path(), entry);
    }
}

std::optional<Pixels> Read(const fs::path& file, int width, int height) {
    // A link, a folder or a FIFO in the file's place is refused (and logged) here.
    FileRead read =
        ReadSmallFile(file, Tag.size() + 4 + MaxWriter + 16 + PixelBytes(width, height));
    if (!read.Ok()) return std::nullopt;
    Pixels pixels;
    const std::string problem = Check(read.text, width, height, pixels);
    if (problem.empty()) {
        // Read now: kept for another while.
        std::error_code ec;
        fs::last_write_time(file, fs::file_time_type::clock::now(), ec);
        return pixels;
    }
    Log::Warning("Picture cache: {} is {}; the picture is rasterised again", file.string(),
                 problem);
    return std::nullopt;
}

void Write(const fs::path& file, const Pixels& pixels) {
    std::string bytes;
    bytes.reserve(Tag.size() + 4 + g_writer.size() + 16 + PixelBytes(pixels.width, pixels.height));
    bytes.append(Tag);
    Put(bytes, static_cast<uint32_t>(g_writer.size()));
    bytes.append(g_writer);
    Put(bytes, static_cast<uint32_t>(pixels.width));
    Put(bytes, static_cast<uint32_t>(pixels.height));
    Put(bytes, Checksum(pixels.argb.data(), pixels.argb.size()));
    bytes.append(reinterpret_cast<const char*>(pixels.argb.data()), pixels.argb.size() * 4);
    // An empty folder planted in the file's place goes; anything else there is replaced,
    // never followed.
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(file, ec))) fs::remove(file, ec);
    // Checked when read, so not worth waiting for the disk at every picture of a start.
    const FileWrite written = ReplaceFile(file, bytes, Flush::Later);
    // One line for a cache that cannot be written, not one a picture.
    if (!written.Ok() && g_writable.exchange(false))
        Log::Warning("Picture cache: {}; pictures are rasterised at every start", written.error);
}

}  // namespace

fs::path RasterCache::DefaultFolder() {
    // Relative paths are not the XDG kind: ignored.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && fs::path(cache).is_absolute()) return fs::path(cache) / "dinolaps" / "rasters";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".cache" / "dinolaps" / "rasters";
    return {};
}

void RasterCache::Use(fs::path folder, std::string writer) {
    g_folder = std::move(folder);
    g_writer = std::move(writer);
    g_writer.resize(std::min(g_writer.size(), MaxWriter));
    g_writable = false;
    if (g_folder.empty()) return;
    std::error_code ec;
    // The cache is the game's own: a link or a file in the folder's place is not followed
    // or kept but made a folder again.
    const fs::file_status status = fs::symlink_status(g_folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        Log::Warning("Picture cache: {} is not a folder; it is made again", g_folder.string());
        fs::remove(g_folder, ec);
    }
    fs::create_directories(g_folder, ec);
    if (ec)
        Log::Warning("Picture cache: cannot make {}: {}; pictures are rasterised at every start",
                     g_folder.string(), ec.message());
    else
        g_writable = true;
    RemoveUnused(g_folder);
}

Pixels RasterCache::Rasterize(std::string_view svg, int width, int height,
                              IRenderer::SvgRasterizer rasterize) {
    const fs::path file = FileFor(svg, width, height);
    if (!file.empty())
        if (std::optional<Pixels> kept = Read(file, width, height)) return std::move(*kept);
    ++g_rasterised;
    Pixels pixels = rasterize(svg, width, height);
    if (pixels.ok && g_writable && !file.empty()) Write(file, pixels);
    return pixels;
}

unsigned RasterCache::Rasterised() {
    return g_rasterised;
}

fs::path RasterCache::FileFor(std::string_view svg, int width, int height) {
    if (g_folder.empty()) return {};
    return g_folder / (RasterStem(svg, width, height) + ".pixels");
}

}  // namespace dino::platform
