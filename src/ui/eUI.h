#pragma once
// Popup ids. The value is also the queue priority: lower opens first.
#include <array>

namespace dino {

enum class eUI {
    None = 0,
    Shop = 1,
    Album = 2,
    Share = 3,
    NewDinosaur = 4,
    LevelUp = 5,
    Option = 6,
    Rate = 7,
    Offline = 8,
    AdsUpgrade = 9,
    NoSpace = 11,
    Quit = 12,
    SpeedUp = 13,
    AdsProfit5X = 14,
    NewItem = 15,
    Loading = 99,
};

inline constexpr std::array<eUI, 16> AllUI = {
    eUI::None,    eUI::Shop,       eUI::Album,   eUI::Share,   eUI::NewDinosaur, eUI::LevelUp,
    eUI::Option,  eUI::Rate,       eUI::Offline, eUI::AdsUpgrade, eUI::NoSpace,  eUI::Quit,
    eUI::SpeedUp, eUI::AdsProfit5X, eUI::NewItem, eUI::Loading,
};

}  // namespace dino
