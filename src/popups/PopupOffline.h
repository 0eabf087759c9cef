#pragma once
// Welcomes the returning player: what the dinosaurs earned while the game was away
// (already paid), how long the absence counted against the offline limit, and an
// advertisement that pays the same amount once more.
#include <string>

#include "core/BigNumber.h"
#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
class Text;
}  // namespace dino::platform

namespace dino {

class PopupOffline : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupOffline";
    static constexpr int SpaceCount = 10;
    static constexpr float TotalTweenTime = 0.6f;
    static constexpr float ScaleTweenTime = 1.0f;
    static constexpr float ProfitScale = 1.5f;
    static constexpr float CloseDelay = 1.0f;
    static constexpr const char* ColorUnderLimit = "#2F7B03FF";
    static constexpr const char* ColorAtLimit = "#FF0000FF";

    // Set by the template.
    platform::RectTransform* RectTransformProfit = nullptr;
    platform::AnimationCurve AnimationCurveTextProfit;
    platform::RichText* TextProfit = nullptr;
    platform::Text* TextMaxAway = nullptr;
    platform::Image* clockIcon = nullptr;
    platform::GameObject* GroupOffer = nullptr;
    platform::Button* Button2X = nullptr;
    platform::Button* ButtonGet = nullptr;

    const BigNumber& Profit() const { return profit; }
    void SetProfit(const BigNumber& value);

    // Parameter 0: the amount (BigNumber); parameter 1: the counted minutes (int).
    static void PopShow(const PopupArgs& parameters);
    // The hours of the time-away line: one decimal at most, "0.0" for none.
    static std::string HoursText(int totalMin);
    // The localized time-away line, its colour code still in it.
    static std::string MaxAwayText(int totalMin, int limit);

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(const BigNumber& totalProfit, int totalMin);
    void Hide() override;
    void Profit2X();
    void Get();
    // The reward of a watched advertisement: the amount is paid again and counts up.
    void AdsCallBack();

private:
    void SetMaxAway(int totalMin);
    platform::Routine Doubling(BigNumber target);
    void StopDoubling();

    BigNumber profit;
    platform::Disposable doubling_, closeTimer_;
};

}  // namespace dino
