/*
 * Lays out a runner's oval from one random x, shared by all three points so that the pieces still
 * join.
 */
#include "track/TrackPlanner.h"

#include "core/Common.h"

namespace dino {

void TrackPlanner::SetData(float centerY, float /*homePosY*/) {
    const float jitter = Common::GetRandom(-JitterRange, JitterRange, 2);
    centerPoint_ = {jitter, centerY, 0};
    // With centerY 1 the circle centres lie at heights 4 and -2.
    upperPoint_ = {jitter, centerY + LINEAR_ECC, 0};
    secondPoint_ = {jitter, centerY - LINEAR_ECC, 0};
}

}  // namespace dino
