#pragma once
// Sprite particles: one or more emitters, each a burst and/or a steady rate of
// particles with a lifetime, launch speed and direction, gravity, spin, and size and
// colour over life. Particles live in the system's own space, so they follow the
// object; under a UI canvas one unit is CanvasUnitsPerUnit reference pixels, the
// same size as in the world.
//
// The buffer is sized when the emitters are added and never grows: a frame neither
// allocates nor frees. A system that is not looping stops by itself once its bursts
// are out and every particle has died; Stop() ends the emission of a looping one.
// Either way the stopped action runs once per Play.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Action.h"
#include "platform/Component.h"
#include "platform/Registry.h"
#include "platform/SortingLayer.h"
#include "platform/Sprite.h"
#include "platform/Transform.h"

namespace dino::platform {

class IRenderer;

struct FloatRange {
    float min = 0, max = 0;
};

enum class EmitShape {
    Point,
    Circle,   // on a circle of `radius`
    Box,      // inside a rectangle of half size `extents`
    Stadium,  // on an oval: straights at x = ±radius for |y| <= extents.y, half circles of radius
};

struct ParticleEmitter {
    static constexpr int MaxSprites = 5;
    static constexpr int MaxTints = 10;
    std::array<const Sprite*, MaxSprites> sprites{};  // one at random per particle
    int spriteCount = 0;
    std::array<Color, MaxTints> tints{};  // one at random per particle, when any
    int tintCount = 0;

    int burst = 0;  // particles at once, `delay` seconds after Play
    float delay = 0;
    float rate = 0;  // particles per second while a looping system emits
    FloatRange life{1, 1};
    FloatRange speed{0, 0};
    FloatRange angle{0, 360};  // launch direction in degrees, 90 is up
    bool outward = false;      // launch away from the shape's centre instead
    FloatRange spin{0, 0};     // degrees per second
    FloatRange size{1, 1};     // times the sprite's own size
    // Size over life, times `size`: start, a peak at `peakAt` (0..1), end.
    float sizeStart = 1, sizePeak = 1, sizeEnd = 1, peakAt = 0.5f;
    Color colorStart = Color::White();
    Color colorEnd = Color::White();
    float twinkle = 0;   // flicker of the alpha, in Hz
    Vec2 gravity{0, 0};  // units per second squared
    float drag = 0;      // share of the speed lost per second
    float swirl = 0;     // degrees per second the velocity turns: spirals
    EmitShape shape = EmitShape::Point;
    float radius = 0;
    Vec2 extents{0, 0};
    Vec2 offset{0, 0};
};

class ParticleSystem : public Behaviour, public Registered<ParticleSystem> {
public:
    static constexpr float CanvasUnitsPerUnit = 100.0f;

    ParticleSystem() : random_(seeds_ += 0x6D2B79F5u) {}
    // Every engine seeds its systems from the same start, so a second game in one
    // process shows the same effects as the first.
    static void RestartSeeds() { seeds_ = FirstSeed; }

    // Configuration (template factories): reserves room for the emitter's particles.
    void AddEmitter(const ParticleEmitter& emitter);
    void SetLooping(bool loop) { loop_ = loop; }
    bool looping() const { return loop_; }
    // Plays whenever the object becomes active (pooled effects); plays now if it is.
    void SetPlayOnAwake(bool play);
    void SetStoppedAction(Action<void()> action) { stopped_ = std::move(action); }
    SortingLayer sortingLayer() const { return layer_; }
    void SetSortingLayer(SortingLayer layer) { layer_ = layer; }
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }

    // Starts emitting from the beginning; nothing while it is already emitting.
    void Play();
    // Ends the emission; the living particles fade out, then the stopped action runs.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    size_t capacity() const { return particles_.capacity(); }

    // Engine only.
    void Simulate(float delta);
    void Draw(IRenderer& renderer, const Transform::Affine& localToScreen) const;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, life, rotation, spin, size, phase;
        uint8_t emitter, sprite, tint;
    };
    void Emit(int emitterIndex);
    void Finish();
    Vec2 SpawnPoint(const ParticleEmitter& e, Vec2& outwardDirection);
    float Next01();
    float Pick(FloatRange r) { return r.min + (r.max - r.min) * Next01(); }

    std::vector<ParticleEmitter> emitters_;
    std::vector<float> rateCarry_;
    std::vector<uint8_t> burstDone_;
    std::vector<Particle> particles_;
    Action<void()> stopped_;
    SortingLayer layer_ = SortingLayer::Effect;
    int order_ = 0;
    float time_ = 0;
    uint32_t random_;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    // Each system draws from its own generator, seeded in creation order, so that
    // effects never shift the game's random numbers.
    static constexpr uint32_t FirstSeed = 0x9E3779B9u;
    static inline uint32_t seeds_ = FirstSeed;
};

}  // namespace dino::platform
