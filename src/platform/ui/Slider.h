#pragma once
// A bar between a minimum and a maximum: the fill image shows the value's share.
// Interactable sliders follow the finger along their width.
#include "platform/Action.h"
#include "platform/Component.h"

namespace dino::platform {

class Image;

class Slider : public Behaviour, public IPointerHandler {
public:
    Image* fillImage = nullptr;
    bool interactable = false;
    Action<void(float)> onValueChanged;

    float value() const { return value_; }
    void SetMaxValue(float v);
    // The value asked for is kept, so a maximum that arrives later still shows it.
    void SetValue(float v);
    // 0..1 between minimum and maximum.
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Apply(float v, bool notify);
    void FollowPointer(const PointerEventData& e);
    float min_ = 0, max_ = 1, value_ = 0, requested_ = 0;
};

}  // namespace dino::platform
