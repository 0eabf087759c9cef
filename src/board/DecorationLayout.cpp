#include "board/DecorationLayout.h"

#include "board/DecorationAttribute.h"

namespace dino {

namespace {

// Above the screen's bottom edge: the strip between the track and the bottom buttons.
constexpr float BottomStripHeight = 0.7f;

}  // namespace

DecorationSpot DecorationLayout::Spot(FeatureDeco decoration, float cameraSize, float cameraY) {
    const float bottom = cameraY - cameraSize + BottomStripHeight;
    switch (decoration) {
        case FeatureDeco::Tree:  // under the level star
            return {{-4.8f, 7.05f}, 0.36f};
        case FeatureDeco::Shed:  // under the options button, by the start
            return {{4.75f, 7.05f}, 0.42f};
        case FeatureDeco::Egg:  // above the speed-up button
            return {{-4.85f, -6.75f}, 0.6f};
        case FeatureDeco::Volcanic:  // above the album button
            return {{4.92f, -6.5f}, 0.32f};
        case FeatureDeco::Pool:  // below the track, left of the bin
            return {{-1.85f, bottom}, 0.7f};
        case FeatureDeco::Trilobite:  // below the track, right of the bin
            return {{1.75f, bottom}, 0.9f};
        default:
            return {DecorationAttribute::GetPosition(decoration), 1};
    }
}

}  // namespace dino
