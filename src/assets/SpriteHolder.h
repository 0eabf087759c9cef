#pragma once
// Keeps sprites that a scene object loaded for itself alive as long as it lives.
#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace dino {

class SpriteHolder : public platform::Behaviour {
public:
    // Loads an SVG from the asset folder; null when it cannot be read.
    const platform::Sprite* Load(const std::string& relativePath,
                                 platform::Vec2 pivot = {0.5f, 0.5f});

private:
    std::deque<platform::Sprite> sprites_;
};

}  // namespace dino
