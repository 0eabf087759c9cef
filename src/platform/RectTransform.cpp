/*
 * Resolves a rectangle's size: the parent's size times the anchor span, plus sizeDelta, per axis.
 */
#include "platform/RectTransform.h"

namespace dino::platform {

Vec2 RectTransform::Size(Vec2 parent) const {
    return {parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

}  // namespace dino::platform
