#include "platform/sdl/SdlMedia.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>
#include <malloc.h>

#include <cstring>
#include <string>

#include "platform/FileWrite.h"
#include "platform/Log.h"
#include "platform/RasterCache.h"

namespace dino::platform::sdl {

namespace {

constexpr int PictureMappingBytes = 128 * 1024;

// Copies a surface into ARGB rows of out, whose buffer keeps its room; frees the surface.
void TakePixels(SDL_Surface* surface, Pixels& out) {
    out.ok = false;
    out.width = out.height = 0;
    out.argb.clear();
    if (!surface) return;
    // SDL_ttf's blended text comes as ARGB already: no converted copy to allocate.
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb != surface) SDL_FreeSurface(surface);
    if (!argb) return;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(
            &out.argb[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
            static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
            static_cast<size_t>(argb->w) * 4);
    SDL_FreeSurface(argb);
    out.ok = out.width > 0 && out.height > 0;
}

Pixels TakePixels(SDL_Surface* surface) {
    Pixels out;
    TakePixels(surface, out);
    return out;
}

// A file in memory that grows as SDL writes to it.
class MemoryFile {
public:
    // SDL owns the handle: it is closed by the call it is handed to.
    SDL_RWops* Open() {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = this;
        rw->size = [](SDL_RWops* r) { return static_cast<Sint64>(Of(r).bytes_.size()); };
        rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
            MemoryFile& f = Of(r);
            const Sint64 base = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(f.at_)
                                                        : static_cast<Sint64>(f.bytes_.size());
            if (base + offset < 0) return -1;
            f.at_ = static_cast<size_t>(base + offset);
            return base + offset;
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        rw->write = [](SDL_RWops* r, const void* data, size_t size, size_t count) -> size_t {
            MemoryFile& f = Of(r);
            const size_t n = size * count;
            if (f.bytes_.size() < f.at_ + n) f.bytes_.resize(f.at_ + n);
            std::memcpy(f.bytes_.data() + f.at_, data, n);
            f.at_ += n;
            return count;
        };
        rw->close = [](SDL_RWops* r) {
            SDL_FreeRW(r);
            return 0;
        };
        return rw;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    static MemoryFile& Of(SDL_RWops* rw) {
        return *static_cast<MemoryFile*>(rw->hidden.unknown.data1);
    }
    std::string bytes_;
    size_t at_ = 0;
};

}  // namespace

void InitSdlMedia() {
    static bool done = false;
    if (done) return;
    done = true;
    // Pictures are big blocks, made on the start-up's threads and freed on the main one
    // once copied. A fixed threshold gives each its own mapping, returned to the system
    // when freed; left to itself the allocator raises the threshold after such a free
    // and the threads' heaps keep the room of every picture for the whole run.
    mallopt(M_MMAP_THRESHOLD, PictureMappingBytes);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 &&
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Log::Error("SDL video: {}", SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Error("SDL_ttf: {}", TTF_GetError());
}

void KeepRasters(const std::filesystem::path& folder) {
    // Pixels of another rasteriser may differ: a file of another version is not used.
    const SDL_version* image = IMG_Linked_Version();
    RasterCache::Use(folder, fmt::format("dinolaps {} SDL_image {}.{}.{}", DINO_VERSION,
                                         image->major, image->minor, image->patch));
}

Pixels RasterizeSvg(std::string_view svg, int w, int h) {
    return RasterCache::Rasterize(svg, w, h, &RasterizeNow);
}

Pixels RasterizeNow(std::string_view svg, int w, int h) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!s) {
        Log::Error("Cannot rasterise SVG: {}", IMG_GetError());
        return {};
    }
    return TakePixels(s);
}

Pixels LoadImagePixels(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) Log::Error("Cannot load image {}: {}", path, IMG_GetError());
    return TakePixels(s);
}

bool SavePng(const std::string& path, const void* argb, int width, int height, int pitch) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(argb), width, height, 32,
                                                        pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // Encoded in memory, then written as every file of the game is.
    MemoryFile png;
    const bool encoded = IMG_SavePNG_RW(s, png.Open(), 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        Log::Error("Cannot encode the picture for {}: {}", path, IMG_GetError());
        return false;
    }
    const FileWrite written = ReplaceFile(path, png.Bytes());
    if (!written.Ok()) Log::Error("Cannot save the picture: {}", written.error);
    return written.Ok();
}

FontBook::~FontBook() {
    for (auto& [key, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
}

TTF_Font* FontBook::Font(std::string_view key, int px, int outline) {
    TextKey(key_, key, px, {}, outline);
    if (auto it = fonts_.find(key_); it != fonts_.end()) {
        it->second.used = ++uses_;
        return it->second.font;
    }
    auto file = files_.find(key);
    if (file == files_.end()) file = files_.find("Default");
    // A key asked for before its font is registered is looked up again next time:
    // caching the miss would leave that text blank for the whole run.
    if (file == files_.end()) return nullptr;
    TTF_Font* f = TTF_OpenFontIndex(file->second.path.c_str(), px, file->second.face);
    if (!f)
        Log::Error("Cannot open font {} (face {}): {}", file->second.path, file->second.face,
                   TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(f, outline);
    // Texts that grow in (a popup scaling up) ask for a new size every frame: the fonts
    // used longest ago are closed, or they would pile up for the whole run.
    if (fonts_.size() >= MaxOpenFonts) {
        auto oldest = std::min_element(
            fonts_.begin(), fonts_.end(),
            [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    fonts_[key_] = {f, ++uses_};
    return f;
}

Vec2 FontBook::Measure(std::string_view key, float pixelSize, std::string_view text) {
    const int px = TextPixels(pixelSize);
    TTF_Font* f = Font(key, px, 0);
    // With no font the size is an estimate, half the pixel size per byte: 4 bytes at size 20 give
    // 40 by 20.
    if (!f) return {static_cast<float>(text.size()) * pixelSize * 0.5f, pixelSize};
    text_.assign(text);
    int w = 0, h = 0;
    TTF_SizeUTF8(f, text_.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

const Pixels& FontBook::RenderLine(std::string_view key, int px, std::string_view line,
                                   int outline) {
    TTF_Font* f = Font(key, px, outline);
    text_.assign(line);
    TakePixels(
        f ? TTF_RenderUTF8_Blended(f, text_.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr,
        line_);
    return line_;
}

}  // namespace dino::platform::sdl
