/*
 * Picks a layout bucket from the screen's height-to-width ratio and passes its values to the
 * registered observers. SetDPI only stores the bucket; observers hear of it when they register or
 * when Notify runs, so it should come before both. Until then the 16:9 bucket applies.
 */
#include "core/DpiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

std::string_view ToString(Dpi dpi) {
    switch (dpi) {
        case Dpi::DPI_4_3:
            return "DPI_4_3";
        case Dpi::DPI_16_10:
            return "DPI_16_10";
        case Dpi::DPI_16_9:
            return "DPI_16_9";
        case Dpi::DPI_18_9:
            return "DPI_18_9";
        case Dpi::DPI_195_90:
            return "DPI_195_90";
        case Dpi::DPI_21_9:
            return "DPI_21_9";
    }
    return "DPI_16_9";
}

// The numbers follow the field order of DpiValue, so a new or moved field must be matched here.
// GetDpiValue looks up with at(), which throws for a bucket without an entry.
DpiSystem::DpiSystem() {
    const DpiValue phone{9.6f, {1080, 1920}, 420, -355, -89, 150, 150, -90, -89, -84, -9};
    DpiValue tablet = phone;
    tablet.Resolutions = {1440, 1920};
    DpiValue wide = phone;
    wide.Resolutions = {1200, 1920};
    DpiValues = {
        {Dpi::DPI_4_3, tablet},
        {Dpi::DPI_16_10, wide},
        {Dpi::DPI_16_9, phone},
        {Dpi::DPI_18_9, {11.5f, {1150, 2300}, 620, -170, -89, 150, 150, -90, -89, -84, -10.35f}},
        {Dpi::DPI_195_90,
         {11.7f, {1080, 2340}, 640, -220, -150, 200, 200, -150, -150, -145, -10.1f}},
        {Dpi::DPI_21_9,
         {13.43f, {1150, 2686}, 810, -220, -150, 200, 200, -150, -150, -145, -11.8f}},
    };
}

// Each limit is the top of its bucket, so a ratio in between goes to the next taller one: 1200 x
// 1800 gives 150 and lands in 16:10. A 1080 x 2400 screen gives 222, DPI_195_90; 233 itself
// already belongs to 21:9. An empty screen size falls back to 16:9.
Dpi DpiSystem::Bucket(platform::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return Dpi::DPI_16_9;
    const float ratio = screen.y / screen.x;
    // Two decimals, halves to even (the default rounding mode), then times 100.
    const double x = std::nearbyint(static_cast<double>(ratio) * 100.0);
    if (x <= 133) return Dpi::DPI_4_3;
    if (x <= 160) return Dpi::DPI_16_10;
    if (x <= 178) return Dpi::DPI_16_9;
    if (x <= 200) return Dpi::DPI_18_9;
    if (x < 233) return Dpi::DPI_195_90;
    return Dpi::DPI_21_9;
}

void DpiSystem::SetDPI() {
    platform::Engine& engine = platform::Engine::Get();
    const platform::Vec2 screen = engine.renderer().OutputSize();
    const platform::Rect safe = engine.platform().SafeArea(screen);
    const std::string line(44, '=');
    Log::Info("{}", line);
    Log::Info("safeArea: {0} : {1}", safe.h, safe.w);
    Log::Info("normal: {0} : {1}", screen.y, screen.x);
    // The whole output decides the bucket; the safe area is only logged.
    nowDPI = Bucket(screen);
    const double x =
        screen.x > 0 ? std::nearbyint(static_cast<double>(screen.y / screen.x) * 100.0) : 0;
    Log::Info("{0}, @dpi = {1}", x, ToString(nowDPI));
    Log::Info("{}", line);
}

// Null and repeated observers are ignored. A new one gets the current values at once, so
// registering late misses nothing.
void DpiSystem::Register(IDpiObserver* observer) {
    if (!observer ||
        std::find(DpiObservers.begin(), DpiObservers.end(), observer) != DpiObservers.end())
        return;
    DpiObservers.push_back(observer);
    observer->UpdateDPI(GetDpiValue());
}

void DpiSystem::UnRegister(IDpiObserver* observer) {
    DpiObservers.erase(std::remove(DpiObservers.begin(), DpiObservers.end(), observer),
                       DpiObservers.end());
}

// An observer added during the loop is told by Register and again when the loop reaches it, so
// UpdateDPI must bear being repeated.
void DpiSystem::Notify(const DpiValue& value) {
    // By index: an observer may register another while it is told.
    for (size_t i = 0; i < DpiObservers.size(); ++i) DpiObservers[i]->UpdateDPI(value);
}

}  // namespace dino
