/*
 * Turns the platform's safe area into insets in canvas units and stretches the bars' areas to
 * match. Fit runs once at the start and then on every update, but touches the layout only when the
 * insets differ from those last applied.
 */
#include "ui/SafeAreaFit.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/IPlatform.h"
#include "platform/RectTransform.h"

namespace dino {

void SafeAreaFit::Start() {
    Fit();
    watch_ = platform::Scheduler::Get().EveryUpdate([this] { Fit(); }, &gameObject());
}

// The rectangle's y counts down from the top. On a 1000 by 2000 screen at scale 2, a safe area
// with y 100 and height 1840 gives a top inset of 50 and a bottom inset of 30.
SafeInsets SafeAreaFit::Insets(platform::Rect safe, platform::Vec2 screen, float scale) {
    if (scale <= 0) return {};
    // A safe rectangle reaching past the screen (or none at all) insets nothing there.
    const auto units = [scale](float pixels) { return std::max(0.0f, pixels) / scale; };
    return {units(safe.x), units(screen.y - safe.y - safe.h), units(screen.x - safe.x - safe.w),
            units(safe.y)};
}

void SafeAreaFit::Fit() {
    platform::Engine& engine = platform::Engine::Get();
    const platform::Vec2 screen = engine.renderer().OutputSize();
    const float scale = Scaler ? Scaler->ScaleFactor(screen) : 1.0f;
    const SafeInsets in = Insets(engine.platform().SafeArea(screen), screen, scale);
    // The flag lets the first pass through even when the insets are all zero and so equal the
    // default.
    if (fitted_ && in == applied_) return;
    fitted_ = true;
    applied_ = in;
    for (platform::RectTransform* area : TopAreas)
        if (area) area->Stretch(in.left, 0, in.right, in.top);
    for (platform::RectTransform* area : BottomAreas)
        if (area) area->Stretch(in.left, in.bottom, in.right, 0);
}

}  // namespace dino
