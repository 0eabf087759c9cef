#include "tutorial/FingerClick.h"

#include <string>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace dino {

using platform::Vec2;
using platform::Vec3;

void FingerClick::SetPosition(Vec3 world) {
    transform().SetPosition(world);
    const platform::Camera* camera = platform::Camera::main();
    if (RectTransformHand == nullptr || camera == nullptr) return;
    // The hand's canvas has no scaler: one canvas unit is one screen pixel, from the
    // middle of the screen, y up.
    const Vec2 screen = platform::Camera::ScreenSize();
    const Vec2 tip = camera->WorldToScreenPoint(TipPosition());
    RectTransformHand->SetAnchoredPosition({tip.x - screen.x / 2, screen.y / 2 - tip.y});
    RectTransformHand->SetSizeDelta(HandSize * camera->PixelsPerUnit());
}

Vec3 FingerClick::position() const {
    return transform().position();
}

Vec3 FingerClick::TipPosition() const {
    return position() + Vec3{TipOffset.x, TipOffset.y, 0};
}

void FingerClick::Play(std::string_view state) {
    if (AnimatorHand) AnimatorHand->Play(std::string(state));
}

}  // namespace dino
