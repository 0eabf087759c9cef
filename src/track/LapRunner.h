#pragma once
// The base of everything that runs laps: runs the piece states of its own oval, which
// move its root a step every frame and snap it onto the exact end of a piece when they
// leave it. The speed, and what a lap pays, belong to the concrete runners.
#include "core/StateMachine.h"
#include "core/UpdateSystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "save/SaveEnums.h"
#include "track/DinosaurRunStates.h"
#include "track/LapTiming.h"
#include "track/TrackPlanner.h"

namespace dino {

struct SceneContext;

class LapRunner : public platform::Behaviour, public IUpdate {
public:
    LapRunner() = default;

    // Set by the object template; the runner object's own transform and object.
    platform::Transform* rootTrans = nullptr;
    platform::GameObject* rootObject = nullptr;
    float moveSpeed = LapTiming::StraightSpeed;  // units per second on a straight
    float turnSpeed = LapTiming::TurnSpeed;      // degrees per second on a half circle
    TrackPlanner trackPlanner;

    bool IsEnable() const override { return enabled(); }
    bool IsActive() const override {
        return rootObject != nullptr && rootObject->activeInHierarchy();
    }

    // This frame's step on a straight, in the root's own axes.
    virtual platform::Vec3 Translation() const;
    // This frame's turn on a half circle, in degrees.
    virtual float Angle() const;

    // The current piece's step.
    void UpdateDo() override;
    // Values outside the enumeration give the neutral state.
    void SetState(DinosaurRunState piece);
    DinosaurRunState GetState() const;

    // The steps of the pieces, each followed by AfterStep.
    void RunStraightUp();
    void RunStraightDown();
    void RunUpperCircle();
    void RunDownCircle();
    // The step of Ready; a runner that never starts off the track does not walk.
    virtual void RunToStart() {}
    // Whether Ready may end at the start now.
    virtual bool MayEnterTrack() const { return true; }
    // Snaps onto the end of the piece being left (Ready ends on the top of the right
    // straight); other values change nothing.
    void SetRunEndPosition(DinosaurRunState piece);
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

protected:
    // After each step on the oval, before the piece tests for its end.
    virtual void AfterStep() {}
    // What it works with, handed on by whoever took it from the pool; null before that.
    SceneContext* context_ = nullptr;

private:
    platform::Vec2 RootXY() const { return rootTrans->position().XY(); }

    StateMachine<IDinosaurRunState> pieces_;
};

}  // namespace dino
