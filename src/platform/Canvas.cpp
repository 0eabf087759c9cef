/*
 * Builds root objects for overlay canvases, turns the screen size into a canvas scale, and keeps a
 * text's fitted layout until something it was fitted for changes.
 */
#include "platform/Canvas.h"

#include <cmath>
#include <utility>

#include "platform/GameObject.h"
#include "platform/IRenderer.h"
#include "platform/RectTransform.h"

namespace dino::platform {

GameObject& CreateOverlayCanvas(std::string name, int sortingOrder) {
    GameObject& root = GameObject::Create(std::move(name));
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    return root;
}

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (reference_.x <= 0 || reference_.y <= 0) return 1;
    // Blend in log space, so that wide and tall screens are treated alike.
    const float lw = std::log2(screen.x / reference_.x);
    const float lh = std::log2(screen.y / reference_.y);
    // match_ 0 takes the width's ratio and 1 the height's. At 0.5, a 2160x1920 screen against
    // 1080x1920 has logs 1 and 0, which gives 2^0.5, about 1.41.
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

const TextFit& Text::Fitted(IRenderer& renderer, Vec2 boxPixels, float scale) {
    const FittedFor now{boxPixels,      size_ * scale, smallest_ * scale,
                        outline_.a > 0, version_,      renderer.FontsRegistered()};
    // fittedFor_ starts with version 0 and version_ with 1, so the first call fits. The returned
    // reference is to fit_, which a later refit overwrites.
    if (now.version != fittedFor_.version || now.fonts != fittedFor_.fonts ||
        now.pixelSize != fittedFor_.pixelSize || now.smallest != fittedFor_.smallest ||
        now.outlined != fittedFor_.outlined || now.box.x != fittedFor_.box.x ||
        now.box.y != fittedFor_.box.y) {
        fit_.Fit(renderer, font_, now.pixelSize, now.smallest, text_, boxPixels, now.outlined);
        fittedFor_ = now;
    }
    return fit_;
}

}  // namespace dino::platform
