#pragma once
// The player's wish for less motion, read by the engine's effects: particle systems
// emit a share of their particles, shakes and animated growth turn into fades, popups and
// flights fade in where they stand. The game's settings switch it; it changes how things
// look, never what happens or when.
namespace dino::platform {

class ReducedMotion {
public:
    // The share of particles a system emits while motion is reduced (at least one of
    // a burst).
    static constexpr float ParticleShare = 0.3f;

    static bool On() { return on_; }
    static void Set(bool on) { on_ = on; }

private:
    static inline bool on_ = false;
};

}  // namespace dino::platform
