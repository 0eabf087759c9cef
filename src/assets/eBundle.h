#pragma once
// Bundle ids of the asset catalogue. A bundle's name is the prefix of its cache keys.
#include <array>
#include <string_view>

namespace dino {

enum class eBundle {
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

inline constexpr std::array<eBundle, 18> AllBundles = {
    eBundle::Game,
    eBundle::UI,
    eBundle::Element,
    eBundle::Particle,
    eBundle::Background,
    eBundle::DinosaurSpriteAtlas,
    eBundle::BackgroundIconAtlas,
    eBundle::PropsAtlas,
    eBundle::PhotoAtlas,
    eBundle::Table,
    eBundle::TuningAsset,
    eBundle::BGM,
    eBundle::Sound,
    eBundle::Font,
    eBundle::Tutorial,
    eBundle::BoxAnimate,
    eBundle::DinosaurAnimate,
    eBundle::DinosaurRunAnimate,
};

// "Game", "UI", ...: the enumerator's own name.
std::string_view BundleName(eBundle bundle);
// Folder of the bundle inside the catalogue, relative to the asset root, ending in "/".
std::string_view BundleFolder(eBundle bundle);
// The four bundles that hold sprite atlases; they share one folder.
bool IsAtlasBundle(eBundle bundle);

}  // namespace dino
