/*
 * Starts tweens on game objects, steps the engine a number of frames and reads the transforms and
 * callback counters. The frame counts stand for time at 60 frames a second, so 30 frames are half
 * a second. The tests cover the normal end, a delay, both ways of killing, a destroyed target and
 * the shape of easing.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

class TweenTest : public test::EngineFixture {
protected:
    TweenSystem& tweens() { return engine->tweens(); }
};

TEST_F(TweenTest, AMoveEndsExactlyAtItsDurationAndCallsBackOnce) {
    GameObject& o = GameObject::Create("o");
    int completed = 0;
    tweens().Move(o.transform(), {3, 4, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    Frames(15);
    EXPECT_NEAR(o.transform().position().x, 1.5f, 1e-3);
    EXPECT_EQ(completed, 0);
    Frames(15);
    EXPECT_EQ(completed, 1);
    // Compared exactly: the last step must set the target value itself, not a sum of small steps
    // that comes close to it.
    EXPECT_EQ(o.transform().position(), (Vec3{3, 4, 0}));
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens().Count(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsTakenWhenTheTweenBegins) {
    GameObject& o = GameObject::Create("o");
    tweens().Scale(o.transform(), 2.0f, 0.1f).SetDelay(0.5f);
    // Twenty frames are 0.33 s, still inside the delay. The tween runs from 0.5 to 0.6 s, so the
    // next twenty, up to 0.67 s, take it past its end.
    Frames(20);
    o.transform().SetLocalScale({4, 4, 4});  // changed before the delay ends
    Frames(20);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 2.0f);
}

TEST_F(TweenTest, KillStopsWithoutCallbackAndKillCompleteJumpsToTheEnd) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    int aDone = 0, bDone = 0;
    tweens().LocalMove(a.transform(), {10, 0, 0}, 1).OnComplete([&] { ++aDone; });
    TweenRef bt = tweens().Rotate(b.transform(), 90, 1).OnComplete([&] { ++bDone; });
    Frames(6);
    // Killing by object leaves the value where it is and makes no callback. Kill(true) on the
    // handle sets the end value and does call back.
    tweens().Kill(a);
    bt.Kill(true);
    const float ax = a.transform().localPosition().x;
    Frames(60);
    EXPECT_EQ(aDone, 0);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, ax);
    EXPECT_EQ(bDone, 1);
    EXPECT_FLOAT_EQ(b.transform().localEulerZ(), 90);
    EXPECT_FALSE(bt.IsActive());
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject& o = GameObject::Create("o");
    auto& sr = o.AddComponent<SpriteRenderer>();
    int calls = 0;
    tweens().Fade(sr, 0, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    TweenRef shake = tweens().Shake(o.transform(), 1, 0.5f);
    Frames(2);
    // Updates have been counted by now, so the count is compared with this value rather than with
    // zero.
    const int before = calls;
    GameObject::Destroy(o);
    Frames(90);
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(shake.IsActive());
}

TEST_F(TweenTest, CurvesAndEasesShapeTheProgress) {
    // 1 - (1 - 0.5)² = 0.75. Progress beyond 1 is held at the end, both by the easing and by the
    // curve's last key.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 2.0f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    AnimationCurve curve({{0, 0}, {0.5f, 1.2f}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
    GameObject& o = GameObject::Create("o");
    tweens().Scale(o.transform(), 1.0f, 1.0f).SetEase(curve);
    // Set after the tween was made but before its first frame, so it becomes the start value:
    // halfway, 0 + (1 - 0) * 1.2 = 1.2.
    o.transform().SetLocalScale({0, 0, 0});
    Frames(30);
    EXPECT_NEAR(o.transform().localScale().x, 1.2f, 0.02f);
}

}  // namespace
}  // namespace dino::platform
