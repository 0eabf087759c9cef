/*
 * Builds the game's particle objects in code from sprites of the effects group. Small helpers
 * prepare common emitters such as sparkles, smoke and rings; a factory per effect adjusts them and
 * hands them to Make, which assembles the object. Register offers the factories in the Factories
 * table to ResourceStation as templates under their names, and Build runs one directly. One-shot
 * effects carry a ParticleRunner that is told when they stop; looping ones are held by an owner.
 * BuildFull stands outside the table and is called by itself.
 */
#include "assets/ParticleEffects.h"

#include <string>

#include "assets/AtlasStation.h"
#include "assets/ParticleRunner.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/TrailRenderer.h"

namespace dino {

using platform::Color;
using platform::EmitShape;
using platform::GameObject;
using platform::ParticleEmitter;
using platform::ParticleSystem;
using platform::Transform;

namespace {

constexpr Color Fade{1, 1, 1, 0};

// Common start for an emitter: up to MaxSprites sprites, further paths being dropped, and a fade
// to transparent. Factories that want another ending overwrite colorEnd afterwards, as the coins
// in Earn do with an alpha of 0.3.
ParticleEmitter Emitter(std::initializer_list<const char*> sprites) {
    ParticleEmitter e;
    for (const char* path : sprites) {
        if (e.spriteCount == ParticleEmitter::MaxSprites) break;
        e.sprites[static_cast<size_t>(e.spriteCount++)] =
            AtlasStation::Instance().GetSceneSprite(path);
    }
    e.colorEnd = Fade;
    return e;
}

// 0 -> full size -> 0 over the life: twinkles.
ParticleEmitter& Twinkle(ParticleEmitter& e) {
    e.sizeStart = 0;
    e.sizePeak = 1;
    e.sizeEnd = 0;
    e.peakAt = 0.4f;
    // The shrinking already hides the particle, so the fade set by Emitter is undone and it stays
    // opaque to the end.
    e.colorEnd = Color::White();
    return e;
}

ParticleEmitter Sparkles(int count, float speedMin, float speedMax, float life) {
    ParticleEmitter e = Emitter({"effects/Sparkle"});
    e.burst = count;
    e.shape = EmitShape::Circle;
    e.radius = 0.2f;
    e.outward = true;
    e.speed = {speedMin, speedMax};
    e.drag = 2;
    // A spread of lives keeps the burst from vanishing at once: for 0.6 the lives run from 0.48 to
    // 0.6.
    e.life = {life * 0.8f, life};
    e.size = {0.7f, 1.1f};
    return Twinkle(e);
}

ParticleEmitter Smoke(int count, float sizeStart, float sizeEnd, float life) {
    ParticleEmitter e = Emitter({"effects/Smoke"});
    e.burst = count;
    e.shape = EmitShape::Circle;
    e.radius = 0.25f;
    e.outward = true;
    e.speed = {0.8f, 1.6f};
    e.drag = 2.5f;
    e.gravity = {0, 0.6f};
    e.life = {life * 0.85f, life};
    e.size = {0.45f, 0.6f};
    e.sizeStart = sizeStart;
    // The mean of both ends, so the puff grows throughout: 0.6 and 1.6 give a middle size of 1.1.
    e.sizePeak = (sizeStart + sizeEnd) / 2;
    e.sizeEnd = sizeEnd;
    e.colorStart = {1, 1, 1, 0.95f};
    return e;
}

ParticleEmitter Ring(float delay, float life, float sizeEnd) {
    ParticleEmitter e = Emitter({"effects/Ring"});
    e.burst = 1;
    e.delay = delay;
    e.life = {life, life};
    e.sizeStart = 0.2f;
    // Peak and end are equal and the peak lies at the end of the life, so the ring keeps widening
    // and never shrinks.
    e.sizePeak = sizeEnd;
    e.sizeEnd = sizeEnd;
    e.peakAt = 1;
    return e;
}

struct Options {
    bool pooledOneShot = true;  // plays when taken, gives itself back when stopped
    bool inCanvas = false;
    bool loop = false;
    bool playOnAwake = true;  // else its owner plays and stops it
};

// With default options the effect is a one-shot outside the canvas that plays on awake and gives
// itself back. Every looping effect here turns pooledOneShot off, since it doesn't stop by itself
// and its owner must decide.
GameObject& Make(std::string_view name, Transform* parent, Options options,
                 std::initializer_list<ParticleEmitter> emitters) {
    GameObject& o = GameObject::Create(std::string(name), parent);
    if (options.inCanvas)
        o.AddComponent<platform::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& particles = o.AddComponent<ParticleSystem>();
    for (const ParticleEmitter& e : emitters) particles.AddEmitter(e);
    particles.SetLooping(options.loop);
    particles.SetSortingLayer(platform::SortingLayer::Effect);
    if (options.pooledOneShot) {
        auto& runner = o.AddComponent<ParticleRunner>();
        // The captured reference relies on the runner living as long as the particle system; both
        // are components of the same object.
        particles.SetStoppedAction([&runner] { runner.OnParticleSystemStopped(); });
    }
    particles.SetPlayOnAwake(options.playOnAwake);
    return o;
}

GameObject& Earn(Transform* parent) {
    ParticleEmitter coins = Emitter({"effects/Coin"});
    coins.burst = 6;
    // 35 to either side of 90, so the coins fly up in a fan before the negative y gravity pulls
    // them back down.
    coins.angle = {55, 125};
    coins.speed = {2, 3};
    coins.gravity = {0, -6};
    coins.spin = {-360, 360};
    coins.life = {0.55f, 0.6f};
    coins.colorEnd = {1, 1, 1, 0.3f};
    return Make("ParticleEarn", parent, {}, {coins, Sparkles(4, 0.5f, 1.2f, 0.6f)});
}

GameObject& SmokePuff(Transform* parent) {
    return Make("ParticleSmoke", parent, {}, {Smoke(8, 0.6f, 1.6f, 0.5f)});
}

GameObject& BuyEffect(Transform* parent) {
    ParticleEmitter confetti =
        Emitter({"effects/Confetti_Red", "effects/Confetti_Yellow", "effects/Confetti_Green",
                 "effects/Confetti_Blue", "effects/Confetti_Purple"});
    confetti.burst = 12;
    confetti.angle = {40, 140};
    confetti.speed = {3.5f, 5.5f};
    confetti.gravity = {0, -4};
    confetti.drag = 1.5f;
    confetti.spin = {-540, 540};
    confetti.life = {0.6f, 0.7f};
    confetti.colorEnd = {1, 1, 1, 0.2f};
    return Make("ParticleBuyEffect", parent, {}, {confetti, Sparkles(6, 1, 2, 0.5f)});
}

GameObject& Cloner(Transform* parent) {
    ParticleEmitter stars = Emitter({"effects/Star"});
    stars.burst = 6;
    stars.shape = EmitShape::Circle;
    stars.radius = 0.2f;
    stars.outward = true;
    stars.speed = {2, 3};
    stars.drag = 2;
    stars.spin = {-180, 180};
    stars.size = {0.4f, 0.6f};
    stars.life = {0.5f, 0.6f};
    return Make("ParticleCloner", parent, {},
                {Ring(0, 0.3f, 1.6f), Sparkles(10, 2, 3, 0.6f), stars});
}

GameObject& Remove(Transform* parent) {
    ParticleEmitter coins = Emitter({"effects/Coin"});
    coins.burst = 5;
    coins.shape = EmitShape::Box;
    coins.extents = {0.4f, 0.1f};
    coins.angle = {75, 105};
    coins.speed = {3, 4};
    coins.drag = 0.5f;
    coins.life = {0.5f, 0.6f};
    return Make("ParticleRemove", parent, {}, {Smoke(6, 0.5f, 1.4f, 0.5f), coins});
}

GameObject& AdUpgrade(Transform* parent) {
    ParticleEmitter arrows = Emitter({"effects/ArrowUp"});
    arrows.burst = 3;
    arrows.shape = EmitShape::Box;
    // The box has no height and angle and speed have no spread, so the three arrows start on one
    // line and rise in parallel.
    arrows.extents = {0.8f, 0};
    arrows.angle = {90, 90};
    arrows.speed = {3, 3};
    arrows.life = {0.7f, 0.8f};
    ParticleEmitter stars = Emitter({"effects/Star"});
    stars.burst = 14;
    stars.shape = EmitShape::Circle;
    stars.radius = 0.3f;
    stars.outward = true;
    stars.speed = {2, 2.8f};
    stars.swirl = 240;
    stars.size = {0.4f, 0.6f};
    stars.twinkle = 6;
    stars.life = {1.0f, 1.2f};
    // The second ring starts at 0.35 while the first lasts until 0.4, so they overlap briefly.
    return Make("ParticleAdsUpgrade", parent, {},
                {arrows, Ring(0, 0.4f, 2.0f), Ring(0.35f, 0.4f, 2.0f), stars});
}

GameObject& Star(Transform* parent) {
    ParticleEmitter stars = Emitter({"effects/Star"});
    stars.rate = 3;
    stars.shape = EmitShape::Box;
    stars.extents = {1.5f, 0.6f};
    stars.angle = {80, 100};
    stars.speed = {0.4f, 0.8f};
    stars.size = {0.3f, 0.6f};
    // Stars grow in from nothing over the first fifth of their life, which is 0.4 for a life of 2.
    stars.sizeStart = 0;
    stars.peakAt = 0.2f;
    stars.twinkle = 3;
    stars.life = {1.6f, 2.2f};
    ParticleEmitter sparkles = Emitter({"effects/Sparkle"});
    sparkles.rate = 2;
    sparkles.shape = EmitShape::Circle;
    sparkles.radius = 1.6f;
    sparkles.life = {0.7f, 0.9f};
    sparkles.size = {0.6f, 0.9f};
    Twinkle(sparkles);
    // Looping, and held by its owner: it is given back by whoever took it.
    return Make("ParticleStar", parent, {.pooledOneShot = false, .inCanvas = true, .loop = true},
                {stars, sparkles});
}

GameObject& SmokeNewDinosaur(Transform* parent) {
    // The smoke lasts at least 0.68 and the sparkles at most 0.6, so the puff is the last thing to
    // clear.
    return Make("ParticleSmokeNewDinosaur", parent, {.inCanvas = true},
                {Smoke(14, 0.9f, 2.7f, 0.8f), Sparkles(8, 2, 3, 0.6f)});
}

}  // namespace

GameObject& ParticleEffects::BuildFull(Transform* parent) {
    // Gold twinkles along the lane, the colour of the bonus flag: the full track pays
    // more. (Large soft dots in the trail colours read as blobs on a crowded track.)
    ParticleEmitter twinkles = Emitter({"effects/Sparkle"});
    Twinkle(twinkles);
    twinkles.tints[0] = Color::Bytes(255, 214, 64);
    twinkles.tintCount = 1;
    twinkles.rate = 12;
    twinkles.life = {0.6f, 0.8f};
    twinkles.speed = {0, 0.2f};
    twinkles.size = {0.6f, 0.9f};
    // The lane of the oval: straights at x = ±4.4 for |y| <= 3, half circles about (0, ±3).
    twinkles.shape = EmitShape::Stadium;
    // The radius is that of the half circles and the y extent is half the length of the straights,
    // so both must follow the lane if it changes.
    twinkles.radius = 4.4f;
    twinkles.extents = {0, 3};
    GameObject& o = Make("ParticleFull", parent,
                         {.pooledOneShot = false, .loop = true, .playOnAwake = false}, {twinkles});
    // Replaces the Effect layer chosen by Make, so the twinkles sort with the track and not with
    // the other effects.
    o.GetComponent<ParticleSystem>()->SetSortingLayer(platform::SortingLayer::Track);
    o.GetComponent<ParticleSystem>()->SetSortingOrder(6);
    return o;
}

namespace {

GameObject& Main5X(Transform* parent) {
    ParticleEmitter coins = Emitter({"effects/Coin"});
    coins.rate = 4;
    coins.shape = EmitShape::Box;
    coins.extents = {2.2f, 0.2f};
    coins.angle = {85, 95};
    coins.speed = {0.6f, 1.0f};
    coins.size = {0.5f, 0.7f};
    coins.spin = {-90, 90};
    coins.life = {1.0f, 1.4f};
    ParticleEmitter sparkles = Emitter({"effects/Sparkle"});
    sparkles.rate = 2;
    sparkles.shape = EmitShape::Box;
    sparkles.extents = {2.2f, 0.3f};
    sparkles.angle = {90, 90};
    sparkles.speed = {0.3f, 0.5f};
    sparkles.life = {0.6f, 0.9f};
    Twinkle(sparkles);
    return Make("ParticleMain5X", parent,
                {.pooledOneShot = false, .inCanvas = true, .loop = true, .playOnAwake = false},
                {coins, sparkles});
}

using Factory = GameObject& (*)(Transform*);
// Paired with Names by index, so both lists need the same order. The size comes from Names: an
// extra factory doesn't compile, while a missing one would leave a null pointer that Build would
// call.
constexpr std::array<Factory, ParticleEffects::Names.size()> Factories = {
    Earn, SmokePuff, BuyEffect, Cloner, Remove, AdUpgrade, Star, SmokeNewDinosaur, Main5X,
};

}  // namespace

void ParticleEffects::Register(ResourceStation& station) {
    for (size_t i = 0; i < Names.size(); ++i)
        station.RegisterTemplate(Bundle::Particle, Names[i], Factories[i]);
}

// Runs the factory without going through ResourceStation; an unknown name gives null and creates
// nothing.
GameObject* ParticleEffects::Build(std::string_view name, Transform* parent) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return &Factories[i](parent);
    return nullptr;
}

void ParticleEffects::SetupSpeedTrail(platform::TrailRenderer& trail) {
    trail.SetSprite(AtlasStation::Instance().GetSceneSprite("effects/GlowDot"));
    trail.SetTime(0.35f);
    trail.SetWidth(0.45f, 0.05f);
    trail.SetMinVertexDistance(0.08f);
    trail.SetSortingLayer(platform::SortingLayer::Runner);
    // Draws the trail behind anything on the Runner layer with order 0 or higher.
    trail.SetSortingOrder(-1);
}

}  // namespace dino
