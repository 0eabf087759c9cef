#pragma once
// The animation states of every animated object, built in one place so that the
// templates only hand over their animator and pictures. Times are in seconds; an
// animator's speed scales them all (2 during the speed-up).
//
// Pose clips own the local position, scale and turn of their object: whoever needs
// to move, turn or mirror an animated figure does it on its parent. On UI objects
// the offset has no effect (the layout places them), so UI clips use scale, turn and
// alpha only. Alpha in a pose multiplies the alpha the object has at rest.
#include "platform/Animator.h"
#include "platform/Sprite.h"

namespace dino {

class AnimationClips {
public:
    // A dinosaur figure on the board and in popups: "Idle" (breathing, a blink every
    // few seconds), "Drag" (held: grown, tilted, wobbling), "Drop" (squash on landing,
    // then Idle), "Pop" (a merge product springing up, then Idle).
    static void AddDinosaurBody(platform::Animator& animator, const platform::Sprite* still,
                                const platform::Sprite* blink);
    // A running figure: "run", the two leg frames with a bob on every step.
    static void AddDinosaurRun(platform::Animator& animator, const platform::Sprite* run1,
                               const platform::Sprite* run2);
    // A gift box figure: "Idle" (a hop every 2 s), "Drop" (lands with a squash, then
    // Idle), "Open" (lid lifts, light pours out; stays open).
    static void AddBox(platform::Animator& animator, const platform::Sprite* closed,
                       const platform::Sprite* opening, const platform::Sprite* open);
    // The tutorial finger: "Drag" (a press, then follows its path), "Tap" (taps every
    // 0.8 s).
    static void AddFinger(platform::Animator& animator, const platform::Sprite* finger,
                          const platform::Sprite* press);
    // The sell bin, at rest half transparent: "Idle", "toOpaque" (then Drag), "Drag",
    // "Light", "toTranslucent" (then Idle), "Loop" (the tutorial's attention wiggle).
    static void AddSellBin(platform::Animator& animator, const platform::Sprite* closed,
                           const platform::Sprite* open);
    // A background decoration: "wait" (still, or swaying for a tree), "show" (pops in,
    // then wait).
    static void AddDecoration(platform::Animator& animator, bool sways);
    // The player level on the main screen: "Idle", "LV_Loop" (one pulse, then Idle).
    static void AddLevelBadge(platform::Animator& animator);
    // The speed-up button: "Tips" (inviting pulse), "Loop" (while the boost runs).
    static void AddSpeedUpButton(platform::Animator& animator);
    // The speed-up popup: "SpeedUpShow" (the badge spins in, holds, leaves at 1.3 s).
    static void AddSpeedUpPopup(platform::Animator& animator);
    // A popup's reveal (level-up banner, new dinosaur, new item's box): "Wait" (hidden),
    // "Show" (springs in with an overshoot).
    static void AddPopupReveal(platform::Animator& animator);
    // The level-up object: "Wait", "2_show", "1_show", "3_show" (pops of different
    // weight for the levels that bring more or less), "Ads" (pulses while coins count).
    static void AddLevelUpObject(platform::Animator& animator);
    // The new decoration's icon: "wait" (hidden), "show" (rises with an overshoot,
    // then idle), "NewItem_Furniture_idle" (bobs).
    static void AddNewItemIcon(platform::Animator& animator);
    // The rate popup's dinosaur: "Show" (hops twice, blinks), "Wait" (still).
    static void AddRateDinosaur(platform::Animator& animator, const platform::Sprite* still,
                                const platform::Sprite* blink);
};

}  // namespace dino
