#pragma once
// What both SDL renderers read and write through SDL_image and SDL_ttf: SVG and image
// files as pixels, fonts by key and size, text lines as white pictures to be tinted,
// and PNG files. Fonts are cached by their whole key (font, size and outline); text
// pictures in a TextCache.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/IRenderer.h"
#include "platform/TextCache.h"
#include "platform/TextLayout.h"
#include "platform/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace dino::platform::sdl {

void InitSdlMedia();

// Pictures rasterised from SVG are kept in folder (RasterCache) from now on.
void KeepRasters(const std::filesystem::path& folder);
// From the cache when one is kept, else as RasterizeNow.
Pixels RasterizeSvg(std::string_view svgText, int width, int height);
// Through SDL_image, at once.
Pixels RasterizeNow(std::string_view svgText, int width, int height);
Pixels LoadImagePixels(const std::string& path);
// rows of width 32-bit ARGB pixels, pitch in bytes
bool SavePng(const std::string& path, const void* argb, int width, int height, int pitch);

class FontBook {
public:
    FontBook() = default;
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;
    ~FontBook();

    void Register(const std::string& key, const std::string& path, int face) {
        files_[key] = {path, face};
        ++registered_;
    }
    unsigned registered() const { return registered_; }
    size_t openFonts() const { return fonts_.size(); }
    bool Has(const std::string& key) const { return files_.contains(key); }
    // Unknown keys use the "Default" font; null while neither is registered.
    TTF_Font* Font(std::string_view key, int pixelSize, int outline);
    Vec2 Measure(std::string_view key, float pixelSize, std::string_view text);
    // One line of white text (its outline when outline > 0); !ok when it cannot be drawn.
    // The picture is kept until the next call, in a buffer that keeps its room.
    const Pixels& RenderLine(std::string_view key, int pixelSize, std::string_view line,
                             int outline);

private:
    struct File {
        std::string path;
        int face;
    };
    // Finds a font by a string_view without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, File, KeyHash, std::equal_to<>> files_;
    static constexpr size_t MaxOpenFonts = 48;
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t used = 0;  // the count of lookups at its last use
    };
    std::unordered_map<std::string, OpenFont> fonts_;  // by TextKey without a line
    uint64_t uses_ = 0;
    std::string key_;   // the lookup key, kept so that a hit allocates nothing
    std::string text_;  // NUL-terminated copy for SDL_ttf, kept between calls
    Pixels line_;       // the last line rendered
    unsigned registered_ = 0;
};

}  // namespace dino::platform::sdl
