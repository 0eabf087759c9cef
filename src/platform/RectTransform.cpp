#include "platform/RectTransform.h"

namespace dino::platform {

Vec2 RectTransform::Size(Vec2 parent) const {
    return {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::LocalRect(Vec2 parent) const {
    // Parent space has its pivot at the origin; callers shift by the parent's pivot.
    const Vec2 size = Size(parent);
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

}  // namespace dino::platform
