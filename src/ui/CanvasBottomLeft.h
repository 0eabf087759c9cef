#pragma once
// The bottom left of the main screen: the speed-up button and its remaining time.
#include "core/Dpi.h"
#include "economy/CoolDownObservers.h"
#include "platform/Component.h"
#include "ui/CountDownText.h"

namespace dino::platform {
class Animator;
class Button;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class CanvasBottomLeft : public platform::Behaviour,
                         public IDpiObserver,
                         public ICoolDownObserver,
                         public ICoolDownTimeObserver {
public:
    // Set by the scene builder: no button answers while the board holds a dinosaur.
    const PlaceGroup* Board = nullptr;
    // Set by the scene builder.
    platform::RectTransform* RectTransformSpeedUp = nullptr;
    platform::Button* ButtonSpeedUp = nullptr;
    platform::Text* TextSpeedUpTime = nullptr;
    platform::Animator* AnimatorSpeedUp = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void ActiveButtons();
    // The speed-up boost started (true) or ended; its seconds left.
    void OnSpeedUp(bool isRunning);
    void OnSpeedUpTime(int second);
    void OnRunningChange(bool isRunning, CoolDownType type) override;
    void OnCDTime(double second, CoolDownType type) override;
    // The speed-up button: a rewarded video for the boost.
    void SpeedUp();

private:
    CountDownText timeLeft_;
};

}  // namespace dino
