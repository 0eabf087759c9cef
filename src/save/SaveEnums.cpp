/*
 * Builds the text of a tip set by walking a table of single bits and collecting the names of those
 * that are set.
 */
#include "save/SaveEnums.h"

#include <array>
#include <utility>

namespace dino {

std::string ToString(FeatureTip tips) {
    // The table order is the output order, so keep it ascending; a tip left out here turns every
    // set that holds it into a number.
    static constexpr std::array<std::pair<FeatureTip, const char*>, 15> names{{
        {FeatureTip::ClickBuy1st, "ClickBuy1st"},
        {FeatureTip::ClickBuy2nd, "ClickBuy2nd"},
        {FeatureTip::DragToMerge1, "DragToMerge1"},
        {FeatureTip::DragToTrack1, "DragToTrack1"},
        {FeatureTip::NewBox, "NewBox"},
        {FeatureTip::OpenBox, "OpenBox"},
        {FeatureTip::DragToMerge2, "DragToMerge2"},
        {FeatureTip::DragToTrack2, "DragToTrack2"},
        {FeatureTip::DinosaurLv4, "DinosaurLv4"},
        {FeatureTip::DinosaurLv5, "DinosaurLv5"},
        {FeatureTip::DinosaurLv6, "DinosaurLv6"},
        {FeatureTip::DinosaurLv7, "DinosaurLv7"},
        {FeatureTip::OpenShop, "OpenShop"},
        {FeatureTip::RunCountGE2, "RunCountGE2"},
        {FeatureTip::Sale, "Sale"},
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
    // 5 is 1 + 4 and gives "ClickBuy1st, DragToMerge1"; 17 leaves bit 16 unnamed, so the result is
    // "17".
    return named == value ? text : std::to_string(value);
}

}  // namespace dino
