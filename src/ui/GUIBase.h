#pragma once
// The base of every popup: open while it sits on the station's visible layer,
// closed on the hidden one. The sound effects are lowered while any popup is open.
#include "platform/Action.h"
#include "platform/Component.h"
#include "platform/Ease.h"

namespace dino::platform {
class RectTransform;
}

namespace dino {

class GUIBase : public platform::Behaviour {
public:
    void Awake() override;

    bool IsOpen() const;
    virtual void Show();
    virtual void Hide();
    // The back key; popups override it where it means something else.
    virtual void EscapeDo() { Hide(); }

    void SetAbleCanvas(platform::RectTransform* enable, platform::RectTransform* disable) {
        enableCanvas = enable;
        disableCanvas = disable;
    }
    // Scales the panel in from 0 to 1 in 0.5 s along the popup curve, then calls then;
    // with reduced motion it fades in at its size instead.
    static constexpr float FadeInTime = 0.25f;
    void ShowPopupScale(platform::RectTransform& popup, platform::Action<void()> then = nullptr);

protected:
    platform::RectTransform* thisRectTrans = nullptr;
    platform::RectTransform* enableCanvas = nullptr;
    platform::RectTransform* disableCanvas = nullptr;

private:
    // Whether any popup stays on the visible layer.
    bool AnyOpen() const;
    const platform::AnimationCurve* AnimationCurveScale();
    const platform::AnimationCurve* scaleCurve_ = nullptr;
    bool scaleCurveLooked_ = false;
};

}  // namespace dino
