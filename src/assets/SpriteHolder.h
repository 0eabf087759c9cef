#pragma once
// Keeps sprites that a scene object loaded for itself alive as long as it lives, and
// gives their pictures back when it goes: a break screen opened for every video must
// not leave its pictures behind each time.
#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace dino::platform {
class IRenderer;
}

namespace dino {

class SpriteHolder : public platform::Behaviour {
public:
    // Loads an SVG from the asset folder; null when it cannot be read.
    const platform::Sprite* Load(const std::string& relativePath,
                                 platform::Vec2 pivot = {0.5f, 0.5f});

    void OnDestroy() override;

private:
    std::deque<platform::Sprite> sprites_;
    // The renderer that made them: it outlives the world's objects, the engine may not.
    platform::IRenderer* renderer_ = nullptr;
};

}  // namespace dino
