#pragma once
// Keeps the main screen's bars inside the screen's safe area, clear of a phone's notch,
// rounded corners and home bar: the top areas move down by the top inset, the bottom
// corners' areas up by the bottom inset, all of them in by the side insets. The field
// behind them stays as it is and may reach under the notch.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace dino::platform {
class CanvasScaler;
class RectTransform;
}  // namespace dino::platform

namespace dino {

struct SafeInsets {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SafeInsets&) const = default;
};

class SafeAreaFit : public platform::Behaviour {
public:
    // Set by the scene builder: the canvas's scaler and its areas, each stretched over it.
    platform::CanvasScaler* Scaler = nullptr;
    std::vector<platform::RectTransform*> TopAreas;
    std::vector<platform::RectTransform*> BottomAreas;

    void Start() override;
    void OnDestroy() override { watch_.Dispose(); }
    // Applies the platform's safe area for the current screen; checked every frame, as a
    // phone turning or a browser's bars moving change it at any time.
    void Fit();
    // The insets of a safe rectangle of the screen, in canvas units of that scale.
    static SafeInsets Insets(platform::Rect safe, platform::Vec2 screen, float scale);

private:
    platform::Disposable watch_;
    SafeInsets applied_;
    bool fitted_ = false;
};

}  // namespace dino
