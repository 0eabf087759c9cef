#pragma once
// Popup ids. The value is also the queue priority: lower opens first.
#include <array>

namespace dino {

enum class UI {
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
    Export = 16,
    Import = 17,
    Loading = 99,
};

inline constexpr std::array<UI, 18> AllUI = {
    UI::None,    UI::Shop,        UI::Album,   UI::Share,      UI::NewDinosaur, UI::LevelUp,
    UI::Option,  UI::Rate,        UI::Offline, UI::AdsUpgrade, UI::NoSpace,     UI::Quit,
    UI::SpeedUp, UI::AdsProfit5X, UI::NewItem, UI::Export,     UI::Import,      UI::Loading,
};

}  // namespace dino
