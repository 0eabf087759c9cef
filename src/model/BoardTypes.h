#pragma once
// The values of the model that the saved game stores as they are: what a box is, where
// a runner is on its lap, a kind's purchases, the decorations owned.
#include "platform/Math.h"

namespace dino {

// The board grows to this many places (from level 12 on).
constexpr int MaxPlaceCount = 15;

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

// Where a runner is on the track: the one value of a place that its view owns and the
// model stores for the next start.
struct DinosaurRunSaveState {
    platform::Vec2 Pos;
    platform::Vec3 Angle;
    DinosaurRunState State = DinosaurRunState::None;

    bool operator==(const DinosaurRunSaveState&) const = default;
};

// The purchases of one kind: how many were paid (the price grows with each) and whether
// a discount won in the shop waits for the kind's shop row.
struct DinosaurBuyState {
    int MoneyTimes = 0;
    bool HaveDiscount = false;

    bool operator==(const DinosaurBuyState&) const = default;
};

constexpr FeatureDeco operator|(FeatureDeco a, FeatureDeco b) {
    return static_cast<FeatureDeco>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr FeatureDeco operator&(FeatureDeco a, FeatureDeco b) {
    return static_cast<FeatureDeco>(static_cast<int>(a) & static_cast<int>(b));
}

// Every bit that names a decoration.
inline constexpr FeatureDeco KnownDecorations =
    FeatureDeco::TrackLand | FeatureDeco::Endline | FeatureDeco::Shed | FeatureDeco::Tree |
    FeatureDeco::Trilobite | FeatureDeco::Egg | FeatureDeco::Volcanic | FeatureDeco::Pool;

}  // namespace dino
