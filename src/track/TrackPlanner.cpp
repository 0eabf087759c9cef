/*
 * Keeps one oval as three points on a shared vertical line plus a lane offset that widens or
 * narrows the radius. SetData has to come first, since it alone sets the heights; SetLane and
 * FitLane then change the points' x and the lane, and OntoLane reads the result.
 */
#include "track/TrackPlanner.h"

#include <algorithm>
#include <cmath>

#include "core/Common.h"

namespace dino {

void TrackPlanner::SetData(float centerY, float /*homePosY*/) {
    const float jitter = Common::GetRandom(-JitterRange, JitterRange, 2);
    centerPoint_ = {jitter, centerY, 0};
    upperPoint_ = {jitter, centerY + LINEAR_ECC, 0};
    secondPoint_ = {jitter, centerY - LINEAR_ECC, 0};
}

void TrackPlanner::SetLane(float offset) {
    lane_ = offset;
    centerPoint_.x = upperPoint_.x = secondPoint_.x = 0;
}

// For example, on piece 1 at x 4.75 the offset is 0.35, the nearest lane 0.25 and the radius 4.65,
// so the oval shifts by 0.1 and the straight passes through x 4.75.
void TrackPlanner::FitLane(platform::Vec3 pos, int piece) {
    centerPoint_.x = upperPoint_.x = secondPoint_.x = 0;
    float offset = 0;
    if (piece == 1) offset = pos.x - MINOR_AXIS;
    if (piece == 3) offset = -pos.x - MINOR_AXIS;
    if (piece == 2 || piece == 4) {
        const platform::Vec3 c = piece == 2 ? upperPoint_ : secondPoint_;
        offset = platform::Vec3{pos.x - c.x, pos.y - c.y, 0}.Length() - MINOR_AXIS;
    }
    lane_ = Lanes[0];
    for (const float lane : Lanes)
        if (std::abs(lane - offset) < std::abs(lane_ - offset)) lane_ = lane;
    if (piece != 1 && piece != 3) return;
    // A straight goes on through pos: the oval moves sideways by what is left, at most
    // the jitter.
    const float x = piece == 1 ? pos.x - Radius() : pos.x + Radius();
    centerPoint_.x = upperPoint_.x = secondPoint_.x = std::clamp(x, -JitterRange, JitterRange);
}

platform::Vec3 TrackPlanner::OntoLane(platform::Vec3 pos, int piece) const {
    switch (piece) {
        case 1:
            return {centerPoint_.x + Radius(), pos.y, pos.z};
        case 3:
            return {centerPoint_.x - Radius(), pos.y, pos.z};
        case 2:
        case 4: {
            const platform::Vec3 c = piece == 2 ? upperPoint_ : secondPoint_;
            const platform::Vec3 d{pos.x - c.x, pos.y - c.y, 0};
            const float length = d.Length();
            // At the circle's centre there is no direction to push along, and the division below
            // would be by zero.
            if (length <= 0) return pos;
            return {c.x + d.x / length * Radius(), c.y + d.y / length * Radius(), pos.z};
        }
        default:
            return pos;
    }
}

}  // namespace dino
