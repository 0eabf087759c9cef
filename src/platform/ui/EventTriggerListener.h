#pragma once
// One callback slot per pointer event, each called with the object: makes any
// graphic (an image used as a toggle) clickable without a button.
#include "platform/Action.h"
#include "platform/Component.h"

namespace dino::platform {

class EventTriggerListener : public Behaviour, public IPointerHandler {
public:
    using Slot = Action<void(GameObject&)>;
    Slot onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onDrag, onDrop,
        onEndDrag;

    // The object's listener, added when it has none.
    static EventTriggerListener& Get(GameObject& object);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void Call(const Slot& slot) {
        if (slot) slot(gameObject());
    }
};

}  // namespace dino::platform
