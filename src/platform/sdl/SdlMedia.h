#pragma once
// What both SDL renderers read and write through SDL_image and SDL_ttf: SVG and image
// files as pixels, fonts by key and size, text lines as white pictures to be tinted,
// and PNG files. Fonts and text pictures are cached by their whole key (font, size,
// outline and text), never by a hash of it: two texts never share a picture. The text
// cache hands back pictures not drawn for a while so the owner can free them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Canvas.h"
#include "platform/IRenderer.h"
#include "platform/TextMetrics.h"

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
    bool Has(const std::string& key) const { return files_.count(key) > 0; }
    // Unknown keys use the "Default" font; null while neither is registered.
    TTF_Font* Font(std::string_view key, int pixelSize, int outline);
    Vec2 Measure(std::string_view key, float pixelSize, std::string_view text);
    // One line of white text (its outline when outline > 0); !ok when it cannot be drawn.
    Pixels RenderLine(std::string_view key, int pixelSize, std::string_view line, int outline);

private:
    struct File {
        std::string path;
        int face;
    };
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, TTF_Font*> fonts_;  // by TextKey without a line
    std::string key_;   // the lookup key, kept so that a hit allocates nothing
    std::string text_;  // NUL-terminated copy for SDL_ttf, kept between calls
    unsigned registered_ = 0;
};

// Writes into out the whole key of a text picture: size, outline and the font's length
// in fixed binary fields, then the font and the line. Distinct pictures have distinct
// keys. out keeps its capacity, so a key no longer than the last allocates nothing.
void TextKey(std::string& out, std::string_view font, int pixelSize, std::string_view line,
             int outline);

// Cached text pictures of one renderer, by TextKey.
template <class Handle>
class TextCache {
public:
    struct Entry {
        Handle handle;
        int w, h;
        int64_t lastFrame;
    };
    // The picture of a line, or null; the key stays kept for Insert.
    const Entry* Find(std::string_view font, int pixelSize, std::string_view line, int outline,
                      int64_t frame) {
        TextKey(key_, font, pixelSize, line, outline);
        auto it = entries_.find(key_);
        if (it == entries_.end()) return nullptr;
        it->second.lastFrame = frame;
        return &it->second;
    }
    // Keeps the picture of the line last looked up with Find.
    const Entry* Insert(Entry entry) { return &(entries_[key_] = entry); }
    // Every few seconds, calls release for each picture not drawn for a while and forgets it.
    template <class Release>
    void Evict(int64_t frame, Release release) {
        if (frame % 120 != 0) return;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame - it->second.lastFrame > 300) {
                release(it->second.handle);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    template <class Release>
    void Clear(Release release) {
        for (auto& [key, e] : entries_) release(e.handle);
        entries_.clear();
    }

private:
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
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
