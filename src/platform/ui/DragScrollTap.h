#pragma once
// On a scroll list: a short drag (less than Threshold of vertical content movement)
// that began on a list button still counts as a tap on that button.
#include "platform/Component.h"

namespace dino::platform {

class RectTransform;
class ScrollRect;

class DragScrollTap : public Behaviour, public IPointerHandler {
public:
    ScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;
    float Threshold = 20;  // canvas units

    void Awake() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    float startY_ = 0;
};

}  // namespace dino::platform
