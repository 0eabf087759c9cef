/*
 * Maps popup ids to the class and asset names of their popups, and class names back to ids.
 * Retrieve's switch is the one table: the two getters turn its false into nullopt, and the reverse
 * lookup walks AllUI through GetClassType. A new popup therefore needs both a case here and an
 * entry in AllUI, or UIStation cannot reach it from its class.
 */
#include "ui/UIAttribute.h"

namespace dino {

// On false the attribute keeps its former content, so read it after a true result. The views point
// at string literals, which live for the whole run.
bool UIAttribute::Retrieve(UI value, UIAttribute& attribute) {
    switch (value) {
        case UI::Shop:
            attribute = {"PopupShop", "PopupShop"};
            return true;
        case UI::Album:
            attribute = {"PopupAlbum", "PopupAlbum"};
            return true;
        case UI::Share:
            attribute = {"PopupShare", "PopupShare"};
            return true;
        case UI::NewDinosaur:
            attribute = {"PopupNewDinosaur", "PopupNewDinosaur"};
            return true;
        case UI::LevelUp:
            attribute = {"PopupLevelUp", "PopupLevelUp"};
            return true;
        case UI::Option:
            attribute = {"PopupOption", "PopupOption"};
            return true;
        case UI::Rate:
            attribute = {"PopupRate", "PopupRate"};
            return true;
        case UI::Offline:
            attribute = {"PopupOffline", "PopupOffline"};
            return true;
        case UI::AdsUpgrade:
            attribute = {"PopupAdsUpgrade", "PopupAdsUpgrade"};
            return true;
        case UI::NoSpace:
            attribute = {"PopupNoSpace", "PopupNoSpace"};
            return true;
        case UI::Quit:
            attribute = {"PopupQuit", "PopupQuit"};
            return true;
        case UI::SpeedUp:
            attribute = {"PopupSpeedUp", "PopupSpeedUp"};
            return true;
        case UI::AdsProfit5X:
            attribute = {"PopupAdsProfit5X", "PopupAdsProfit5X"};
            return true;
        case UI::NewItem:
            attribute = {"PopupNewItem", "PopupNewItem"};
            return true;
        case UI::Export:
            attribute = {"PopupExport", "PopupExport"};
            return true;
        case UI::Import:
            attribute = {"PopupImport", "PopupImport"};
            return true;
        case UI::Loading:
            attribute = {"PopupLoading", "PopupLoading"};
            return true;
        // There is no default, so a compiler that warns about unhandled enumerators can report an
        // id without a case.
        case UI::None:
            break;
    }
    return false;
}

std::optional<std::string_view> UIAttribute::GetClassType(UI value) {
    UIAttribute a;
    if (!Retrieve(value, a)) return std::nullopt;
    return a.classType;
}

std::optional<std::string_view> UIAttribute::GetFileName(UI value) {
    UIAttribute a;
    if (!Retrieve(value, a)) return std::nullopt;
    return a.name;
}

// For "PopupAlbum" the loop passes None and Shop and stops at Album. None yields nullopt, which
// equals no string.
UI UIAttribute::GetUIClassType(std::string_view classType) {
    for (UI ui : AllUI)
        if (GetClassType(ui) == classType) return ui;
    return UI::None;
}

}  // namespace dino
