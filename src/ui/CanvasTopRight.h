#pragma once
// The top right of the main screen: the options button.
#include "core/Dpi.h"
#include "platform/Component.h"

namespace dino::platform {
class Button;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class CanvasTopRight : public platform::Behaviour, public IDpiObserver {
public:
    // Set by the scene builder: no button answers while the board holds a dinosaur.
    const PlaceGroup* Board = nullptr;
    // Set by the scene builder.
    platform::RectTransform* RectTransformOption = nullptr;
    platform::Button* ButtonOption = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void ActiveButtons();
    void Option();
};

}  // namespace dino
