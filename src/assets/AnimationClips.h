#pragma once
// The animation states of every animated object, built in one place so that the
// templates only hand over their animator and pictures. Times are in seconds; an
// animator's speed scales them all (2 during the speed-up).
//
// Pose clips own the local position, scale and turn of their object: whoever needs
// to move, turn or mirror an animated figure does it on its parent. On UI objects
// the offset has no effect (the layout places them), so UI clips use scale, turn and
// alpha only. Alpha in a pose multiplies the alpha the object has at rest. A pose gets
// the time since its state began, not since its last loop: looping poses repeat by
// themselves.
#include "platform/Animator.h"
#include "platform/Sprite.h"

namespace dino {

class AnimationClips {
public:
    // A dinosaur figure on the board and in popups: "Idle", breathing, with a blink at
    // the end of every 4 s loop.
    static void AddDinosaurBody(platform::Animator& animator, const platform::Sprite* still,
                                const platform::Sprite* blink);
    // A running figure: "run", the two leg frames with a bob on every step.
    static void AddDinosaurRun(platform::Animator& animator, const platform::Sprite* run1,
                               const platform::Sprite* run2);
    // A gift box figure: "Idle", a hop every 2 s with a squash on landing.
    static void AddBox(platform::Animator& animator);
    // The tutorial finger: "Drag" (a press, then follows its path), "Tap" (taps every
    // 0.8 s).
    static void AddFinger(platform::Animator& animator, const platform::Sprite* finger,
                          const platform::Sprite* press);
    // The sell bin: "Idle", "toOpaque" (then Drag), "Drag", "Light", "toTranslucent"
    // (then Idle), "Loop" (the tutorial's attention wiggle). The bin's owner plays the
    // other states from alpha 1, so their poses give the alpha outright; "Idle" has no
    // pose and keeps the alpha it is given.
    static void AddSellBin(platform::Animator& animator, const platform::Sprite* closed,
                           const platform::Sprite* open);
    // A background decoration: "wait" (still, or swaying for a tree), "show" (pops in,
    // then wait).
    static void AddDecoration(platform::Animator& animator, bool sways);
    // The player level on the main screen: "LV_Idle", "LV_Loop" (one pulse, then
    // LV_Idle).
    static void AddLevelBadge(platform::Animator& animator);
    // The speed-up button: "Tips" (inviting pulse), "Loop" (rocks while the boost runs).
    static void AddSpeedUpButton(platform::Animator& animator);
    // An attention dot on a main-screen button: "Pulse".
    static void AddAttentionDot(platform::Animator& animator);
    // The glow behind the album button: "Glow", a slow swell.
    static void AddGlow(platform::Animator& animator);
    // The speed-up popup: "SpeedUpShow" (the badge spins in, holds, leaves at 1.3 s).
    static void AddSpeedUpPopup(platform::Animator& animator);
    // A popup's reveal (level-up banner, new item's box): "Wait" (hidden), "Show"
    // (springs in with an overshoot).
    static void AddPopupReveal(platform::Animator& animator);
    // The new-dinosaur popup's holder: "Wait" (at full size, the fusion plays in it),
    // "Show" (the new dinosaur springs out of it).
    static void AddNewDinosaurReveal(platform::Animator& animator);
    // The level-up object: "Wait", "2_show", "1_show" (with a wobble), "3_show" (with a
    // spin), "Ads" (pulses while coins count).
    static void AddLevelUpObject(platform::Animator& animator);
    // The new decoration's icon: "wait" (hidden), "show" (rises with an overshoot,
    // then idle), "NewItem_Furniture_idle" (bobs).
    static void AddNewDecorationIcon(platform::Animator& animator);
    // The rate popup's dinosaur: "Show" (hops twice, blinks), "Wait" (still).
    static void AddRateDinosaur(platform::Animator& animator, const platform::Sprite* still,
                                const platform::Sprite* blink);
};

}  // namespace dino
