#pragma once
// The tutorial's pointing hand. The tutorial moves it in world space, over the board,
// the track and the buttons; the hand itself draws in a canvas of its own above the
// main screen, so that the buttons never cover it.
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace dino::platform {
class Animator;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class FingerClick : public platform::Behaviour {
public:
    // Set by the template.
    platform::RectTransform* RectTransformHand = nullptr;
    platform::Animator* AnimatorHand = nullptr;
    // From the finger's world point to the fingertip, and the hand's size, in world units.
    platform::Vec2 TipOffset{};
    platform::Vec2 HandSize{1, 1};

    // Moves the finger's world point; the drawn hand follows at once.
    void SetPosition(platform::Vec3 world);
    platform::Vec3 position() const;
    // Where the fingertip points, in world space.
    platform::Vec3 TipPosition() const;
    void Play(std::string_view state);
};

}  // namespace dino
