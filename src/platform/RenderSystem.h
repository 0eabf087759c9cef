#pragma once
// Draws a frame: the world through the main camera, sorted by layer and order,
// then the UI canvases in sort order. A frame that would draw the same picture as
// the one on the screen is not drawn again.
#include <cstdint>
#include <vector>

#include "platform/DrawList.h"
#include "platform/UiLayout.h"

namespace dino::platform {

class IRenderer;
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

class RenderSystem {
public:
    // True when the frame reached the screen.
    bool Render(IRenderer& renderer, UiLayout& ui);

private:
    struct Item {
        int layer, order, subLayer, subOrder;
        uint64_t seq;
        const SpriteRenderer* renderer;
        const ParticleSystem* particles = nullptr;
        const TrailRenderer* trail = nullptr;
        float alpha = 1;  // of the sprite's sorting group
    };
    void DrawWorld(IRenderer& renderer);
    void DrawUi(IRenderer& renderer, const UiLayout& ui);
    std::vector<Item> items_;
    DrawList list_;
};

}  // namespace dino::platform
