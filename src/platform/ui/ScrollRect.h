#pragma once
// A scroll list: its content rectangle follows the finger inside the list's own
// rectangle (the viewport, clipped by a RectMask on the same object), keeps moving
// after a flick and slows down, and never leaves the range where the content covers the
// viewport. A touch that begins on a button of the list is a tap when the content moved
// less than tapThreshold and the finger is still on the button; otherwise it scrolls. A
// press while the list still moves only stops it.
#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {

class Button;
class RectTransform;

class ScrollRect : public Behaviour, public IPointerHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Share of the speed kept per second after release.
    float decelerationRate = 0.135f;
    // Canvas units of content movement below which a drag on a button is still a tap.
    float tapThreshold = 20;

    // 0..1 along each axis (1 = top for vertical, as lists start at the top).
    Vec2 normalizedPosition() const;
    // How far the content has moved from its start (right and down positive), canvas
    // units; ScrollTo clamps to the range and stops the movement.
    Vec2 offset() const;
    void ScrollTo(Vec2 offset);
    Vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    // How far the content may move from its start along each axis, canvas units.
    Vec2 ScrollRange() const;

    // A button of the list was pressed or tapped (Button tells its list).
    void OnButtonDown();
    // False when the press only stopped the moving list.
    bool TakesTap() const { return !pressStopped_; }

    void Start() override;
    void OnDestroy() override { tick_.Dispose(); }
    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void Tick();
    void KnowOrigin();
    void MoveContent(Vec2 canvasDelta);
    float PixelsPerUnit() const;
    void TapIfShort(PointerEventData& e);

    Vec2 origin_{};  // content position at the top-left end
    bool originKnown_ = false;
    Vec2 velocity_{};
    bool dragging_ = false;
    bool pressStopped_ = false;
    Vec2 dragStart_{};          // content position when the drag began
    Vec2 frameDelta_{};         // movement of the finger in the current frame
    int64_t sampleFrame_ = -1;  // frame of frameDelta_
    double lastMoveAt_ = 0;     // real time of the last finger movement
    Disposable tick_;
};

}  // namespace dino::platform
