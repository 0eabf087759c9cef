#pragma once
// The upper-left and lower-right corners of an axis-aligned box, for drop tests.
#include "platform/Math.h"

namespace dino {

struct ColliderPoint {
    platform::Vec3 LeftUp;
    platform::Vec3 RightDown;

    constexpr ColliderPoint() = default;
    constexpr ColliderPoint(platform::Vec3 leftUp, platform::Vec3 rightDown)
        : LeftUp(leftUp), RightDown(rightDown) {}
    constexpr bool operator==(const ColliderPoint&) const = default;
};

}  // namespace dino
