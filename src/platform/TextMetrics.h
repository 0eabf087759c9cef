#pragma once
// How a line of text takes room on screen, shared by the renderers that draw it and the
// label layout that fits it into its box.
#include <algorithm>
#include <cmath>

namespace dino::platform {

// A text is drawn at a whole pixel size.
inline int TextPixels(float pixelSize) {
    return std::max(1, static_cast<int>(std::lround(pixelSize)));
}
// The height of one line of a text box.
inline float LineHeight(int px) {
    return static_cast<float>(px) * 1.2f;
}
// The outline's thickness; it widens the line by as much on each side.
inline int OutlinePixels(int px) {
    return std::max(1, px / 12);
}

}  // namespace dino::platform
