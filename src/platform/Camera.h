#pragma once
// The orthographic camera: orthographicSize is half the visible height in units.
#include "platform/Component.h"
#include "platform/Registry.h"

namespace dino::platform {

class Camera : public Behaviour, public Registered<Camera> {
public:
    static Camera* main();

    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }

    // Screen pixels have y down and (0,0) at the top left.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    float PixelsPerUnit() const;

    static void SetScreenSize(Vec2 size) { screen_ = size; }
    static Vec2 ScreenSize() { return screen_; }

private:
    float size_ = 9.6f;
    Color background_ = Color::Bytes(120, 190, 120);
    static inline Vec2 screen_{1080, 1920};
};

}  // namespace dino::platform
