#pragma once
// A scroll list: its content rectangle follows the finger inside the list's own
// rectangle (the viewport), keeps moving a little after release, and never leaves
// the range where the content covers the viewport.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {

class RectTransform;

class ScrollRect : public Behaviour, public IPointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Share of the speed kept per second after release.
    float decelerationRate = 0.135f;

    // 0..1 along each axis (1 = top for vertical, as lists start at the top).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void Start() override;
    void OnDestroy() override { tick_.Dispose(); }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

    // How far the content may move from its start (0) along each axis, canvas units.
    Vec2 ScrollRange() const;

private:
    void Tick();
    void MoveContent(Vec2 canvasDelta);
    float PixelsPerUnit() const;

    Vec2 origin_{};  // content position at the top-left end
    bool originKnown_ = false;
    Vec2 velocity_{};
    bool dragging_ = false;
    Disposable tick_;
};

}  // namespace dino::platform
