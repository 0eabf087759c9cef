/*
 * Translates pointer events into named callback slots, several of which share one event and run in
 * a fixed order.
 */
#include "platform/ui/EventTriggerListener.h"

#include "platform/GameObject.h"

namespace dino::platform {

EventTriggerListener& EventTriggerListener::Get(GameObject& object) {
    // A second call for the same object returns the same listener, so assigning a slot there
    // replaces the callback set earlier.
    if (auto* l = object.GetComponent<EventTriggerListener>()) return *l;
    return object.AddComponent<EventTriggerListener>();
}

// Enter and exit come with the press and the release: one finger, no hover.
void EventTriggerListener::OnPointerDown(PointerEventData&) {
    Call(onEnter);
    Call(onDown);
    Call(onSelect);
}

void EventTriggerListener::OnPointerUp(PointerEventData&) {
    Call(onUp);
    Call(onExit);
}

void EventTriggerListener::OnPointerClick(PointerEventData&) {
    Call(onClick);
}

void EventTriggerListener::OnDrag(PointerEventData&) {
    Call(onDrag);
    Call(onUpdateSelect);
}

void EventTriggerListener::OnEndDrag(PointerEventData&) {
    Call(onEndDrag);
    Call(onDrop);
}

}  // namespace dino::platform
