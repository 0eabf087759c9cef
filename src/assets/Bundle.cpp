/*
 * Maps each bundle id to the two strings that catalogue addresses are built from, a name and a
 * folder, and derives the atlas test from the folder. The functions are plain switches without
 * state, so they can be called at any time and in any order.
 */
#include "assets/Bundle.h"

namespace dino {

// For atlas bundles the name is also the asset's name: PropsAtlas is asked for as
// atlases/PropsAtlas.spriteatlas, so changing that string changes which folder must exist on disk.
// The return after the switch serves values that match no enumerator, such as 6, which the enum
// leaves out.
std::string_view BundleName(Bundle bundle) {
    switch (bundle) {
        case Bundle::Game:
            return "Game";
        case Bundle::UI:
            return "UI";
        case Bundle::Element:
            return "Element";
        case Bundle::Particle:
            return "Particle";
        case Bundle::Background:
            return "Background";
        case Bundle::DinosaurSpriteAtlas:
            return "DinosaurSpriteAtlas";
        case Bundle::BackgroundIconAtlas:
            return "BackgroundIconAtlas";
        case Bundle::PropsAtlas:
            return "PropsAtlas";
        case Bundle::PhotoAtlas:
            return "PhotoAtlas";
        case Bundle::Table:
            return "Table";
        case Bundle::TuningAsset:
            return "TuningAsset";
        case Bundle::BGM:
            return "BGM";
        case Bundle::Sound:
            return "Sound";
        case Bundle::Font:
            return "Font";
        case Bundle::Tutorial:
            return "Tutorial";
        case Bundle::BoxAnimate:
            return "BoxAnimate";
        case Bundle::DinosaurAnimate:
            return "DinosaurAnimate";
        case Bundle::DinosaurRunAnimate:
            return "DinosaurRunAnimate";
    }
    return "";
}

std::string_view BundleFolder(Bundle bundle) {
    switch (bundle) {
        case Bundle::Game:
            return "templates/game/";
        case Bundle::UI:
            return "templates/ui/";
        case Bundle::Element:
            return "templates/element/";
        case Bundle::Particle:
            return "templates/particle/";
        case Bundle::Background:
            return "templates/background/";
        // These four differ only by name within one folder. The string has to stay equal to the
        // one IsAtlasBundle compares with and to AssetLoader::AtlasFolder, which the install check
        // uses.
        case Bundle::DinosaurSpriteAtlas:
        case Bundle::BackgroundIconAtlas:
        case Bundle::PropsAtlas:
        case Bundle::PhotoAtlas:
            return "atlases/";
        case Bundle::Table:
            return "tables/";
        case Bundle::TuningAsset:
            return "tuning/";
        case Bundle::BGM:
            return "music/bgm/";
        case Bundle::Sound:
            return "music/sound/";
        case Bundle::Font:
            return "fonts/";
        case Bundle::Tutorial:
            return "animations/tutorial/";
        case Bundle::BoxAnimate:
            return "animations/box/";
        case Bundle::DinosaurAnimate:
            return "animations/dinosaur/";
        case Bundle::DinosaurRunAnimate:
            return "animations/running/";
    }
    return "";
}

// string_view compares the characters, not the pointers. A bundle given this folder in
// BundleFolder therefore counts as an atlas bundle without a change here.
bool IsAtlasBundle(Bundle bundle) {
    return BundleFolder(bundle) == "atlases/";
}

}  // namespace dino
