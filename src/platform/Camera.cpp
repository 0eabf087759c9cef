/*
 * Converts between screen pixels and world units for a view centred on the camera's transform,
 * flipping y because screen y grows downwards.
 */
#include "platform/Camera.h"

#include "platform/GameObject.h"

namespace dino::platform {

Camera* Camera::main() {
    for (Camera* c : All())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

float Camera::PixelsPerUnit() const {
    // The full visible height is twice size_: 1920 pixels over 2 * 9.6 units gives 100 pixels per
    // unit.
    return screen_.y / (2.0f * size_);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 s) const {
    const float ppu = PixelsPerUnit();
    const Vec3 c = transform().position();
    return {c.x + (s.x - screen_.x / 2) / ppu, c.y - (s.y - screen_.y / 2) / ppu, 0};
}

Vec2 Camera::WorldToScreenPoint(Vec3 w) const {
    const float ppu = PixelsPerUnit();
    const Vec3 c = transform().position();
    return {screen_.x / 2 + (w.x - c.x) * ppu, screen_.y / 2 - (w.y - c.y) * ppu};
}

}  // namespace dino::platform
