#pragma once
// A picture on a texture, with its pivot and its size in world units.
#include <cstdint>
#include <string>

#include "platform/Math.h"

namespace dino::platform {

using TextureId = uint32_t;
constexpr TextureId NoTexture = 0;

struct Sprite {
    std::string name;
    TextureId texture = NoTexture;
    Rect source;             // pixels inside the texture
    Vec2 pivot{0.5f, 0.5f};  // 0..1 from the lower-left corner
    Vec2 size{1, 1};         // world units at scale 1
};

}  // namespace dino::platform
