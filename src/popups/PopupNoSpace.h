#pragma once
// Tells the player that the board has no free place.
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Button;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class PopupNoSpace : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupNoSpace";

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::Button* ButtonX = nullptr;

    static void PopShow(const PopupArgs& parameters);
    void Start() override;
    void Show() override;
    void Hide() override;
    void Close();
};

}  // namespace dino
