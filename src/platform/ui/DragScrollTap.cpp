/*
 * Passes drags to the scroll list and, when one ends, decides whether it was really a tap.
 * OnBeginDrag notes the content's height position, and OnEndDrag compares against it.
 */
#include "platform/ui/DragScrollTap.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ScrollTapButton.h"

namespace dino::platform {

void DragScrollTap::Awake() {
    if (!scrollRect) scrollRect = gameObject().GetComponent<ScrollRect>();
    if (!content && scrollRect) content = scrollRect->content;
}

void DragScrollTap::OnBeginDrag(PointerEventData& e) {
    if (content) startY_ = content->anchoredPosition().y;
    if (scrollRect) scrollRect->OnBeginDrag(e);
}

void DragScrollTap::OnDrag(PointerEventData& e) {
    if (scrollRect) scrollRect->OnDrag(e);
}

void DragScrollTap::OnEndDrag(PointerEventData& e) {
    if (scrollRect) scrollRect->OnEndDrag(e);
    // This is the net movement, so a drag out and back to the start counts as short. Without
    // content it is 0.
    const float moved = content ? std::abs(content->anchoredPosition().y - startY_) : 0;
    GameObject* pressed = e.pointerPress;
    Button* button = nullptr;
    if (pressed) {
        if (auto* tap = pressed->GetComponentInParent<ScrollTapButton>()) {
            // Released before the checks below, so the button also lets go after a long drag that
            // is no tap.
            tap->Release();
            button = tap;
        } else {
            button = pressed->GetComponentInParent<Button>();
        }
    }
    // With the default Threshold, a move of 19 may tap and one of exactly 20 does not.
    if (moved >= Threshold || !button || !button->interactable()) return;
    // The finger must still be over the button it pressed.
    const Rect r = Engine::Get().ui().ScreenRect(button->gameObject());
    if (r.Contains(e.position)) button->Invoke();
}

}  // namespace dino::platform
