/*
 * Declares an observer of the level, the experience gained and the experience shown, which arrive
 * through separate callbacks. Two of them start delayed work, kept in the timers below.
 */
#pragma once
// The top left of the main screen: the player level and the experience bar.
#include "core/Dpi.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {
class Animator;
class RectTransform;
class Slider;
class Text;
}  // namespace dino::platform

namespace dino {

class ExpTable;

class CanvasTopLeft : public platform::Behaviour,
                      public IDpiObserver,
                      public ILevelObserver,
                      public IExpObserver,
                      public IShowExpObserver {
public:
    // The wait used by both timers, for the bar's new maximum and for the level animation.
    static constexpr float Delay = 0.45f;

    // Set by the scene builder.
    platform::Text* TextLevel = nullptr;
    platform::Slider* SliderExp = nullptr;
    platform::Animator* AnimatorLevel = nullptr;
    platform::RectTransform* RectTransformLevel = nullptr;
    platform::RectTransform* RectTransformExp = nullptr;

    void Start() override;
    void OnDestroy() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void OnLevelChange(int level) override;
    void OnExpChange(int exp) override;
    void OnShowExpChange(float showExp) override;
    void SetMaxExp(int level);

private:
    // Looked up on the first level change and kept; while it is null, each level change tries
    // again.
    const ExpTable* expTable_ = nullptr;
    // One timer for each kind of delayed work, so that restarting one leaves the other running.
    platform::Disposable maxExpTimer_, loopTimer_;
};

}  // namespace dino
