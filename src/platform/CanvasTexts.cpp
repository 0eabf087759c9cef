#include "platform/CanvasTexts.h"

namespace dino::platform {

TextureId CanvasTexts::Keep(SoftwareCanvas& canvas, const Pixels& picture) {
    // A forgotten text's picture takes the new line in its room.
    if (!spare_.empty() && canvas.Replace(spare_.back(), picture)) {
        const TextureId id = spare_.back();
        spare_.pop_back();
        return id;
    }
    return canvas.Add(picture, false);
}

void CanvasTexts::EndFrame(SoftwareCanvas& canvas, int64_t frame) {
    texts_.Evict(frame, [this](TextureId id) { spare_.push_back(id); });
    if (frame % 120 != 0) return;
    while (spare_.size() > texts_.size()) {
        canvas.Remove(spare_.back());
        spare_.pop_back();
    }
}

}  // namespace dino::platform
