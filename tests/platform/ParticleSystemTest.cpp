/*
 * Runs particle effects on the test engine frame by frame and checks their particle counts, play
 * state, stopped callback and draw calls. Most tests build one-emitter systems through the
 * fixture's helper, which ties every stopped action to one shared counter; the last test takes the
 * registered effects from the pool instead. Sixty frames make a second, so the frame counts are
 * chosen against the particle life set in the helper: a check either falls while particles must
 * still live or after the last can have died.
 */
#include <gtest/gtest.h>

#include "assets/FileExtension.h"
#include "assets/ParticleEffects.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "support/EngineFixture.h"

namespace dino::test {
namespace {

using platform::GameObject;
using platform::ParticleEmitter;
using platform::ParticleSystem;

class ParticleSystemTest : public EngineFixture {
protected:
    // The emitter points at the fixture's sprite and the stopped action captures the fixture, so
    // both must stay alive for as long as the system can play. All systems of one test share the
    // same counter.
    ParticleSystem& System(int burst, float rate, bool loop) {
        GameObject& o = GameObject::Create("Effect");
        auto& ps = o.AddComponent<ParticleSystem>();
        ParticleEmitter e;
        e.sprites[0] = &sprite;
        e.spriteCount = 1;
        e.burst = burst;
        e.rate = rate;
        // At 60 frames a second this is 24 to 30 frames. The waits in the tests rely on it: 21
        // frames leave particles alive, 40 leave none.
        e.life = {0.4f, 0.5f};
        e.speed = {1, 2};
        e.gravity = {0, -6};
        ps.AddEmitter(e);
        ps.SetLooping(loop);
        ps.SetStoppedAction([this] { ++stopped; });
        return ps;
    }
    platform::Sprite sprite{"Dot", 1, {0, 0, 32, 32}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    int stopped = 0;
};

TEST_F(ParticleSystemTest, BurstEmitsOnceThenStopsAndCallsBackOnce) {
    ParticleSystem& ps = System(12, 0, false);
    // Read before the first play, so growth during any of the three rounds would show in the final
    // comparison.
    const size_t capacity = ps.capacity();
    for (int round = 0; round < 3; ++round) {
        ps.Play();
        Frames(1);
        EXPECT_EQ(ps.particleCount(), 12);
        EXPECT_TRUE(ps.isPlaying());
        Frames(20);  // a third of a second: still alive
        EXPECT_GT(ps.particleCount(), 0);
        // The counter is not reset between rounds. In the third round (round = 2) it must still
        // read 2 here and 3 once the burst has died.
        EXPECT_EQ(stopped, round);
        // Brings the round to 51 frames, 0.85 s, well past the longest life of 0.5 s.
        Frames(30);
        EXPECT_EQ(ps.particleCount(), 0);
        EXPECT_FALSE(ps.isPlaying());
        EXPECT_EQ(stopped, round + 1);
        Frames(30);
        EXPECT_EQ(stopped, round + 1) << "the stopped action runs once per play";
    }
    EXPECT_EQ(ps.capacity(), capacity) << "replaying never grows the buffer";
}

TEST_F(ParticleSystemTest, LoopEmitsUntilStoppedWithinItsFixedBuffer) {
    ParticleSystem& ps = System(0, 20, true);
    const size_t capacity = ps.capacity();
    ps.Play();
    Frames(600);  // ten seconds of steady emission
    EXPECT_TRUE(ps.isEmitting());
    // 20 a second times 0.4 s gives 8 living particles, times 0.5 s gives 10; the bound of 7
    // leaves room for one between two emissions.
    EXPECT_GE(ps.particleCount(), 7);  // 20 per second, living 0.4..0.5 s
    EXPECT_LE(static_cast<size_t>(ps.particleCount()), capacity);
    EXPECT_EQ(ps.capacity(), capacity);
    ps.Play();  // asked again while emitting (the full-track refresh): no restart
    EXPECT_TRUE(ps.isEmitting());
    ps.Stop();
    EXPECT_EQ(stopped, 0) << "living particles fade out first";
    // 40 frames are about 0.67 s, longer than any particle emitted just before the stop can live.
    Frames(40);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, ParkedSystemEmptiesSilentlyAndPlaysOnAwakeAgain) {
    ParticleSystem& ps = System(5, 0, false);
    ps.SetPlayOnAwake(true);  // active: plays at once
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 5);
    // The checks that follow run without a frame in between: deactivating must clear the particles
    // and the play state at once, and must not run the stopped action.
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(stopped, 0);
    // Play is not called here; the play-on-awake flag set earlier has to start a fresh burst of
    // five.
    ps.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 5);
}

TEST_F(ParticleSystemTest, RenderSystemDrawsWorldAndCanvasParticles) {
    GameObject::Create("Camera").AddComponent<platform::Camera>();
    auto& renderer = static_cast<platform::NullRenderer&>(engine->renderer());
    Frames(1);
    const int empty = renderer.draws();
    ParticleSystem& world = System(6, 0, false);
    world.Play();
    Frames(1);
    EXPECT_EQ(renderer.draws() - empty, 6);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    ParticleSystem& ui = System(4, 0, false);
    ui.gameObject().AddComponent<platform::RectTransform>();
    ui.transform().SetParent(&canvas.transform());
    ui.Play();
    // The draw count adds up over frames, so a new reading is taken. The world burst is only one
    // frame old and is drawn again, which makes the next frame worth 6 + 4 = 10 draws.
    const int before = renderer.draws();
    Frames(1);
    EXPECT_EQ(renderer.draws() - before, 10) << "six in the world, four on the canvas, each once";
}

// The pooled effects come from the pool, play by themselves and go back to it; the
// looping ones keep going until their owner stops them.
TEST_F(ParticleSystemTest, EveryEffectPlaysAndTheOneShotsReturnToThePool) {
    ParticleEffects::Register(ResourceStation::Instance());
    GameObject& holder = GameObject::Create("Holder");
    for (std::string_view name : ParticleEffects::Names) {
        SCOPED_TRACE(std::string(name));
        GameObject* o = PoolSystem::Instance().GetInstance(
            Bundle::Particle, name, FileExtension::Template, &holder.transform());
        ASSERT_NE(o, nullptr);
        auto* ps = o->GetComponent<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        if (!ps->isPlaying()) ps->Play();  // ParticleMain5X waits for its owner
        Frames(6);
        // Only the one-shots must show particles after these 0.1 s; a looping effect is checked
        // later, once it has had time to build up.
        if (!ps->looping()) {
            EXPECT_GT(ps->particleCount(), 0) << "a burst shows at once";
        }
        Frames(72);  // 1.3 s in all
        if (ps->looping()) {
            EXPECT_TRUE(ps->isEmitting());
            EXPECT_GT(ps->particleCount(), 0);
            EXPECT_TRUE(o->activeSelf());
            ps->Stop();
            // Three seconds for the particles already emitted to die, as stopping ends the
            // emission but not their lives.
            Frames(180);
            EXPECT_FALSE(ps->isPlaying());
        } else {
            EXPECT_FALSE(ps->isPlaying());
            EXPECT_FALSE(o->activeSelf()) << "given back to the pool";
        }
    }
    EXPECT_FALSE(platform::Log::Contains("does not belong"));
}

}  // namespace
}  // namespace dino::test
