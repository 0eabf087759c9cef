#pragma once
// The bonus runner's offer: an advertisement starts, or extends, the five-fold profit
// boost. The boost closes the offer once the reward has arrived.
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Button;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class PopupAdsProfit5X : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupAdsProfit5X";

    // Set by the template.
    platform::RectTransform* RectTransformGroup = nullptr;
    platform::Button* ButtonAds = nullptr;
    platform::Button* ButtonClose = nullptr;

    static void PopShow(const PopupArgs& parameters);
    void Start() override;
    void Show() override;
    void Hide() override;
    void Ads();
    void Close();
};

}  // namespace dino
