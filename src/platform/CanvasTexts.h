#pragma once
// The pictures of text lines on a SoftwareCanvas, for the renderers that draw on one:
// each line is made once by the renderer's font code and kept while it is drawn; a
// text not drawn for a few seconds gives its picture's room to the next new line.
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
        using Entry = TextCache<TextureId>::Entry;
        LayOutText(
            d,
            [&](int px, std::string_view line, int outline) -> const Entry* {
                if (const Entry* e = texts_.Find(d.font, px, line, outline, frame)) return e;
                const Pixels& picture = renderLine(px, line, outline);
                if (!picture.ok) return nullptr;
                const TextureId id = Keep(canvas, picture);
                if (id == NoTexture) return nullptr;
                return texts_.Insert({id, picture.width, picture.height, frame});
            },
            [&](const Entry& e, const Rect& r, Color col) {
                canvas.Draw(e.handle, {0, 0, static_cast<float>(e.w), static_cast<float>(e.h)}, r,
                            0, {}, col, false);
            });
    }
    // At the end of every frame: forgotten texts give their pictures to the spares, and
    // spares beyond what a few seconds of new lines take are freed.
    void EndFrame(SoftwareCanvas& canvas, int64_t frame);

private:
    TextureId Keep(SoftwareCanvas& canvas, const Pixels& picture);

    TextCache<TextureId> texts_;
    std::vector<TextureId> spare_;  // pictures of forgotten texts, kept for new ones
};

}  // namespace dino::platform
