#include "assets/AnimationClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Ease.h"

namespace dino {

using platform::AnimationClip;
using platform::Animator;
using platform::Pose;
using platform::Sprite;

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BreathPeriod = 2.4f;
constexpr float BlinkTime = 0.12f;
// Two breaths' worth of idle holds two blinks, 4.3 s and 5.3 s apart on average.
constexpr float IdleLength = 4 * BreathPeriod;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
Pose Uniform(float k) {
    Pose p;
    p.scale = {k, k, 1};
    return p;
}
// 0 -> peak -> 1: grows to the peak in `rise` seconds, settles in `settle`.
float PopScale(float t, float rise, float settle, float peak) {
    if (t < rise) return peak * platform::Evaluate(platform::Ease::OutQuad, t / rise);
    return peak +
           (1 - peak) * platform::Evaluate(platform::Ease::InOutSine, Clamp01((t - rise) / settle));
}
// 1 -> 1 + amount -> 1 once per period.
float Pulse(float t, float period, float amount) {
    const float s = std::sin(t / period * Pi);
    return 1 + amount * s * s;
}

AnimationClip Clip(const char* name, float length, bool loop, platform::Action<Pose(float)> pose,
                   const char* next = "") {
    AnimationClip c;
    c.name = name;
    c.length = length;
    c.loop = loop;
    c.pose = std::move(pose);
    c.next = next;
    return c;
}

AnimationClip WithFrames(AnimationClip c, std::vector<const Sprite*> frames) {
    frames.erase(std::remove(frames.begin(), frames.end(), nullptr), frames.end());
    c.frames = std::move(frames);
    return c;
}

// Board figures are built one after another; each gets its own blink times so that a
// row of dinosaurs never blinks in step. Deterministic, and off the game's random numbers.
std::vector<const Sprite*> IdleFrames(const Sprite* still, const Sprite* blink) {
    static uint32_t serial = 0;
    const size_t count = static_cast<size_t>(IdleLength / BlinkTime);
    std::vector<const Sprite*> frames(count, still);
    if (blink == nullptr || still == nullptr) return frames;
    const uint32_t h = (++serial) * 2654435761u;
    const size_t first = 8 + (h >> 8) % 12;             // 1.0 .. 2.3 s
    const size_t second = first + 32 + (h >> 16) % 12;  // 3.8 .. 5.2 s later
    frames[first % count] = blink;
    frames[second % count] = blink;
    return frames;
}

}  // namespace

void AnimationClips::AddDinosaurBody(Animator& animator, const Sprite* still, const Sprite* blink) {
    animator.AddClip(WithFrames(Clip("Idle", IdleLength, true,
                                     [](float t) {
                                         const float s =
                                             0.5f - 0.5f * std::cos(t / BreathPeriod * 2 * Pi);
                                         Pose p;
                                         p.scale = {1 - 0.01f * s, 1 + 0.03f * s, 1};
                                         return p;
                                     }),
                                IdleFrames(still, blink)));
    animator.AddClip(WithFrames(Clip("Drag", 0.25f, true,
                                     [](float t) {
                                         Pose p = Uniform(1 + 0.12f * Clamp01(t / 0.1f));
                                         p.offset.y = 0.1f * Clamp01(t / 0.1f);
                                         p.turn = 8 + 3 * std::sin(t * 4 * 2 * Pi);
                                         return p;
                                     }),
                                {still}));
    animator.AddClip(WithFrames(Clip(
                                    "Drop", 0.18f, false,
                                    [](float t) {
                                        const float k =
                                            t < 0.06f ? 1 : 1 - Clamp01((t - 0.06f) / 0.12f);
                                        Pose p;
                                        p.scale = {1 + 0.1f * k, 1 - 0.1f * k, 1};
                                        return p;
                                    },
                                    "Idle"),
                                {still}));
    animator.AddClip(
        WithFrames(Clip(
                       "Pop", 0.28f, false,
                       [](float t) { return Uniform(PopScale(t, 0.12f, 0.16f, 1.2f)); }, "Idle"),
                   {still}));
}

void AnimationClips::AddDinosaurRun(Animator& animator, const Sprite* run1, const Sprite* run2) {
    constexpr float Step = 0.12f;
    animator.AddClip(WithFrames(Clip("run", 2 * Step, true,
                                     [](float t) {
                                         Pose p;
                                         p.offset.y = 0.04f * std::abs(std::sin(t / Step * Pi));
                                         return p;
                                     }),
                                {run1, run2}));
}

void AnimationClips::AddBox(Animator& animator, const Sprite* closed, const Sprite* opening,
                            const Sprite* open) {
    animator.AddClip(WithFrames(Clip("Idle", 2.0f, true,
                                     [](float t) {
                                         Pose p;
                                         if (t < 0.3f) {
                                             p.offset.y = 0.08f * std::sin(t / 0.3f * Pi);
                                         } else if (t < 0.42f) {
                                             const float s = std::sin((t - 0.3f) / 0.12f * Pi);
                                             p.scale = {1 + 0.08f * s, 1 - 0.08f * s, 1};
                                         }
                                         return p;
                                     }),
                                {closed}));
    animator.AddClip(WithFrames(Clip(
                                    "Drop", 0.2f, false,
                                    [](float t) {
                                        const float k =
                                            t < 0.05f ? 1 : 1 - Clamp01((t - 0.05f) / 0.15f);
                                        Pose p;
                                        p.scale = {1 + 0.15f * k, 1 - 0.15f * k, 1};
                                        return p;
                                    },
                                    "Idle"),
                                {closed}));
    // Three equal frames: the opening one for 0.08 s, then open.
    animator.AddClip(WithFrames(
        Clip("Open", 0.24f, false,
             [](float t) { return Uniform(1 + 0.06f * std::sin(Clamp01(t / 0.24f) * Pi)); }),
        {opening, open, open}));
}

void AnimationClips::AddFinger(Animator& animator, const Sprite* finger, const Sprite* press) {
    animator.AddClip(WithFrames(Clip(
                                    "Drag", 0.2f, false,
                                    [](float t) {
                                        Pose p = Uniform(0.95f);
                                        p.offset.y = -0.1f * std::sin(Clamp01(t / 0.2f) * Pi);
                                        return p;
                                    },
                                    "DragMove"),
                                {press}));
    animator.AddClip(
        WithFrames(Clip("DragMove", 1.0f, true, [](float) { return Pose{}; }), {finger}));
    animator.AddClip(WithFrames(Clip("Tap", 0.8f, true,
                                     [](float t) {
                                         Pose p;
                                         if (t >= 0.4f) p.offset.y = -0.1f;
                                         return p;
                                     }),
                                {finger, press}));
}

void AnimationClips::AddSellBin(Animator& animator, const Sprite* closed, const Sprite* open) {
    // The bin rests at half alpha: opaque is twice the rest.
    animator.AddClip(WithFrames(Clip("Idle", 1, true, [](float) { return Pose{}; }), {closed}));
    animator.AddClip(WithFrames(Clip(
                                    "toOpaque", 0.15f, false,
                                    [](float t) {
                                        const float k = Clamp01(t / 0.15f);
                                        Pose p = Uniform(1 + 0.08f * k);
                                        p.alpha = 1 + k;
                                        return p;
                                    },
                                    "Drag"),
                                {closed}));
    animator.AddClip(WithFrames(Clip("Drag", 1 / 1.5f, true,
                                     [](float t) {
                                         Pose p = Uniform(1.08f);
                                         p.offset.y = 0.03f * std::sin(t * 1.5f * 2 * Pi);
                                         p.alpha = 2;
                                         return p;
                                     }),
                                {open}));
    animator.AddClip(WithFrames(Clip("Light", 0.25f, true,
                                     [](float t) {
                                         Pose p = Uniform(1.15f + 0.03f * std::sin(t * 4 * 2 * Pi));
                                         p.alpha = 2;
                                         return p;
                                     }),
                                {open}));
    animator.AddClip(WithFrames(Clip(
                                    "toTranslucent", 0.2f, false,
                                    [](float t) {
                                        const float k = Clamp01(t / 0.2f);
                                        Pose p = Uniform(1.08f - 0.08f * k);
                                        p.alpha = 2 - k;
                                        return p;
                                    },
                                    "Idle"),
                                {closed}));
    animator.AddClip(WithFrames(Clip("Loop", 0.8f, true,
                                     [](float t) {
                                         Pose p = Uniform(Pulse(t, 0.8f, 0.12f));
                                         p.turn = 6 * std::sin(t / 0.8f * 2 * Pi);
                                         p.alpha = 2;
                                         return p;
                                     }),
                                {closed}));
}

void AnimationClips::AddDecoration(Animator& animator, bool sways) {
    if (sways) {
        animator.AddClip(Clip("wait", 3.0f, true, [](float t) {
            Pose p;
            p.turn = 2 * std::sin(t / 3.0f * 2 * Pi);
            return p;
        }));
    } else {
        animator.AddClip(Clip("wait", 1.0f, true, [](float) { return Pose{}; }));
    }
    animator.AddClip(Clip(
        "show", 0.45f, false, [](float t) { return Uniform(PopScale(t, 0.3f, 0.15f, 1.2f)); },
        "wait"));
}

void AnimationClips::AddLevelBadge(Animator& animator) {
    animator.AddClip(Clip("Idle", 1, true, [](float) { return Pose{}; }));
    animator.AddClip(Clip(
        "LV_Loop", 0.3f, false, [](float t) { return Uniform(Pulse(t, 0.3f, 0.2f)); }, "Idle"));
}

void AnimationClips::AddSpeedUpButton(Animator& animator) {
    animator.AddClip(
        Clip("Tips", 1.2f, true, [](float t) { return Uniform(Pulse(t, 1.2f, 0.08f)); }));
    animator.AddClip(Clip("Loop", 0.5f, true, [](float t) {
        Pose p = Uniform(Pulse(t, 0.5f, 0.04f));
        p.turn = -4 * std::sin(t / 0.5f * 2 * Pi);
        return p;
    }));
}

void AnimationClips::AddSpeedUpPopup(Animator& animator) {
    animator.AddClip(Clip("SpeedUpShow", 1.5f, false, [](float t) {
        Pose p;
        if (t < 0.25f) {
            const float k = platform::Evaluate(platform::Ease::OutBack, t / 0.25f);
            p = Uniform(k);
            p.turn = -30 * (1 - k);
        } else if (t >= 1.3f) {
            p = Uniform(1 - Clamp01((t - 1.3f) / 0.2f));
        }
        return p;
    }));
}

void AnimationClips::AddPopupReveal(Animator& animator) {
    animator.AddClip(Clip("Wait", 1, true, [](float) { return Uniform(0); }));
    animator.AddClip(
        Clip("Show", 0.5f, false, [](float t) { return Uniform(PopScale(t, 0.3f, 0.2f, 1.1f)); }));
}

void AnimationClips::AddLevelUpObject(Animator& animator) {
    animator.AddClip(Clip("Wait", 1, true, [](float) { return Uniform(0); }));
    animator.AddClip(Clip("2_show", 0.8f, false, [](float t) {
        Pose p = Uniform(PopScale(t, 0.25f, 0.15f, 1.25f));
        p.turn = 10 * std::sin(Clamp01(t / 0.4f) * 2 * Pi) * (1 - Clamp01(t / 0.8f));
        return p;
    }));
    animator.AddClip(Clip("1_show", 0.4f, false,
                          [](float t) { return Uniform(PopScale(t, 0.25f, 0.15f, 1.15f)); }));
    animator.AddClip(Clip("3_show", 0.3f, false,
                          [](float t) { return Uniform(PopScale(t, 0.2f, 0.1f, 1.1f)); }));
    animator.AddClip(
        Clip("Ads", 0.3f, true, [](float t) { return Uniform(Pulse(t, 0.3f, 0.08f)); }));
}

void AnimationClips::AddNewItemIcon(Animator& animator) {
    animator.AddClip(Clip("wait", 1, true, [](float) { return Uniform(0); }));
    animator.AddClip(Clip(
        "show", 0.6f, false, [](float t) { return Uniform(PopScale(t, 0.4f, 0.2f, 1.2f)); },
        "NewItem_Furniture_idle"));
    animator.AddClip(Clip("NewItem_Furniture_idle", 1.0f, true,
                          [](float t) { return Uniform(1 + 0.04f * std::sin(t * 2 * Pi)); }));
}

void AnimationClips::AddRateDinosaur(Animator& animator, const Sprite* still, const Sprite* blink) {
    // Hops as squash and stretch: the layout owns the position of a UI picture.
    animator.AddClip(WithFrames(Clip(
                                    "Show", 1.2f, false,
                                    [](float t) {
                                        const float hop =
                                            std::abs(std::sin(Clamp01(t / 0.8f) * 2 * Pi));
                                        Pose p;
                                        p.scale = {1 - 0.06f * hop, 1 + 0.12f * hop, 1};
                                        return p;
                                    },
                                    "Wait"),
                                {still, still, still, still, blink, still}));
    animator.AddClip(WithFrames(Clip("Wait", 1, true, [](float) { return Pose{}; }), {still}));
}

}  // namespace dino
