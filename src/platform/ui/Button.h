#pragma once
// A pressable UI element: tints its target graphic while pressed or disabled and
// calls its listeners on a click. Drags that start on a button belong to the
// scroll list around it, so a list of buttons still scrolls.
#include <vector>

#include "platform/Action.h"
#include "platform/Canvas.h"
#include "platform/Component.h"

namespace dino::platform {

class Button : public Behaviour, public IPointerHandler {
public:
    using Listener = Action<void()>;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // The graphic that shows the state; the image on the same object when not set.
    void SetTargetGraphic(Graphic* g);

    Color normalColor = Color::White();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(150, 150, 150, 200);

    void AddListener(Listener listener) { onClick_.push_back(std::move(listener)); }
    // Calls the listeners as a click would (interactable or not: callers decide).
    void Invoke();
    bool pressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void SetPressed(bool pressed);
    void Refresh();

    Graphic* target_ = nullptr;
    std::vector<Listener> onClick_;
    bool interactable_ = true;
    bool pressed_ = false;
};

// Hands a drag that began on a child to the nearest scroll list above it.
void ForwardBeginDrag(GameObject& from, PointerEventData& e);
void ForwardDrag(GameObject& from, PointerEventData& e);
void ForwardEndDrag(GameObject& from, PointerEventData& e);

}  // namespace dino::platform
