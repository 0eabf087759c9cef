/*
 * Reads an SVG, has the atlas code turn it into a sprite with the engine's renderer, and keeps the
 * result until OnDestroy hands each texture back to that same renderer.
 */
#include "assets/SpriteHolder.h"

#include "assets/ReadFile.h"
#include "assets/ResourceStation.h"
#include "assets/SpriteAtlas.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace dino {

const platform::Sprite* SpriteHolder::Load(const std::string& relativePath, platform::Vec2 pivot) {
    const std::filesystem::path path =
        std::filesystem::path(ResourceStation::AssetRootPath()) / relativePath;
    std::string svg;
    if (!ReadFile(path, svg)) {
        platform::Log::Error("Cannot read sprite file {}", path.string());
        return nullptr;
    }
    renderer_ = &platform::Engine::Get().renderer();
    auto sprite = SpriteAtlas::MakeSprite(path.stem().string(), svg, *renderer_, pivot);
    if (!sprite) return nullptr;
    // A deque does not move its elements on push_back, so pointers from earlier Load calls stay
    // valid until OnDestroy.
    sprites_.push_back(std::move(*sprite));
    return &sprites_.back();
}

void SpriteHolder::OnDestroy() {
    for (const platform::Sprite& s : sprites_) renderer_->DestroyTexture(s.texture);
    sprites_.clear();
}

}  // namespace dino
