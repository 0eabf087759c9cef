/*
 * Loads SVG sprites from below the assets root, scaled for the renderer's current output size, and
 * keeps them.
 */
#include "app/SpriteHolder.h"

#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/SvgSprite.h"

namespace dino {

const platform::Sprite* SpriteHolder::Load(const std::string& relativePath, platform::Vec2 pivot) {
    auto& renderer = platform::Engine::Get().renderer();
    auto sprite = platform::LoadSvgSpriteFile(renderer, (GameApp::AssetsRoot() / relativePath).string(), pivot,
                                              platform::SvgPixelScale(renderer.OutputSize()));
    if (!sprite) return nullptr;
    sprites_.push_back(std::move(*sprite));
    // Points into sprites_, so it is valid no longer than that element.
    return &sprites_.back();
}

}  // namespace dino
