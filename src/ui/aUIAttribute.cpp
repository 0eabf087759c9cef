/*
 * Does for eUI what UIAttribute does for UI: one switch pairs each popup id with its class and
 * template names, the getters pick a field from it, and a search over AllUI leads from a class
 * name back to the id.
 */
#include "ui/aUIAttribute.h"

namespace dino {

// Writes attribute only when it returns true, so callers must test the result first. The names
// here and in UIAttribute::Retrieve are separate copies: a change to one does not reach the other.
bool aUIAttribute::Retrieve(eUI value, aUIAttribute& attribute) {
    switch (value) {
        case eUI::Shop: attribute = {"PopupShop", "PopupShop"}; return true;
        case eUI::Album: attribute = {"PopupAlbum", "PopupAlbum"}; return true;
        case eUI::Share: attribute = {"PopupShare", "PopupShare"}; return true;
        case eUI::NewDinosaur: attribute = {"PopupNewDinosaur", "PopupNewDinosaur"}; return true;
        case eUI::LevelUp: attribute = {"PopupLevelUp", "PopupLevelUp"}; return true;
        case eUI::Option: attribute = {"PopupOption", "PopupOption"}; return true;
        case eUI::Rate: attribute = {"PopupRate", "PopupRate"}; return true;
        case eUI::Offline: attribute = {"PopupOffline", "PopupOffline"}; return true;
        case eUI::AdsUpgrade: attribute = {"PopupAdsUpgrade", "PopupAdsUpgrade"}; return true;
        case eUI::NoSpace: attribute = {"PopupNoSpace", "PopupNoSpace"}; return true;
        case eUI::Quit: attribute = {"PopupQuit", "PopupQuit"}; return true;
        case eUI::SpeedUp: attribute = {"PopupSpeedUp", "PopupSpeedUp"}; return true;
        case eUI::AdsProfit5X: attribute = {"PopupAdsProfit5X", "PopupAdsProfit5X"}; return true;
        case eUI::NewItem: attribute = {"PopupNewItem", "PopupNewItem"}; return true;
        case eUI::Loading: attribute = {"PopupLoading", "PopupLoading"}; return true;
        case eUI::None: break;
    }
    return false;
}

// For Quit this gives "PopupQuit"; for None it gives nullopt, not an empty view.
std::optional<std::string_view> aUIAttribute::GetClassType(eUI value) {
    aUIAttribute a;
    if (!Retrieve(value, a)) return std::nullopt;
    return a.classType;
}

std::optional<std::string_view> aUIAttribute::GetFileName(eUI value) {
    aUIAttribute a;
    if (!Retrieve(value, a)) return std::nullopt;
    return a.name;
}

eUI aUIAttribute::GetUIClassType(std::string_view classType) {
    // "PopupQuit" is met at index 11 of AllUI and returns Quit, whose value is 12: no id has the
    // value 10, so index and value part there.
    for (eUI ui : AllUI)
        if (GetClassType(ui) == classType) return ui;
    return eUI::None;
}

}  // namespace dino
