#pragma once
// What both SDL renderers read and write through SDL_image and SDL_ttf: SVG and image
// files as pixels, fonts by key and size, text lines as white pictures to be tinted,
// and PNG files. Fonts are cached by their whole key (font, size and outline); text
// pictures in a TextCache.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/IRenderer.h"
#include "platform/TextMetrics.h"
#include "platform/sdl/TextCache.h"

typedef struct _TTF_Font TTF_Font;

namespace dino::platform::sdl {

void InitSdlMedia();

Pixels RasterizeSvg(std::string_view svgText, int width, int height);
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
    std::unordered_map<std::string, TTF_Font*> fonts_;  // by TextKey without a line
    std::string key_;   // the lookup key, kept so that a hit allocates nothing
    std::string text_;  // NUL-terminated copy for SDL_ttf, kept between calls
    Pixels line_;       // the last line rendered
    unsigned registered_ = 0;
};

// Lays out a text box: for each line, the outline pass first when there is one, then
// the text, centred vertically in the box. lookup(px, line, outline) gives the cached
// picture (an entry with w and h) or null; draw(entry, rect, colour) puts it on screen.
template <class Lookup, class Draw>
void LayOutText(const TextDraw& d, Lookup lookup, Draw draw) {
    const int px = TextPixels(d.pixelSize);
    const int outline = d.outline.a > 0 ? OutlinePixels(px) : 0;
    int lines = 1;
    for (char c : d.text) lines += c == '\n';
    const float lineH = LineHeight(px);
    float y = d.box.y + (d.box.h - lineH * static_cast<float>(lines)) / 2;
    size_t start = 0;
    while (start <= d.text.size()) {
        size_t end = d.text.find('\n', start);
        if (end == std::string_view::npos) end = d.text.size();
        const std::string_view line = d.text.substr(start, end - start);
        if (!line.empty()) {
            for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
                const auto* entry = lookup(px, line, pass == 0 ? outline : 0);
                if (!entry) break;
                const float off = pass == 0 ? static_cast<float>(outline) : 0.0f;
                const float w = static_cast<float>(entry->w), h = static_cast<float>(entry->h);
                float x = d.box.x;
                if (d.align == TextAlign::Center)
                    x = d.box.x + (d.box.w - w) / 2 + off;
                else if (d.align == TextAlign::Right)
                    x = d.box.x + d.box.w - w + off;
                draw(*entry, Rect{x - off, y + (lineH - h) / 2, w, h},
                     pass == 0 ? d.outline : d.color);
            }
        }
        y += lineH;
        start = end + 1;
    }
}

}  // namespace dino::platform::sdl
