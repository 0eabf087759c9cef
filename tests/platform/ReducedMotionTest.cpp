// Reduced motion changes how effects look, never what happens or when: bursts and
// streams emit a share of their particles, a shake holds still for its whole time while
// its picture fades and comes back, animated growth turns into a fade.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/ReducedMotion.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "support/EngineFixture.h"

namespace dino::platform {
namespace {

// Every test here runs twice, and its parameter is the reduced motion setting, so each expectation
// names both outcomes.
class ReducedMotionTest : public test::EngineFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ReducedMotion::Set(GetParam());
    }
    void TearDown() override {
        // The setting is global to the program and outlives the fixture, so it is put back for
        // whichever test runs next.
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
        // No particle dies within the 60 frames a test runs, so the living count equals the number
        // emitted.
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
    // Reduced motion keeps 0.3 of the particles: 20 become 6, and 30 a second become 9. A burst of
    // 1 would come to 0.3 and is raised to 1.
    EXPECT_EQ(burst.particleCount(), reduced ? 6 : 20);
    EXPECT_EQ(single.particleCount(), 1) << "a burst keeps at least one particle";
    EXPECT_NEAR(stream.particleCount(), reduced ? 9 : 30, 1);
}

TEST_P(ReducedMotionTest, AShakeHoldsStillFadingItsPictureAndStillTakesItsTime) {
    const bool reduced = GetParam();
    GameObject& o = GameObject::Create("Shaken");
    o.transform().SetPosition({1, 2, 0});
    auto& picture = o.AddComponent<SpriteRenderer>();
    picture.SetSprite(&sprite);
    int done = 0;
    engine->tweens().Shake(o.transform(), 0.5f, 40).OnComplete([&] { ++done; });
    bool moved = false;
    float faintest = 1;
    // The shake lasts 0.5 s, which is 30 frames. Stopping at 29 keeps it unfinished for the checks
    // below, and the two further frames carry it past its end.
    for (int frame = 0; frame < 29; ++frame) {
        Frames(1);
        moved |= o.transform().position() != Vec3{1, 2, 0};
        // The lowest alpha is kept because the picture fades and comes back within the shake; a
        // reading at the end alone would miss the fade.
        faintest = std::min(faintest, picture.color().a);
    }
    EXPECT_EQ(moved, !reduced);
    EXPECT_NEAR(faintest, reduced ? 0.5f : 1.0f, 0.02f);
    EXPECT_EQ(done, 0);
    Frames(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(o.transform().position(), (Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(picture.color().a, 1) << "the alpha comes back";
}

// Growing from nothing (a popup's reveal, a pop) fades in at full size instead; a picture
// at scale 0 stays hidden at scale 0.
TEST_P(ReducedMotionTest, AnimatedGrowthBecomesAFade) {
    const bool reduced = GetParam();
    GameObject& o = GameObject::Create("Revealed");
    auto& picture = o.AddComponent<SpriteRenderer>();
    picture.SetSprite(&sprite);
    auto& animator = o.AddComponent<Animator>();
    AnimationClip grow{"Show", 1, false};
    // Halfway through the one-second clip, t = 0.5 gives scale 0.5 and offset 1. Reduced motion
    // must show scale 1 and offset 0 instead, and carry the 0.5 over to the alpha.
    grow.pose = [](float t) {
        Pose p;
        p.scale = {t, t, 1};
        p.offset = {0, 2 * t, 0};
        return p;
    };
    AnimationClip hidden{"Wait", 1, true};
    // This pose ignores the time, so there is no growth to turn into a fade, and its zero scale
    // must survive under both settings.
    hidden.pose = [](float) {
        Pose p;
        p.scale = {0, 0, 1};
        return p;
    };
    animator.AddClip(grow);
    animator.AddClip(hidden);
    animator.Play("Show");
    Frames(30);
    EXPECT_NEAR(o.transform().localScale().x, reduced ? 1.0f : 0.5f, 0.03f);
    EXPECT_NEAR(o.transform().localPosition().y, reduced ? 0.0f : 1.0f, 0.06f);
    EXPECT_NEAR(picture.color().a, reduced ? 0.5f : 1.0f, 0.03f);
    animator.Play("Wait");
    Frames(1);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 0);
}

// Bool() supplies false and true; the function turns them into the readable test name endings.
INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace dino::platform
