#include "assets/InstallCheck.h"

#include <fmt/format.h>

#include "assets/AssetName.h"
#include "assets/FileExtension.h"
#include "assets/GameTables.h"
#include "assets/ResourceStation.h"
#include "platform/Log.h"

namespace dino {

namespace {

// The scene sprite groups (sprites/<group>/) the screens draw from.
constexpr std::string_view Groups[] = {"background", "board",    "box", "effects",
                                       "track",      "tutorial", "ui"};
constexpr Bundle AtlasBundles[] = {Bundle::DinosaurSpriteAtlas, Bundle::BackgroundIconAtlas,
                                   Bundle::PropsAtlas, Bundle::PhotoAtlas};

}  // namespace

std::string FindBrokenFiles(ResourceStation& station) {
    std::string missing;
    auto add = [&missing](const std::string& line) {
        missing += (missing.empty() ? "" : "\n") + line;
    };
    const AssetLoader& loader = station.loader();
    // Each sprite folder is one atlas of the catalogue.
    auto require = [&](std::string_view folder, std::string_view name) {
        if (!loader.Contains(fmt::format("{}{}{}", folder, name, FileExtension::SpriteAtlas)))
            add(fmt::format("Missing: {}{}/", folder, name));
    };
    for (Bundle bundle : AtlasBundles) require(AssetLoader::AtlasFolder, BundleName(bundle));
    for (std::string_view group : Groups) require(AssetLoader::SceneSpriteFolder, group);
    // The texts as the preload reads them, so that no table is a cache miss.
    station.asyncPreLoadAllAsset<TextAsset>(Bundle::Table);
    for (std::string_view table : GameTableNames())
        if (!LoadGameTable(table)) add(fmt::format("The game table {} could not be loaded", table));
    if (!missing.empty())
        platform::Log::Error("The install in {} is broken:\n{}", loader.root(), missing);
    return missing;
}

}  // namespace dino
