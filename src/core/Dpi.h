/*
 * Defines what the code that picks a layout and the objects that apply it share: a bucket, its
 * layout numbers, and the observer pair that carries them.
 */
#pragma once
// Screen-ratio buckets (100 x height / width, rounded) and the layout values of each.
#include <string_view>

#include "platform/Math.h"

namespace dino {

// Each value is the bucket's own ratio: 195:90 is 2.1667, hence 217.
enum class Dpi {
    DPI_4_3 = 133,
    DPI_16_10 = 160,
    DPI_16_9 = 178,
    DPI_18_9 = 200,
    DPI_195_90 = 217,
    DPI_21_9 = 233,
};

std::string_view ToString(Dpi dpi);

struct DpiValue {
    float CameraSize;
    platform::Vec2 Resolutions;
    float BottomButtonY;
    float MoneyPerY;
    float MoneyY;
    float ButtonSpeedUpY;
    float ButtonAlbumY;
    float ButtonOptionY;
    float SliderExpY;
    float ImageLevelY;
    float SellGroupY;
};

class IDpiObserver {
public:
    virtual ~IDpiObserver() = default;
    virtual void UpdateDPI(const DpiValue& dpiValue) = 0;
};

class IDpiSubject {
public:
    virtual ~IDpiSubject() = default;
    // Takes a plain pointer, so an observer should unregister before it is destroyed.
    virtual void Register(IDpiObserver* observer) = 0;
    virtual void UnRegister(IDpiObserver* observer) = 0;
    virtual void Notify(const DpiValue& value) = 0;
};

}  // namespace dino
