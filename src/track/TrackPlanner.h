#pragma once
// One runner's oval: two straights 4.4 either side of the centre line and two half
// circles about points 3 above and below the centre. Every runner owns its own planner
// with its own small sideways jitter, so that runners do not run exactly on top of
// each other.
#include "platform/Math.h"

namespace dino {

class TrackPlanner {
public:
    static constexpr float LINEAR_ECC = 3.0f;
    static constexpr float MINOR_AXIS = 4.4f;
    static constexpr float JitterRange = 0.15f;

    // Draws a new jitter and lays the oval around (jitter, centerY). homePosY does not
    // shape the pieces.
    void SetData(float centerY, float homePosY);

    platform::Vec3 CenterPoint() const { return centerPoint_; }
    platform::Vec3 UpperPoint() const { return upperPoint_; }
    platform::Vec3 SecondPoint() const { return secondPoint_; }

    platform::Vec3 StraightUpEndPoint() const {
        return {centerPoint_.x + MINOR_AXIS, upperPoint_.y, 0};
    }
    platform::Vec3 UpperCircleEndPoint() const {
        return {centerPoint_.x - MINOR_AXIS, upperPoint_.y, 0};
    }
    static platform::Quat UpperCircleEndRotation() { return {0, 0, 1, 0}; }
    platform::Vec3 StraightDownEndPoint() const {
        return {centerPoint_.x - MINOR_AXIS, secondPoint_.y, 0};
    }
    platform::Vec3 DownCircleEndPoint() const {
        return {centerPoint_.x + MINOR_AXIS, secondPoint_.y, 0};
    }
    static platform::Quat DownCircleEndRotation() { return platform::Quat::Identity(); }

    // Each test compares the height only.
    bool ArrivalStraightUpEndPoint(platform::Vec2 pos) const { return pos.y >= upperPoint_.y; }
    bool ArrivalUpperCircleEndPoint(platform::Vec2 pos) const { return pos.y <= upperPoint_.y; }
    bool ArrivalStraightDownEndPoint(platform::Vec2 pos) const { return pos.y <= secondPoint_.y; }
    bool ArrivalDownCircleEndPoint(platform::Vec2 pos) const { return pos.y >= secondPoint_.y; }

private:
    platform::Vec3 centerPoint_{};
    platform::Vec3 upperPoint_{};
    platform::Vec3 secondPoint_{};
};

}  // namespace dino
