/*
 * Turns pointer events into a tint on the target graphic and calls to the listeners, sharing the
 * touch with the nearest scroll list above. The list hears of a press first, and its answer
 * decides whether the later click counts. Drags go on to that list, which may itself call Invoke
 * when the drag ends as a short tap. State changes pass through Refresh, which picks the colour
 * from interactable_ and pressed_.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/ScrollRect.h"

namespace dino::platform {
namespace {

// Starts at the parent, so a ScrollRect on the object itself is not found; null when there is none
// above.
ScrollRect* ScrollAbove(GameObject& from) {
    for (Transform* t = from.transform().parent(); t; t = t->parent())
        if (auto* list = t->gameObject().GetComponent<ScrollRect>()) return list;
    return nullptr;
}

}  // namespace

void ForwardBeginDrag(GameObject& from, PointerEventData& e) {
    if (ScrollRect* s = ScrollAbove(from)) s->OnBeginDrag(e);
}
void ForwardDrag(GameObject& from, PointerEventData& e) {
    if (ScrollRect* s = ScrollAbove(from)) s->OnDrag(e);
}
void ForwardEndDrag(GameObject& from, PointerEventData& e) {
    if (ScrollRect* s = ScrollAbove(from)) s->OnEndDrag(e);
}

void Button::Awake() {
    if (!target_) target_ = gameObject().GetComponent<Graphic>();
    Refresh();
}

void Button::SetTargetGraphic(Graphic* g) {
    target_ = g;
    Refresh();
}

// Clears pressed_ directly so that one Refresh covers both changes, and a button enabled again
// later does not come back looking pressed.
void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    Refresh();
}

void Button::Invoke() {
    // A listener may add or clear listeners: walk by index over the count at the start.
    const size_t n = onClick_.size();
    for (size_t i = 0; i < n && i < onClick_.size(); ++i) onClick_[i]();
}

// A button hidden in mid-press may get no pointer-up, so the pressed look ends here.
void Button::OnDisable() {
    SetPressed(false);
}

void Button::OnPointerDown(PointerEventData&) {
    // Told even when the button is not interactable, so a press on a disabled button still stops a
    // moving list.
    if (ScrollRect* list = ScrollAbove(gameObject())) list->OnButtonDown();
    if (interactable_) SetPressed(true);
}

void Button::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
    SetPressed(false);
    // A press that only stopped a moving list is no tap.
    if (const ScrollRect* list = ScrollAbove(gameObject()); list && !list->TakesTap()) return;
    if (interactable_ && isActiveAndEnabled()) Invoke();
}

void Button::OnBeginDrag(PointerEventData& e) {
    // The touch now belongs to the scroll, so the button stops looking pressed though the finger
    // is still down.
    SetPressed(false);
    ForwardBeginDrag(gameObject(), e);
}
void Button::OnDrag(PointerEventData& e) {
    ForwardDrag(gameObject(), e);
}
void Button::OnEndDrag(PointerEventData& e) {
    ForwardEndDrag(gameObject(), e);
}

void Button::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    Refresh();
}

void Button::Refresh() {
    if (!target_) return;
    // Only the tint changes; fades own the alpha.
    const float alpha = target_->color().a;
    // Disabled wins over pressed. The alpha of the chosen colour is replaced below, so a
    // half-faded target stays half faded.
    Color c = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
    c.a = alpha;
    target_->SetColor(c);
}

}  // namespace dino::platform
