#include "platform/Canvas.h"

#include <cmath>

namespace dino::platform {

float CanvasScaler::ScaleFactor(Vec2 screen) const {
    if (reference_.x <= 0 || reference_.y <= 0) return 1;
    // Blend in log space, so that wide and tall screens are treated alike.
    const float lw = std::log2(screen.x / reference_.x);
    const float lh = std::log2(screen.y / reference_.y);
    return std::pow(2.0f, lw + (lh - lw) * match_);
}

}  // namespace dino::platform
