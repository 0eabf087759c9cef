#include "assets/InstallCheck.h"

#include <fmt/format.h>

#include "assets/AssetName.h"
#include "assets/GameTables.h"
#include "assets/ResourceStation.h"
#include "assets/sFileExtension.h"

namespace dino {

namespace {

constexpr std::string_view Groups[] = {"background", "board",    "box", "effects",
                                       "track",      "tutorial", "ui"};
constexpr eBundle AtlasBundles[] = {eBundle::DinosaurSpriteAtlas, eBundle::BackgroundIconAtlas,
                                    eBundle::PropsAtlas, eBundle::PhotoAtlas};

}  // namespace

std::span<const std::string_view> SceneSpriteGroups() {
    return Groups;
}

std::string FindBrokenFiles(ResourceStation& station) {
    std::string missing;
    auto add = [&missing](const std::string& line) {
        missing += (missing.empty() ? "" : "\n") + line;
    };
    const AssetLoader& loader = station.loader();
    for (eBundle bundle : AtlasBundles) {
        const std::string_view name = BundleName(bundle);
        if (!loader.Contains(
                fmt::format("{}{}{}", AssetLoader::AtlasFolder, name, sFileExtension::SpriteAtlas)))
            add(fmt::format("Missing: {}/{}{}/", loader.root(), AssetLoader::AtlasFolder, name));
    }
    for (std::string_view group : Groups) {
        if (!loader.Contains(fmt::format("{}{}{}", AssetLoader::SceneSpriteFolder, group,
                                         sFileExtension::SpriteAtlas)))
            add(fmt::format("Missing: {}/{}{}/", loader.root(), AssetLoader::SceneSpriteFolder,
                            group));
    }
    // The texts as the preload reads them, so that no table is a cache miss.
    station.asyncPreLoadAllAsset<TextAsset>(eBundle::Table);
    for (std::string_view table : GameTableNames())
        if (!LoadGameTable(table)) add(fmt::format("The game table {} could not be loaded", table));
    return missing;
}

}  // namespace dino
