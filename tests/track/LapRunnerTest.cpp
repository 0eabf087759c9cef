// The oval and the base lap runner with the piece states every runner shares: jitter,
// arrival tests, snapping onto the end of each piece, and the lap times of the base
// speeds.
#include <gtest/gtest.h>

#include <vector>

#include "core/UpdateSystem.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/EngineFixture.h"
#include "track/LapRunner.h"
#include "track/TrackPlanner.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::Vec3;

class LapRunnerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject& o = GameObject::Create("Runner");
        runner = &o.AddComponent<LapRunner>();
        runner->rootTrans = &o.transform();
        runner->rootObject = &o;
        runner->trackPlanner.SetData(0, 0);
        jitter = runner->trackPlanner.CenterPoint().x;
        o.transform().SetPosition({TrackPlanner::MINOR_AXIS + jitter, -3, 0});
        runner->SetState(DinosaurRunState::StraightUp);
        UpdateSystem::Instance().AddToList(runner);
        Frames(1);  // the tick joins the frame loop on its first frame
    }
    // Frames until the runner is on the piece, at most maxFrames; the frames taken.
    // Every piece the runner changes to on the way is noted in pieces.
    int FramesUntil(DinosaurRunState piece, int maxFrames = 2000) {
        for (int i = 1; i <= maxFrames; ++i) {
            Frames(1);
            if (runner->GetState() != pieces.back()) pieces.push_back(runner->GetState());
            if (runner->GetState() == piece) return i;
        }
        return -1;
    }
    Vec3 Position() const { return runner->rootTrans->position(); }

    LapRunner* runner = nullptr;
    float jitter = 0;
    std::vector<DinosaurRunState> pieces{DinosaurRunState::StraightUp};
};

TEST_F(LapRunnerTest, JitterIsSmallRoundedAndRedrawnWithTheCirclesAroundIt) {
    TrackPlanner planner;
    EXPECT_EQ(planner.CenterPoint(), Vec3{});
    bool moved = false;
    float last = 0;
    for (int i = 0; i < 50; ++i) {
        planner.SetData(0, 7);
        const float x = planner.CenterPoint().x;
        EXPECT_LE(std::abs(x), 0.15f);
        EXPECT_NEAR(x * 100, std::round(x * 100), 1e-3);
        EXPECT_EQ(planner.UpperPoint(), (Vec3{x, 3, 0}));
        EXPECT_EQ(planner.SecondPoint(), (Vec3{x, -3, 0}));
        moved = moved || (i > 0 && x != last);
        last = x;
    }
    EXPECT_TRUE(moved);
}

TEST_F(LapRunnerTest, ArrivalTestsCompareTheHeightOnly) {
    TrackPlanner planner;
    planner.SetData(0, 0);
    EXPECT_TRUE(planner.ArrivalStraightUpEndPoint({-100, 3}));
    EXPECT_FALSE(planner.ArrivalStraightUpEndPoint({4.4f, 2.99f}));
    EXPECT_TRUE(planner.ArrivalUpperCircleEndPoint({100, 3}));
    EXPECT_FALSE(planner.ArrivalUpperCircleEndPoint({0, 3.01f}));
    EXPECT_TRUE(planner.ArrivalStraightDownEndPoint({0, -3}));
    EXPECT_FALSE(planner.ArrivalStraightDownEndPoint({0, -2.99f}));
    EXPECT_TRUE(planner.ArrivalDownCircleEndPoint({0, -3}));
    EXPECT_FALSE(planner.ArrivalDownCircleEndPoint({0, -3.01f}));
}

TEST_F(LapRunnerTest, EachPieceEndsExactlyOnItsEndPointAndRotation) {
    // Up the right straight: 6 units at 3 per second.
    const int up = FramesUntil(DinosaurRunState::UpperCircle);
    EXPECT_NEAR(up / 60.0, 2.0, 2.0 / 60);
    EXPECT_EQ(Position(), (Vec3{4.4f + jitter, 3, 0}));
    EXPECT_EQ(runner->rootTrans->eulerZ(), 0);

    // Over the top: 180 degrees at 40 per second; the first step turns it upwards.
    Frames(1);
    EXPECT_GT(Position().y, 3);
    const int top = FramesUntil(DinosaurRunState::StraightDown);
    EXPECT_NEAR((top + 1) / 60.0, 4.5, 2.0 / 60);
    EXPECT_EQ(Position(), (Vec3{-4.4f + jitter, 3, 0}));
    EXPECT_NEAR(std::abs(runner->rootTrans->eulerZ()), 180, 1e-4);

    // The same movement as up runs downwards now.
    Frames(1);
    EXPECT_LT(Position().y, 3);
    EXPECT_NEAR(Position().x, -4.4f + jitter, 1e-4);
    FramesUntil(DinosaurRunState::DownCircle);
    EXPECT_EQ(Position(), (Vec3{-4.4f + jitter, -3, 0}));

    FramesUntil(DinosaurRunState::StraightUp);
    EXPECT_EQ(Position(), (Vec3{4.4f + jitter, -3, 0}));
    EXPECT_EQ(runner->rootTrans->eulerZ(), 0);
    const std::vector<DinosaurRunState> lap{
        DinosaurRunState::StraightUp, DinosaurRunState::UpperCircle, DinosaurRunState::StraightDown,
        DinosaurRunState::DownCircle, DinosaurRunState::StraightUp};
    EXPECT_EQ(pieces, lap);
}

TEST_F(LapRunnerTest, AHugeStepEndsOnePieceAndDropsTheOvershoot) {
    runner->moveSpeed = 1000;  // 16 units in one frame
    Frames(1);
    EXPECT_EQ(runner->GetState(), DinosaurRunState::UpperCircle);
    EXPECT_EQ(Position(), (Vec3{4.4f + jitter, 3, 0}));
    runner->turnSpeed = 100000;  // many turns in one frame: still only this piece ends
    Frames(1);
    EXPECT_EQ(runner->GetState(), DinosaurRunState::StraightDown);
    EXPECT_EQ(Position(), (Vec3{-4.4f + jitter, 3, 0}));
}

TEST_F(LapRunnerTest, EndPositionOfNoPieceLeavesTheRunnerAlone) {
    runner->rootTrans->SetPosition({1, 2, 0});
    runner->rootTrans->SetEulerZ(33);
    runner->SetRunEndPosition(DinosaurRunState::None);
    runner->SetRunEndPosition(static_cast<DinosaurRunState>(7));
    EXPECT_EQ(Position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(runner->rootTrans->eulerZ(), 33);
}

TEST_F(LapRunnerTest, RedrawnJitterShiftsThePiecesNotTheRunner) {
    const Vec3 before = Position();
    runner->trackPlanner.SetData(0, 0);
    EXPECT_EQ(Position(), before);
    EXPECT_LE(std::abs(runner->trackPlanner.StraightUpEndPoint().x - (4.4f + jitter)),
              0.3f + 1e-5f);
}

TEST_F(LapRunnerTest, InactiveOrDisabledRunnerStandsStill) {
    const Vec3 before = Position();
    runner->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(Position(), before);
    runner->SetEnabled(true);
    runner->rootObject->SetActive(false);
    Frames(10);
    EXPECT_EQ(Position(), before);
}

}  // namespace
}  // namespace dino::test
