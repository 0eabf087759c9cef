// Reduced motion changes how effects look, never what happens or when: bursts and
// streams emit a share of their particles, a shake holds still for its whole time.
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/ReducedMotion.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

class ReducedMotionTest : public test::EngineFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ReducedMotion::Set(GetParam());
    }
    void TearDown() override {
        ReducedMotion::Set(false);
        EngineFixture::TearDown();
    }
    ParticleSystem& Effect(int burst, float rate) {
        auto& ps = GameObject::Create("Effect").AddComponent<ParticleSystem>();
        ParticleEmitter e;
        e.sprites[0] = &sprite;
        e.spriteCount = 1;
        e.burst = burst;
        e.rate = rate;
        e.life = {10, 10};
        ps.AddEmitter(e);
        ps.SetLooping(rate > 0);
        return ps;
    }
    Sprite sprite{"Dot", 1, {0, 0, 32, 32}, {0.5f, 0.5f}, {0.5f, 0.5f}};
};

TEST_P(ReducedMotionTest, BurstsAndStreamsEmitAShare) {
    const bool reduced = GetParam();
    ParticleSystem& burst = Effect(20, 0);
    ParticleSystem& single = Effect(1, 0);
    ParticleSystem& stream = Effect(0, 30);
    burst.Play();
    single.Play();
    stream.Play();
    Frames(60);
    EXPECT_EQ(burst.particleCount(), reduced ? 6 : 20);
    EXPECT_EQ(single.particleCount(), 1) << "a burst keeps at least one particle";
    EXPECT_NEAR(stream.particleCount(), reduced ? 9 : 30, 1);
}

TEST_P(ReducedMotionTest, AShakeHoldsStillAndStillTakesItsTime) {
    const bool reduced = GetParam();
    GameObject& o = GameObject::Create("Shaken");
    o.transform().SetPosition({1, 2, 0});
    int done = 0;
    engine->tweens().Shake(o.transform(), 0.5f, 40).OnComplete([&] { ++done; });
    bool moved = false;
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        moved |= o.transform().position() != Vec3{1, 2, 0};
    }
    EXPECT_EQ(moved, !reduced);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o.transform().position(), (Vec3{1, 2, 0}));
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace dino::platform
