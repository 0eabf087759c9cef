#pragma once
// Where the lines of a text box go, for renderers that draw each line as a picture.
#include <string_view>

#include "platform/Canvas.h"
#include "platform/IRenderer.h"
#include "platform/TextMetrics.h"

namespace dino::platform {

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

}  // namespace dino::platform
