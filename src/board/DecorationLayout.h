#pragma once
// Where the standing decorations go on a screen of each shape. The track fills the width
// of a phone, so they stand in the corners the track's curves leave free (under the level
// star and the options button, above the speed-up and album buttons) and in the strip
// below the track beside the bin, drawn small enough to stand there whole: off the lane,
// clear of every button and text and of the board. The track's surface and its finish line
// keep their places on the track.
#include "platform/Math.h"
#include "save/SaveEnums.h"

namespace dino {

struct DecorationSpot {
    platform::Vec2 position;
    float scale = 1;
};

class DecorationLayout {
public:
    // The spot of a single decoration on a screen whose camera shows cameraSize units
    // above and below its centre at cameraY.
    static DecorationSpot Spot(FeatureDeco decoration, float cameraSize, float cameraY);
};

}  // namespace dino
