/*
 * Runs sprite effects from launch to the last fading particle. Play resets the clock and the
 * per-emitter counters, then each Simulate emits what is due, ages and moves the living particles,
 * and finishes the system once emission is over and none are left. Draw changes nothing: it works
 * out size, colour and screen place from each particle's age. Emission and playing are separate
 * states, because particles outlive the emission that made them.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/IRenderer.h"
#include "platform/ReducedMotion.h"

namespace dino::platform {
namespace {

constexpr float DegToRad = 3.14159265358979f / 180.0f;
constexpr float Pi = 3.14159265358979f;

Color LerpColor(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
Vec2 Direction(float degrees) {
    return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)};
}

}  // namespace

void ParticleSystem::AddEmitter(const ParticleEmitter& emitter) {
    emitters_.push_back(emitter);
    rateCarry_.push_back(0);
    burstDone_.push_back(0);
    // Room for the whole set of emitters: each needs its burst plus the most its rate can keep
    // alive at once. A burst of 10 with a rate of 20 and a life of up to 1.5 s takes 10 + 30 + 1 =
    // 41 places.
    size_t room = 0;
    for (const auto& e : emitters_)
        room += static_cast<size_t>(e.burst) +
                static_cast<size_t>(std::ceil(e.rate * std::max(e.life.min, e.life.max))) + 1;
    particles_.reserve(room);
}

void ParticleSystem::SetPlayOnAwake(bool play) {
    playOnAwake_ = play;
    if (play && isActiveAndEnabled()) Play();
}

void ParticleSystem::Play() {
    // Tests emission, not playing: a system whose last particles are still fading can be started
    // again, and those particles stay.
    if (emitting_) return;
    playing_ = emitting_ = true;
    time_ = 0;
    std::fill(rateCarry_.begin(), rateCarry_.end(), 0.0f);
    std::fill(burstDone_.begin(), burstDone_.end(), uint8_t{0});
}

void ParticleSystem::Stop() {
    if (!playing_) return;
    emitting_ = false;
    // With particles still alive, Simulate calls Finish when the last one dies.
    if (particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    // Cleared before the action runs, so that the action may call Play on this same system.
    playing_ = emitting_ = false;
    if (stopped_) stopped_();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_) Play();
}

void ParticleSystem::OnDisable() {
    // A parked effect comes back empty, without calling its owner.
    particles_.clear();
    playing_ = emitting_ = false;
}

float ParticleSystem::Next01() {
    // xorshift32: cheap, and enough for where a spark flies.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1u << 24);
}

// Returns the start position in the system's own space and sets out to a unit direction: away from
// the shape's centre, or for a point a random one within the emitter's angle range.
Vec2 ParticleSystem::SpawnPoint(const ParticleEmitter& e, Vec2& out) {
    switch (e.shape) {
        case EmitShape::Point:
            out = Direction(Pick(e.angle));
            return e.offset;
        case EmitShape::Circle: {
            out = Direction(Next01() * 360.0f);
            return e.offset + out * e.radius;
        }
        case EmitShape::Box: {
            const Vec2 p{(Next01() * 2 - 1) * e.extents.x, (Next01() * 2 - 1) * e.extents.y};
            const float len = std::sqrt(p.x * p.x + p.y * p.y);
            // A point almost at the centre has no usable direction, and dividing by its length
            // would blow up.
            out = len > 1e-4f ? p / len : Direction(Pick(e.angle));
            return e.offset + p;
        }
        case EmitShape::Stadium: {
            // Uniform along the outline: two straights and two half circles.
            const float straight = 2 * e.extents.y, arc = Pi * e.radius;
            // Walks s counter-clockwise: right side up, top arc, left side down, bottom arc. With
            // extents.y = 2 and radius = 1 a straight is 4 and an arc 3.14; s = 5 leaves 1 on the
            // top arc, an angle of 57 degrees, so the point is about (0.54, 2.84).
            float s = Next01() * 2 * (straight + arc);
            for (int side = 0; side < 2; ++side) {
                const float sign = side == 0 ? 1.0f : -1.0f;
                if (s < straight) {
                    out = {sign, 0};
                    return e.offset + Vec2{sign * e.radius, sign * (s - e.extents.y)};
                }
                s -= straight;
                if (s < arc) {
                    const float a = (side == 0 ? 0.0f : 180.0f) + s / arc * 180.0f;
                    out = Direction(a);
                    return e.offset + Vec2{0, sign * e.extents.y} + out * e.radius;
                }
                s -= arc;
            }
            // Reached when rounding leaves s at the very end, or when the outline has no length.
            out = {1, 0};
            return e.offset + Vec2{e.radius, 0};
        }
    }
    out = {0, 1};
    return e.offset;
}

void ParticleSystem::Emit(int index) {
    if (particles_.size() >= particles_.capacity()) return;  // full: never grow
    const ParticleEmitter& e = emitters_[static_cast<size_t>(index)];
    Vec2 away;
    const Vec2 at = SpawnPoint(e, away);
    const Vec2 dir = e.outward || e.shape == EmitShape::Point ? away : Direction(Pick(e.angle));
    Particle p{};
    p.position = at;
    p.velocity = dir * Pick(e.speed);
    p.age = 0;
    // The floor keeps the age / life division in Draw away from zero.
    p.life = std::max(0.01f, Pick(e.life));
    // Spinning sprites start at any angle; the others stand upright.
    p.rotation = e.spin.min != 0 || e.spin.max != 0 ? Next01() * 360.0f : 0.0f;
    p.spin = Pick(e.spin);
    p.size = Pick(e.size);
    p.phase = Next01() * 2 * Pi;
    // Stored in a byte, so an emitter's index must stay below 256.
    p.emitter = static_cast<uint8_t>(index);
    // With 3 sprites a draw of 0.7 gives 2.1, so index 2. A count of 0 or 1 uses index 0.
    p.sprite = static_cast<uint8_t>(
        e.spriteCount > 1 ? std::min(e.spriteCount - 1, static_cast<int>(Next01() * e.spriteCount))
                          : 0);
    p.tint = static_cast<uint8_t>(
        e.tintCount > 1 ? std::min(e.tintCount - 1, static_cast<int>(Next01() * e.tintCount)) : 0);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float delta) {
    if (!playing_) return;
    time_ += delta;
    if (emitting_) {
        // Set while a burst still waits for its delay; it keeps a non-looping system emitting
        // until then.
        bool pending = false;
        for (size_t i = 0; i < emitters_.size(); ++i) {
            const ParticleEmitter& e = emitters_[i];
            if (e.burst > 0 && !burstDone_[i]) {
                if (time_ >= e.delay) {
                    burstDone_[i] = 1;
                    const int count =
                        ReducedMotion::On()
                            ? std::max(1, static_cast<int>(e.burst * ReducedMotion::ParticleShare))
                            : e.burst;
                    for (int n = 0; n < count; ++n) Emit(static_cast<int>(i));
                } else {
                    pending = true;
                }
            }
            // The rate applies to looping systems only; a burst goes out once per Play, looping or
            // not.
            if (e.rate > 0 && loop_) {
                // Carries the fraction between frames: a rate of 20 at 0.016 s adds 0.32, so the
                // fourth frame reaches 1.28, emits one and keeps 0.28.
                rateCarry_[i] +=
                    e.rate * delta * (ReducedMotion::On() ? ReducedMotion::ParticleShare : 1.0f);
                for (; rateCarry_[i] >= 1; rateCarry_[i] -= 1) Emit(static_cast<int>(i));
            }
        }
        if (!loop_ && !pending) emitting_ = false;
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += delta;
        if (p.age >= p.life) {
            // Fills the gap with the last particle and does not advance i, since the one moved in
            // has not been aged yet. Order is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const ParticleEmitter& e = emitters_[p.emitter];
        p.velocity += e.gravity * delta;
        // Drag 2 over 0.1 s leaves 0.8 of the speed; the floor stops a long frame from reversing
        // the motion.
        if (e.drag > 0) p.velocity = p.velocity * std::max(0.0f, 1 - e.drag * delta);
        if (e.swirl != 0) {
            const float a = e.swirl * delta * DegToRad, c = std::cos(a), s = std::sin(a);
            p.velocity = {p.velocity.x * c - p.velocity.y * s, p.velocity.x * s + p.velocity.y * c};
        }
        p.position += p.velocity * delta;
        p.rotation += p.spin * delta;
        ++i;
    }
    // Comes last, after the loop is done with the particles, because the stopped action may
    // restart the system.
    if (!emitting_ && particles_.empty()) Finish();
}

void ParticleSystem::Draw(IRenderer& renderer, const Transform::Affine& m) const {
    // The lengths of the transformed x and y axes give the scale whatever the rotation.
    const float scaleX = std::sqrt(m.a * m.a + m.c * m.c);
    const float scaleY = std::sqrt(m.b * m.b + m.d * m.d);
    // The screen has y down: a turn that looks counter-clockwise is atan2(-c, a).
    const float axisAngle = std::atan2(-m.c, m.a) / DegToRad;
    for (const Particle& p : particles_) {
        const ParticleEmitter& e = emitters_[p.emitter];
        const Sprite* s = e.sprites[p.sprite];
        if (s == nullptr || s->texture == NoTexture) continue;
        const float t = p.age / p.life;
        // Grows to the peak, then moves to the end size. With sizes 0, 1, 0 and peakAt 0.25, both
        // t = 0.125 and t = 0.625 give 0.5. The checks on peakAt avoid dividing by zero.
        const float k =
            t < e.peakAt
                ? Lerp(e.sizeStart, e.sizePeak, e.peakAt > 0 ? t / e.peakAt : 1)
                : Lerp(e.sizePeak, e.sizeEnd, e.peakAt < 1 ? (t - e.peakAt) / (1 - e.peakAt) : 1);
        Color c = LerpColor(e.colorStart, e.colorEnd, t);
        if (e.tintCount > 0) c = c * e.tints[p.tint];
        // The factor swings between 0.2 and 1, and the random phase keeps particles from
        // flickering in step.
        if (e.twinkle > 0) c.a *= 0.6f + 0.4f * std::sin(p.age * e.twinkle * 2 * Pi + p.phase);
        // About one step of an 8-bit alpha: fainter particles would not show.
        if (c.a <= 0.004f) continue;
        const float w = s->size.x * p.size * k * scaleX, h = s->size.y * p.size * k * scaleY;
        if (w < 0.5f || h < 0.5f) continue;
        const Vec3 at = m.Apply({p.position.x, p.position.y, 0});
        // The sprite's pivot is measured from the bottom but the screen's from the top: 0.25 of a
        // height of 40 becomes 30. The rectangle is then shifted so that the pivot lands on the
        // particle, which also turns about it.
        const Vec2 pivot{s->pivot.x * w, (1 - s->pivot.y) * h};
        renderer.DrawTexture(s->texture, s->source, {at.x - pivot.x, at.y - pivot.y, w, h},
                             axisAngle + p.rotation, pivot, c, false);
    }
}

}  // namespace dino::platform
