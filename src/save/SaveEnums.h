#pragma once
// The enumerations that the saved game stores as integers. The board's own (boxes,
// run states, decorations) are the model's, in model/BoardTypes.h; the tutorial's are
// defined here, the saved tree being their first user.
#include <string>

#include "model/BoardTypes.h"

namespace dino {

enum class TutorialStep : int { None = 0 };

// A bit set of completed tips.
enum class FeatureTip : int {
    None = 0,
    ClickBuy1st = 1,
    ClickBuy2nd = 2,
    DragToMerge1 = 4,
    DragToTrack1 = 8,
    NewBox = 32,
    OpenBox = 64,
    DragToMerge2 = 128,
    DragToTrack2 = 256,
    DinosaurLv4 = 1024,
    DinosaurLv5 = 2048,
    DinosaurLv6 = 4096,
    DinosaurLv7 = 8192,
    OpenShop = 16384,
    RunCountGE2 = 32768,
    Sale = 65536,
};

constexpr FeatureTip operator|(FeatureTip a, FeatureTip b) {
    return static_cast<FeatureTip>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FeatureTip operator&(FeatureTip a, FeatureTip b) {
    return static_cast<FeatureTip>(static_cast<int>(a) & static_cast<int>(b));
}
// Every tip done: a player past the tutorial.
inline constexpr FeatureTip AllFeatureTips =
    FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd | FeatureTip::DragToMerge1 |
    FeatureTip::DragToTrack1 | FeatureTip::NewBox | FeatureTip::OpenBox | FeatureTip::DragToMerge2 |
    FeatureTip::DragToTrack2 | FeatureTip::DinosaurLv4 | FeatureTip::DinosaurLv5 |
    FeatureTip::DinosaurLv6 | FeatureTip::DinosaurLv7 | FeatureTip::OpenShop |
    FeatureTip::RunCountGE2 | FeatureTip::Sale;
// The standard text of the tip set: the names of the set bits in ascending value
// order joined by ", "; "None" for the empty set; the plain integer when a bit has no
// name.
std::string ToString(FeatureTip tips);

}  // namespace dino
