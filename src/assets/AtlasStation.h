#pragma once
// Single sprites out of the sprite atlases. The four atlas bundles each name one
// atlas (atlases/<Bundle>/); the scene and UI sprites (sprites/<group>/) are atlases
// too, one per group folder, asked for as "group/name".
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assets/Bundle.h"
#include "assets/SpriteAtlas.h"
#include "core/Singleton.h"
#include "data/TableBase.h"

namespace dino {

class AtlasStation : public Singleton<AtlasStation> {
public:
    // The sprite of the atlas named after the bundle; null (logged) when it lacks it.
    const platform::Sprite* GetSprite(Bundle bundle, std::string_view spritename);
    // "board/Place" is sprites/board/Place.svg.
    const platform::Sprite* GetSceneSprite(std::string_view path);

    // Catalogue addresses of the scene sprite groups, for the preload.
    std::vector<std::string> SceneAtlasLocations() const;
    void PreloadSceneAtlas(std::string_view location);

private:
    const SpriteAtlas* SceneAtlas(std::string_view group);

    std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>, TableKeyHash,
                       std::equal_to<>>
        sceneAtlases_;
};

}  // namespace dino
