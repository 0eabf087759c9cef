#include "track/TrackPlanner.h"

#include "core/Common.h"

namespace dino {

void TrackPlanner::SetData(float centerY, float /*homePosY*/) {
    const float jitter = Common::GetRandom(-JitterRange, JitterRange, 2);
    centerPoint_ = {jitter, centerY, 0};
    upperPoint_ = {jitter, centerY + LINEAR_ECC, 0};
    secondPoint_ = {jitter, centerY - LINEAR_ECC, 0};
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
            if (length <= 0) return pos;
            return {c.x + d.x / length * Radius(), c.y + d.y / length * Radius(), pos.z};
        }
        default:
            return pos;
    }
}

}  // namespace dino
