/*
 * Maps a value to the fill of a bar, and a finger's position along the bar back to a value.
 * Setters and pointer events both end in Apply, which clamps, updates the image and then notifies.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace dino::platform {

// Applies the requested value again, without notifying: after SetValue(50) under a maximum of 1
// the bar holds 1, and SetMaxValue(100) then brings it to 50.
void Slider::SetMaxValue(float v) {
    max_ = v;
    Apply(requested_, false);
}

void Slider::SetValue(float v) {
    Apply(v, true);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

void Slider::Apply(float v, bool notify) {
    requested_ = v;
    // A maximum below the minimum (a table gap) shows an empty bar rather than garbage.
    const float hi = std::max(min_, max_);
    const float clamped = std::clamp(v, min_, hi);
    const bool changed = clamped != value_;
    value_ = clamped;
    if (fillImage) fillImage->SetFillAmount(normalizedValue());
    // Runs last, so the listener already sees the new value and fill; a value clamped to the same
    // result stays silent.
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::FollowPointer(const PointerEventData& e) {
    if (!interactable) return;
    const Rect r = Engine::Get().ui().ScreenRect(gameObject());
    if (r.w <= 0) return;
    // On a bar starting at x 100 and 200 wide, a finger at 150 gives 0.25; beyond either end it
    // holds that end.
    const float t = std::clamp((e.position.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(min_ + (max_ - min_) * t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    FollowPointer(e);
}
void Slider::OnDrag(PointerEventData& e) {
    FollowPointer(e);
}

}  // namespace dino::platform
