#pragma once
// The main screen: one canvas over the play field with its six areas.
#include "core/Dpi.h"
#include "platform/Component.h"

namespace dino::platform {
class CanvasScaler;
}

namespace dino {

class CanvasTopLeft;
class SellGroup;
class CanvasTop;
class CanvasTopRight;
class CanvasBottomLeft;
class CanvasBottom;
class CanvasBottomRight;

class CanvasMain : public platform::Behaviour, public IDpiObserver {
public:
    // Set by the scene builder.
    SellGroup* Sell = nullptr;
    // Set by the scene builder.
    platform::CanvasScaler* CanvasScalerThis = nullptr;
    ::dino::CanvasTopLeft* CanvasTopLeft = nullptr;
    ::dino::CanvasTop* CanvasTop = nullptr;
    ::dino::CanvasTopRight* CanvasTopRight = nullptr;
    ::dino::CanvasBottomLeft* CanvasBottomLeft = nullptr;
    ::dino::CanvasBottom* CanvasBottom = nullptr;
    ::dino::CanvasBottomRight* CanvasBottomRight = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void Init() { ActiveButtons(); }
    void ActiveButtons();
};

}  // namespace dino
