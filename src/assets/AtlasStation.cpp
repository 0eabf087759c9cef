/*
 * Finds single sprites by name, in two ways that both end in a SpriteAtlas. Bundle sprites ask
 * ResourceStation for the atlas on each call. Scene sprites split their path into group and name
 * and use sceneAtlases_, which the preload fills ahead of time or SceneAtlas fills on first use;
 * its shared pointers keep those atlases loaded.
 */
#include "assets/AtlasStation.h"

#include "assets/AssetName.h"
#include "assets/ResourceStation.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;
using platform::Sprite;

const Sprite* AtlasStation::GetSprite(Bundle bundle, std::string_view spritename) {
    if (!IsAtlasBundle(bundle)) {
        Log::Error("GetSprite: {} is not a sprite atlas bundle", BundleName(bundle));
        return nullptr;
    }
    const SpriteAtlas* atlas = ResourceStation::Instance().LoadAsset<SpriteAtlas>(
        bundle, BundleName(bundle), FileExtension::SpriteAtlas);
    if (atlas == nullptr) return nullptr;
    const Sprite* sprite = atlas->GetSprite(spritename);
    if (sprite == nullptr) Log::Warning("Atlas {} has no sprite {}", atlas->name(), spritename);
    return sprite;
}

const Sprite* AtlasStation::GetSceneSprite(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view group = path.substr(0, slash);
    // "board/Place" has its slash at 5 and gives board and Place. Only the first slash splits, so
    // "board/a/b" leaves the name a/b, which the check below refuses.
    const std::string_view name = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (!IsPlainName(group) || !IsPlainName(name)) {
        Log::Error("GetSceneSprite: \"{}\" is not group/name", path);
        return nullptr;
    }
    const SpriteAtlas* atlas = SceneAtlas(group);
    if (atlas == nullptr) return nullptr;
    const Sprite* sprite = atlas->GetSprite(name);
    if (sprite == nullptr) Log::Warning("Scene sprites {} have no sprite {}", group, name);
    return sprite;
}

std::vector<std::string> AtlasStation::SceneAtlasLocations() const {
    std::vector<std::string> out;
    for (const auto& location : ResourceStation::Instance().loader().Locations())
        if (location.starts_with(AssetLoader::SceneSpriteFolder)) out.push_back(location);
    return out;
}

void AtlasStation::PreloadSceneAtlas(std::string_view location) {
    auto atlas = std::dynamic_pointer_cast<const SpriteAtlas>(
        ResourceStation::Instance().loader().LoadAsset(location));
    // try_emplace keeps an atlas already stored under that name, so a second preload does not
    // release one whose raw pointer SceneAtlas has handed out.
    if (atlas) sceneAtlases_.try_emplace(atlas->name(), std::move(atlas));
}

const SpriteAtlas* AtlasStation::SceneAtlas(std::string_view group) {
    if (auto it = sceneAtlases_.find(group); it != sceneAtlases_.end()) return it->second.get();
    PreloadSceneAtlas(
        fmt::format("{}{}{}", AssetLoader::SceneSpriteFolder, group, FileExtension::SpriteAtlas));
    // The map is keyed by the atlas's own name, so this finds the new atlas only if that name
    // equals the group. A failed load stores nothing, and the next request tries again.
    auto it = sceneAtlases_.find(group);
    return it == sceneAtlases_.end() ? nullptr : it->second.get();
}

}  // namespace dino
