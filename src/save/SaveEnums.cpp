#include "save/SaveEnums.h"

#include <array>
#include <utility>

namespace dino {

std::string ToString(eFeatureTip tips) {
    static constexpr std::array<std::pair<eFeatureTip, const char*>, 15> names{{
        {eFeatureTip::ClickBuy1st, "ClickBuy1st"},
        {eFeatureTip::ClickBuy2nd, "ClickBuy2nd"},
        {eFeatureTip::DragToMerge1, "DragToMerge1"},
        {eFeatureTip::DragToTrack1, "DragToTrack1"},
        {eFeatureTip::NewBox, "NewBox"},
        {eFeatureTip::OpenBox, "OpenBox"},
        {eFeatureTip::DragToMerge2, "DragToMerge2"},
        {eFeatureTip::DragToTrack2, "DragToTrack2"},
        {eFeatureTip::DinosaurLv4, "DinosaurLv4"},
        {eFeatureTip::DinosaurLv5, "DinosaurLv5"},
        {eFeatureTip::DinosaurLv6, "DinosaurLv6"},
        {eFeatureTip::DinosaurLv7, "DinosaurLv7"},
        {eFeatureTip::OpenShop, "OpenShop"},
        {eFeatureTip::RunCountGE2, "RunCountGE2"},
        {eFeatureTip::Sale, "Sale"},
    }};
    const int value = static_cast<int>(tips);
    if (value == 0) return "None";
    std::string text;
    int named = 0;
    for (const auto& [tip, name] : names) {
        const int bit = static_cast<int>(tip);
        if ((value & bit) == 0) continue;
        named |= bit;
        if (!text.empty()) text += ", ";
        text += name;
    }
    return named == value ? text : std::to_string(value);
}

}  // namespace dino
