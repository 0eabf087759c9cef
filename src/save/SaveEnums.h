#pragma once
// The enumerations that the saved game stores as integers. They belong to the
// tutorial, the board and the track, but the saved tree is their first user, so they
// are defined once here.
#include <string>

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

// A bit set of unlocked background decorations.
enum class FeatureDeco : int {
    None = 0,
    TrackLand = 1,
    Endline = 2,
    Shed = 4,
    Tree = 8,
    Trilobite = 16,
    Egg = 32,
    Volcanic = 64,
    Pool = 128,
};

enum class BoxType : int { None = 0, Common = 1, AdsFree = 2, AdsUpgrade = 3, Tutorial = 4 };

enum class DinosaurRunState : int {
    None = 0,
    StraightUp = 1,
    UpperCircle = 2,
    StraightDown = 3,
    DownCircle = 4,
    Ready = 5,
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
constexpr FeatureDeco operator|(FeatureDeco a, FeatureDeco b) {
    return static_cast<FeatureDeco>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FeatureDeco operator&(FeatureDeco a, FeatureDeco b) {
    return static_cast<FeatureDeco>(static_cast<int>(a) & static_cast<int>(b));
}

// Every bit that names a decoration.
inline constexpr FeatureDeco KnownFeatureDecos =
    FeatureDeco::TrackLand | FeatureDeco::Endline | FeatureDeco::Shed | FeatureDeco::Tree |
    FeatureDeco::Trilobite | FeatureDeco::Egg | FeatureDeco::Volcanic | FeatureDeco::Pool;

// The standard text of the tip set: the names of the set bits in ascending value
// order joined by ", "; "None" for the empty set; the plain integer when a bit has no
// name.
std::string ToString(FeatureTip tips);

}  // namespace dino
