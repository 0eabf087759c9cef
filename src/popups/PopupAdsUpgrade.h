#pragma once
// After a paid shop purchase: the dinosaur just bought and the next level morph into
// each other while the player decides whether an advertisement should turn it into a
// gift box of the next level. Opened over the shop (a reaction row at the shop row's
// request); holds no queue entry.
#include <string>

#include "platform/Action.h"
#include "platform/Ease.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "ui/GUIBase.h"

namespace dino::platform {
class Button;
class Image;
class RectTransform;
}  // namespace dino::platform

namespace dino {

class Dinosaur;

class PopupAdsUpgrade : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupAdsUpgrade";
    using Result =
        platform::Action<void(const std::string& id, bool isUpgrade, ::dino::Dinosaur* dinosaur)>;

    static constexpr float DelayNowDinosaur = 0.5f;
    static constexpr float DelayNewDinosaur = 0.75f;
    static constexpr float TweenOnceTime = 0.5f;
    static constexpr float ShownScale = 1.5f;  // the holders' size while shown
    static constexpr platform::Vec2 CenterPos{0, -150};

    // Set by the template.
    platform::RectTransform* RectTransformDinosaurNow = nullptr;
    platform::RectTransform* RectTransformDinosaurNew = nullptr;
    platform::Image* ImageDinosaurNow = nullptr;
    platform::Image* ImageDinosaurNew = nullptr;
    platform::AnimationCurve AnimationCurveTweenMove;
    platform::AnimationCurve AnimationCurveUpgradeScale;
    platform::Button* ButtonAds = nullptr;
    platform::Button* ButtonX = nullptr;

    std::string ID;
    ::dino::Dinosaur* Dinosaur = nullptr;
    bool IsPlaying = false;

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(const std::string& id, ::dino::Dinosaur* dinosaur, Result callBack);
    void Hide() override;
    void EscapeDo() override;
    void Ads();
    void AdsCallBack();
    void Close();

private:
    void SwitchToNew();
    void SwitchBack();
    void StopTweens();
    void Rest(float nowScale, float newScale);
    void SetButtons(bool shown);
    platform::Routine Upgrading();

    Result CallBack;
    platform::Disposable upgrading_;
};

}  // namespace dino
