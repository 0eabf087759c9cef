#pragma once
// One runner's oval: two straights 4.4 either side of the centre line and two half
// circles about points 3 above and below the centre. Every runner owns its own planner
// with its own small sideways jitter, so that runners do not run exactly on top of
// each other. A dinosaur runner runs on a lane instead: the straights and the circles'
// radius move out (or in) by the lane's offset. A lap takes the same time on every lane:
// the straights keep their length and the circles are run by angle.
#include <array>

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
    // The lanes runners spread over, from the middle of the track outwards (negative:
    // inwards). Side by side, a faster runner passes a slower one instead of running over
    // it.
    static constexpr std::array<float, 5> Lanes{0, -0.25f, 0.25f, -0.5f, 0.5f};

    // Puts the oval on a lane: offset from the middle of the track (outwards positive), the
    // oval centred on the track, so that the lanes take the place of the jitter. 0 at first.
    void SetLane(float offset);
    // For a runner restored on piece (StraightUp 1 .. DownCircle 4) at pos: the lane nearest
    // to it, the oval centred, or moved sideways within the jitter so that a straight runs
    // through pos.
    void FitLane(platform::Vec3 pos, int piece);
    float Lane() const { return lane_; }
    float Radius() const { return MINOR_AXIS + lane_; }
    // pos moved sideways onto this oval's lane on the piece (StraightUp 1 .. DownCircle 4);
    // other pieces leave it as it is.
    platform::Vec3 OntoLane(platform::Vec3 pos, int piece) const;

    platform::Vec3 CenterPoint() const { return centerPoint_; }
    platform::Vec3 UpperPoint() const { return upperPoint_; }
    platform::Vec3 SecondPoint() const { return secondPoint_; }

    platform::Vec3 StraightUpEndPoint() const {
        return {centerPoint_.x + Radius(), upperPoint_.y, 0};
    }
    platform::Vec3 UpperCircleEndPoint() const {
        return {centerPoint_.x - Radius(), upperPoint_.y, 0};
    }
    static platform::Quat UpperCircleEndRotation() { return {0, 0, 1, 0}; }
    platform::Vec3 StraightDownEndPoint() const {
        return {centerPoint_.x - Radius(), secondPoint_.y, 0};
    }
    platform::Vec3 DownCircleEndPoint() const {
        return {centerPoint_.x + Radius(), secondPoint_.y, 0};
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
    float lane_ = 0;
};

}  // namespace dino
