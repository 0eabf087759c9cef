/*
 * Two parallel switches translate a bundle id into text: one gives the name, the other the
 * catalogue folder. IsAtlasBundle has no list of its own and asks BundleFolder, so folder text and
 * atlas test must stay in step. The functions keep no state and can be called in any order.
 */
#include "assets/eBundle.h"

namespace dino {

// Every enumerator has a case, and there is no default. A number without an enumerator, such as 6,
// which the numbering skips, falls out of the switch and gives an empty view. The views point at
// string literals, so they stay valid for the whole run.
std::string_view BundleName(eBundle bundle) {
    switch (bundle) {
        case eBundle::Game:
            return "Game";
        case eBundle::UI:
            return "UI";
        case eBundle::Element:
            return "Element";
        case eBundle::Particle:
            return "Particle";
        case eBundle::Background:
            return "Background";
        case eBundle::DinosaurSpriteAtlas:
            return "DinosaurSpriteAtlas";
        case eBundle::BackgroundIconAtlas:
            return "BackgroundIconAtlas";
        case eBundle::PropsAtlas:
            return "PropsAtlas";
        case eBundle::PhotoAtlas:
            return "PhotoAtlas";
        case eBundle::Table:
            return "Table";
        case eBundle::TuningAsset:
            return "TuningAsset";
        case eBundle::BGM:
            return "BGM";
        case eBundle::Sound:
            return "Sound";
        case eBundle::Font:
            return "Font";
        case eBundle::Tutorial:
            return "Tutorial";
        case eBundle::BoxAnimate:
            return "BoxAnimate";
        case eBundle::DinosaurAnimate:
            return "DinosaurAnimate";
        case eBundle::DinosaurRunAnimate:
            return "DinosaurRunAnimate";
    }
    return "";
}

std::string_view BundleFolder(eBundle bundle) {
    switch (bundle) {
        case eBundle::Game:
            return "templates/game/";
        case eBundle::UI:
            return "templates/ui/";
        case eBundle::Element:
            return "templates/element/";
        case eBundle::Particle:
            return "templates/particle/";
        case eBundle::Background:
            return "templates/background/";
        // Four ids fall through to one folder, so the folder alone can't tell these bundles apart;
        // the name can.
        case eBundle::DinosaurSpriteAtlas:
        case eBundle::BackgroundIconAtlas:
        case eBundle::PropsAtlas:
        case eBundle::PhotoAtlas:
            return "atlases/";
        case eBundle::Table:
            return "tables/";
        case eBundle::TuningAsset:
            return "tuning/";
        case eBundle::BGM:
            return "music/bgm/";
        case eBundle::Sound:
            return "music/sound/";
        case eBundle::Font:
            return "fonts/";
        case eBundle::Tutorial:
            return "animations/tutorial/";
        case eBundle::BoxAnimate:
            return "animations/box/";
        case eBundle::DinosaurAnimate:
            return "animations/dinosaur/";
        case eBundle::DinosaurRunAnimate:
            return "animations/running/";
    }
    return "";
}

bool IsAtlasBundle(eBundle bundle) {
    // string_view compares the characters, not the pointers. Changing the folder text in
    // BundleFolder without changing it here would make this false for all four atlas bundles.
    return BundleFolder(bundle) == "atlases/";
}

}  // namespace dino
