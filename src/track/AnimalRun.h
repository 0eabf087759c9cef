#pragma once
// The base of everything that runs laps: moves its root along the current piece of its
// own oval every frame and snaps it onto the exact end of a piece when it leaves it.
// Which piece follows which, and what a lap pays, belong to the concrete runners.
#include "core/UpdateSystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "track/TrackPlanner.h"

namespace dino {

enum class AnimalRunState : int {
    None = 0,
    StraightUp = 1,
    UpperCircle = 2,
    StraightDown = 3,
    DownCircle = 4,
};

class AnimalRun : public platform::Behaviour, public IUpdate {
public:
    AnimalRun() = default;

    // Set by the object template; the runner object's own transform and object.
    platform::Transform* rootTrans = nullptr;
    platform::GameObject* rootObject = nullptr;
    float moveSpeed = 3.0f;   // units per second on a straight
    float turnSpeed = 40.0f;  // degrees per second on a half circle
    TrackPlanner trackPlanner;

    bool IsEnable() const override { return enabled(); }
    bool IsActive() const override {
        return rootObject != nullptr && rootObject->activeInHierarchy();
    }

    // This frame's step on a straight, in the root's own axes.
    virtual platform::Vec3 Translation() const;
    // This frame's turn on a half circle, in degrees.
    virtual float Angle() const;

    void UpdateDo() override {}
    virtual void RunStraightUp();
    virtual void RunStraightDown();
    virtual void RunUpperCircle();
    virtual void RunDownCircle();
    // Snaps onto the end of the piece being left; other values change nothing.
    virtual void SetRunEndPosition(AnimalRunState piece);
    // Off the frame tick and back to the object pool.
    virtual void MoveOut();

    bool ArrivalStraightUpEndPoint() const {
        return trackPlanner.ArrivalStraightUpEndPoint(RootXY());
    }
    bool ArrivalUpperCircleEndPoint() const {
        return trackPlanner.ArrivalUpperCircleEndPoint(RootXY());
    }
    bool ArrivalStraightDownEndPoint() const {
        return trackPlanner.ArrivalStraightDownEndPoint(RootXY());
    }
    bool ArrivalDownCircleEndPoint() const {
        return trackPlanner.ArrivalDownCircleEndPoint(RootXY());
    }

private:
    platform::Vec2 RootXY() const { return rootTrans->position().XY(); }
};

}  // namespace dino
