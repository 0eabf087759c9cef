#pragma once
// The pictures of text lines on a SoftwareCanvas, for the renderers that draw on one:
// each line is made once by the renderer's font code and kept while it is drawn; a
// text not drawn for a few seconds gives its picture's room to the next new line.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/SoftwareCanvas.h"
#include "platform/TextCache.h"
#include "platform/TextLayout.h"

namespace dino::platform {

class CanvasTexts {
public:
    // renderLine(px, line, outline) gives a white picture of the line (!ok when it
    // cannot be drawn).
    template <class RenderLine>
    void Draw(SoftwareCanvas& canvas, const TextDraw& d, int64_t frame, RenderLine renderLine) {
        LayOutText(
            d, Lookup(canvas, d, frame, renderLine), [&](const Entry& e, const Rect& r, Color col) {
                canvas.Draw(e.handle, {0, 0, static_cast<float>(e.w), static_cast<float>(e.h)}, r,
                            0, {}, col, false);
            });
    }
    // Where Draw would put the text's line pictures, made now if they are new.
    template <class RenderLine>
    Rect Bounds(SoftwareCanvas& canvas, const TextDraw& d, int64_t frame, RenderLine renderLine) {
        Rect all{};
        bool any = false;
        LayOutText(d, Lookup(canvas, d, frame, renderLine),
                   [&](const Entry&, const Rect& r, Color) {
                       if (!any) {
                           all = r;
                           any = true;
                           return;
                       }
                       const float x1 = std::max(all.x + all.w, r.x + r.w),
                                   y1 = std::max(all.y + all.h, r.y + r.h);
                       all.x = std::min(all.x, r.x);
                       all.y = std::min(all.y, r.y);
                       all.w = x1 - all.x;
                       all.h = y1 - all.y;
                   });
        return all;
    }
    // At the end of every frame: forgotten texts give their pictures to the spares, and
    // spares beyond what a few seconds of new lines take are freed.
    void EndFrame(SoftwareCanvas& canvas, int64_t frame);

private:
    using Entry = TextCache<TextureId>::Entry;
    // A line's picture, found in the cache or made by renderLine; null when it cannot be.
    template <class RenderLine>
    auto Lookup(SoftwareCanvas& canvas, const TextDraw& d, int64_t frame, RenderLine& renderLine) {
        return [&canvas, &d, frame, &renderLine, this](int px, std::string_view line,
                                                       int outline) -> const Entry* {
            if (const Entry* e = texts_.Find(d.font, px, line, outline, frame)) return e;
            const Pixels& picture = renderLine(px, line, outline);
            if (!picture.ok) return nullptr;
            const TextureId id = Keep(canvas, picture);
            if (id == NoTexture) return nullptr;
            return texts_.Insert({id, picture.width, picture.height, frame});
        };
    }
    TextureId Keep(SoftwareCanvas& canvas, const Pixels& picture);

    TextCache<TextureId> texts_;
    std::vector<TextureId> spare_;  // pictures of forgotten texts, kept for new ones
};

}  // namespace dino::platform
