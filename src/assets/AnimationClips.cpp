/*
 * Builds animation states as clips whose poses are computed from elapsed time alone, and hands
 * them to the caller's animator. The Add functions describe a state through Clip or SinePulse,
 * mostly pass it through WithFrames when it has pictures, and keep nothing between calls. A
 * one-shot clip may name its successor as a string, which has to match a clip added to the same
 * animator. Moving loops repeat through sine, cosine or fmod, while one-shots clamp their progress
 * so that a late call still gives the final pose.
 */
#include "assets/AnimationClips.h"

#include <algorithm>
#include <cmath>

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
// One blink closes every idle loop.
constexpr float IdleLength = 4.0f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
Pose Uniform(float k) {
    Pose p;
    p.scale = {k, k, 1};
    return p;
}
Pose Steady(float) {
    return {};
}
// Hides by zero scale and not by alpha, so a reveal that grows from 0 follows on without a jump.
Pose Hidden(float) {
    return Uniform(0);
}
// 0 -> peak -> 1: grows to the peak in `rise` seconds, settles in `settle`.
float PopScale(float t, float rise, float settle, float peak) {
    // With rise 0.4, settle 0.2 and peak 1.2, t = 0.4 gives 1.2, t = 0.5 gives 1.1, and t = 0.6 or
    // later gives 1. The branches meet at the peak. `settle` must be above 0, as it divides.
    if (t < rise) return peak * platform::Evaluate(platform::Ease::OutQuad, t / rise);
    return peak +
           (1 - peak) * platform::Evaluate(platform::Ease::InOutSine, Clamp01((t - rise) / settle));
}
// 0 -> 1 over `length` seconds, overshooting on the way.
float Overshoot(float t, float length) {
    // The result passes 1 before coming back to it, so it can't be taken as a 0 to 1 fraction.
    return platform::Evaluate(platform::Ease::OutBack, Clamp01(t / length));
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
    // A null picture shortens the list instead of leaving a gap; if all are null, the clip has
    // only its pose.
    frames.erase(std::remove(frames.begin(), frames.end(), nullptr), frames.end());
    c.frames = std::move(frames);
    return c;
}

// Grows and shrinks by `amount` around the rest scale, once per period.
AnimationClip SinePulse(const char* name, float amount, float period) {
    // Both values are captured by copy because the pose is called after this function has
    // returned. The pulse begins at rest scale: with amount 0.04 and period 1.2 it reaches 1.04 at
    // 0.3 s and 0.96 at 0.9 s.
    return Clip(name, period, true, [amount, period](float t) {
        return Uniform(1 + amount * std::sin(t / period * 2 * Pi));
    });
}

}  // namespace

void AnimationClips::AddDinosaurBody(Animator& animator, const Sprite* still, const Sprite* blink) {
    AnimationClip idle = Clip("Idle", IdleLength, true, [](float t) {
        // s stays within 0 to 1, so the body gets up to 3% taller and 1% narrower. The 2.4 s
        // breath does not divide the 4 s loop, but there is no jump at the seam because t is not
        // reset there.
        const float s = 0.5f + 0.5f * std::sin(t / BreathPeriod * 2 * Pi);
        Pose p;
        p.scale = {1 - 0.01f * s, 1 + 0.03f * s, 1};
        return p;
    });
    if (still != nullptr) {
        // 4 / 0.12 is 33.3, cut to 33 frames, the last of them the blink. IdleLength must not fall
        // below BlinkTime, or back() would be called on an empty list. Without a still there are
        // no frames, even if a blink is given.
        idle.frames.assign(static_cast<size_t>(IdleLength / BlinkTime), still);
        if (blink != nullptr) idle.frames.back() = blink;
    }
    animator.AddClip(std::move(idle));
}

void AnimationClips::AddDinosaurRun(Animator& animator, const Sprite* run1, const Sprite* run2) {
    constexpr float Step = 0.12f;
    animator.AddClip(WithFrames(Clip("run", 2 * Step, true,
                                     [](float t) {
                                         Pose p;
                                         // The absolute value makes every half wave a hop, one per
                                         // step: 0.04 up at 0.06 s and 0.18 s, down at 0.12 s and
                                         // 0.24 s, where the loop closes.
                                         p.offset.y = 0.04f * std::abs(std::sin(t / Step * Pi));
                                         return p;
                                     }),
                                {run1, run2}));
}

void AnimationClips::AddBox(Animator& animator) {
    animator.AddClip(Clip("Idle", 2.0f, true, [](float t) {
        // The divisor has to match the clip's length, or the hop would drift against the loop.
        const float phase = std::fmod(t, 2.0f);
        Pose p;
        // The hop peaks at 0.15 s and lands at 0.3 s; the squash is strongest at 0.36 s, 1.08 wide
        // and 0.92 high. Both half waves are 0 where they meet, so nothing jumps, and after 0.42 s
        // the box rests.
        if (phase < 0.3f) {
            p.offset.y = 0.08f * std::sin(phase / 0.3f * Pi);
        } else if (phase < 0.42f) {
            const float s = std::sin((phase - 0.3f) / 0.12f * Pi);
            p.scale = {1 + 0.08f * s, 1 - 0.08f * s, 1};
        }
        return p;
    }));
}

void AnimationClips::AddFinger(Animator& animator, const Sprite* finger, const Sprite* press) {
    animator.AddClip(WithFrames(Clip(
                                    "Drag", 0.2f, false,
                                    [](float t) {
                                        Pose p = Uniform(0.95f);
                                        // Dips by 0.1 at 0.1 s and is back at 0 by 0.2 s, so
                                        // "DragMove" takes over without a step in position.
                                        p.offset.y = -0.1f * std::sin(Clamp01(t / 0.2f) * Pi);
                                        return p;
                                    },
                                    "DragMove"),
                                {press}));
    animator.AddClip(WithFrames(Clip("DragMove", 1.0f, true, Steady), {finger}));
    animator.AddClip(WithFrames(Clip("Tap", 0.8f, true,
                                     [](float t) {
                                         Pose p;
                                         // A switch, not a glide: 0.4 s at rest height, then 0.4 s
                                         // lower by 0.1.
                                         if (std::fmod(t, 0.8f) >= 0.4f) p.offset.y = -0.1f;
                                         return p;
                                     }),
                                {finger, press}));
}

void AnimationClips::AddSellBin(Animator& animator, const Sprite* closed, const Sprite* open) {
    // The bin rests half transparent (its sell area sets that once); a pose's alpha
    // multiplies the rest, so Opaque shows it at full alpha.
    constexpr float Opaque = 2.0f;
    animator.AddClip(WithFrames(Clip("Idle", 1, true, {}), {closed}));
    animator.AddClip(WithFrames(Clip(
                                    "toOpaque", 0.15f, false,
                                    [](float t) {
                                        // At 0.075 s this gives scale 1.04 and alpha 1.5. It ends
                                        // at 1.08 and Opaque, the values "Drag" starts with, so
                                        // they must change together or the hand-over jumps.
                                        const float k = Clamp01(t / 0.15f);
                                        Pose p = Uniform(1 + 0.08f * k);
                                        p.alpha = 1 + (Opaque - 1) * k;
                                        return p;
                                    },
                                    "Drag"),
                                {closed}));
    // The length is one period of the bob, about 0.67 s.
    animator.AddClip(WithFrames(Clip("Drag", 1 / 1.5f, true,
                                     [](float t) {
                                         Pose p = Uniform(1.08f);
                                         p.offset.y = 0.03f * std::sin(t * 1.5f * 2 * Pi);
                                         p.alpha = Opaque;
                                         return p;
                                     }),
                                {open}));
    animator.AddClip(WithFrames(Clip("Light", 0.25f, true,
                                     [](float t) {
                                         Pose p = Uniform(1.15f);
                                         // Flickers four times a second between 2 * 1 = 2 and 2 *
                                         // 0.7 = 1.4, starting at the bright end, the alpha that
                                         // "Drag" holds.
                                         p.alpha =
                                             Opaque * (0.85f + 0.15f * std::cos(t * 4 * 2 * Pi));
                                         return p;
                                     }),
                                {open}));
    animator.AddClip(WithFrames(Clip(
                                    "toTranslucent", 0.2f, false,
                                    [](float t) {
                                        Pose p;
                                        // Falls from 2 to 1, with 1.5 at 0.1 s. A factor of 1 is
                                        // the plain rest alpha, where the poseless "Idle" carries
                                        // on.
                                        p.alpha = Opaque - (Opaque - 1) * Clamp01(t / 0.2f);
                                        return p;
                                    },
                                    "Idle"),
                                {closed}));
    animator.AddClip(WithFrames(Clip("Loop", 0.8f, true,
                                     [](float t) {
                                         Pose p = Uniform(1 + 0.12f * std::sin(t / 0.8f * Pi));
                                         p.turn = 6 * std::sin(t / 0.8f * 2 * Pi);
                                         p.alpha = Opaque;
                                         return p;
                                     }),
                                {closed}));
}

void AnimationClips::AddDecoration(Animator& animator, bool sways) {
    // Both branches use the name "wait" because "show" hands over to it either way. The sway
    // starts at turn 0, so the pop runs into it smoothly.
    if (sways) {
        animator.AddClip(Clip("wait", 3.0f, true, [](float t) {
            Pose p;
            p.turn = 2 * std::sin(t / 3.0f * 2 * Pi);
            return p;
        }));
    } else {
        animator.AddClip(Clip("wait", 3.0f, true, Steady));
    }
    // Straight up to 1.2, straight back to 1.
    animator.AddClip(Clip(
        "show", 0.45f, false,
        [](float t) {
            // Gives 0.6 at 0.15 s, 1.2 at 0.3 s, 1.1 at 0.375 s and 1 from 0.45 s on.
            return Uniform(t < 0.3f ? t / 0.3f * 1.2f : 1.2f - 0.2f * Clamp01((t - 0.3f) / 0.15f));
        },
        "wait"));
}

void AnimationClips::AddLevelBadge(Animator& animator) {
    animator.AddClip(Clip("LV_Idle", 1, true, Steady));
    animator.AddClip(Clip(
        "LV_Loop", 0.6f, false,
        [](float t) { return Uniform(1 + 0.18f * std::sin(Clamp01(t / 0.6f) * Pi)); }, "LV_Idle"));
}

void AnimationClips::AddSpeedUpButton(Animator& animator) {
    animator.AddClip(SinePulse("Tips", 0.04f, 1.2f));
    animator.AddClip(Clip("Loop", 0.5f, true, [](float t) {
        Pose p;
        p.turn = 6 * std::sin(t / 0.5f * 2 * Pi);
        return p;
    }));
}

void AnimationClips::AddAttentionDot(Animator& animator) {
    animator.AddClip(SinePulse("Pulse", 0.15f, 0.8f));
}

void AnimationClips::AddGlow(Animator& animator) {
    animator.AddClip(SinePulse("Glow", 0.08f, 1.5f));
}

void AnimationClips::AddSpeedUpPopup(Animator& animator) {
    animator.AddClip(Clip("SpeedUpShow", 1.5f, false, [](float t) {
        Pose p;
        if (t < 0.25f) {
            // k drives both scale and turn, so the badge straightens exactly as it reaches full
            // size. While k overshoots 1, the turn also swings a little past 0.
            const float k = platform::Evaluate(platform::Ease::OutBack, t / 0.25f);
            p = Uniform(k);
            p.turn = -30 * (1 - k);
        } else if (t >= 1.3f) {
            // Between 0.25 s and 1.3 s neither branch runs and the default pose holds the badge at
            // rest. Here it shrinks, to 0.5 at 1.4 s, and the clamp keeps it at 0 after 1.5 s.
            p = Uniform(1 - Clamp01((t - 1.3f) / 0.2f));
        }
        return p;
    }));
}

void AnimationClips::AddPopupReveal(Animator& animator) {
    animator.AddClip(Clip("Wait", 1, true, Hidden));
    animator.AddClip(
        Clip("Show", 0.5f, false, [](float t) { return Uniform(Overshoot(t, 0.5f)); }));
}

void AnimationClips::AddNewDinosaurReveal(Animator& animator) {
    animator.AddClip(Clip("Wait", 1, true, Steady));
    // Starts at 0.6 and ends at 0.6 + 0.4 = 1; the factor also cuts the overshoot to 0.4 of its
    // full size.
    animator.AddClip(Clip("Show", 0.45f, false,
                          [](float t) { return Uniform(0.6f + 0.4f * Overshoot(t, 0.45f)); }));
}

void AnimationClips::AddLevelUpObject(Animator& animator) {
    animator.AddClip(Clip("Wait", 1, true, Hidden));
    animator.AddClip(
        Clip("2_show", 0.5f, false, [](float t) { return Uniform(Overshoot(t, 0.5f)); }));
    animator.AddClip(Clip("1_show", 0.6f, false, [](float t) {
        Pose p = Uniform(Overshoot(t, 0.6f));
        // The last factor falls from 1 to 0, so the wobble's reach is 20 at first, 10 at 0.3 s and
        // 0 at the end. The object finishes upright wherever the sine stands.
        p.turn = 20 * std::sin(t * 18) * (1 - Clamp01(t / 0.6f));
        return p;
    }));
    animator.AddClip(Clip("3_show", 0.7f, false, [](float t) {
        Pose p = Uniform(Overshoot(t, 0.7f));
        // Half way round at 0.35 s; a whole turn looks like none, so the spin ends upright.
        p.turn = -360 * Clamp01(t / 0.7f);
        return p;
    }));
    animator.AddClip(SinePulse("Ads", 0.06f, 0.4f));
}

void AnimationClips::AddNewDecorationIcon(Animator& animator) {
    animator.AddClip(Clip("wait", 1, true, Hidden));
    animator.AddClip(Clip(
        "show", 0.6f, false, [](float t) { return Uniform(PopScale(t, 0.4f, 0.2f, 1.2f)); },
        "NewItem_Furniture_idle"));
    // The sine starts at 0, so this picks up at scale 1, where "show" ends.
    animator.AddClip(Clip("NewItem_Furniture_idle", 1.0f, true,
                          [](float t) { return Uniform(1 + 0.04f * std::sin(t * 2 * Pi)); }));
}

void AnimationClips::AddRateDinosaur(Animator& animator, const Sprite* still, const Sprite* blink) {
    // Hops as squash and stretch: the layout owns the position of a UI picture.
    animator.AddClip(WithFrames(Clip(
                                    "Show", 1.2f, false,
                                    [](float t) {
                                        // Gives two humps in 0.8 s, peaking at 0.2 s and 0.6 s
                                        // with 0.94 wide and 1.12 high. The clamp then holds the
                                        // end of the wave, so the last 0.4 s are at rest.
                                        const float hop =
                                            std::abs(std::sin(Clamp01(t / 0.8f) * 2 * Pi));
                                        Pose p;
                                        p.scale = {1 - 0.06f * hop, 1 + 0.12f * hop, 1};
                                        return p;
                                    },
                                    "Wait"),
                                {still, still, still, still, blink, still}));
    animator.AddClip(WithFrames(Clip("Wait", 1, true, Steady), {still}));
}

}  // namespace dino
