#pragma once
// Bundle ids of the asset catalogue. A bundle's name is the prefix of its cache keys.
#include <array>
#include <string_view>

namespace dino {

enum class Bundle {
    Game = 0,
    UI = 1,
    Element = 2,
    Particle = 3,
    Background = 4,
    DinosaurSpriteAtlas = 5,
    BackgroundIconAtlas = 7,
    PropsAtlas = 8,
    PhotoAtlas = 9,
    Table = 10,
    TuningAsset = 11,
    BGM = 12,
    Sound = 13,
    Font = 14,
    Tutorial = 15,
    BoxAnimate = 16,
    DinosaurAnimate = 17,
    DinosaurRunAnimate = 18,
};

inline constexpr std::array<Bundle, 18> AllBundles = {
    Bundle::Game,
    Bundle::UI,
    Bundle::Element,
    Bundle::Particle,
    Bundle::Background,
    Bundle::DinosaurSpriteAtlas,
    Bundle::BackgroundIconAtlas,
    Bundle::PropsAtlas,
    Bundle::PhotoAtlas,
    Bundle::Table,
    Bundle::TuningAsset,
    Bundle::BGM,
    Bundle::Sound,
    Bundle::Font,
    Bundle::Tutorial,
    Bundle::BoxAnimate,
    Bundle::DinosaurAnimate,
    Bundle::DinosaurRunAnimate,
};

// "Game", "UI", ...: the enumerator's own name.
std::string_view BundleName(Bundle bundle);
// Folder of the bundle inside the catalogue, relative to the asset root, ending in "/".
std::string_view BundleFolder(Bundle bundle);
// The four bundles that hold sprite atlases; they share one folder.
bool IsAtlasBundle(Bundle bundle);

}  // namespace dino
