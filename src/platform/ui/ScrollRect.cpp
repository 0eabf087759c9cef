#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"

namespace dino::platform {
namespace {

// A finger that rested this long before lifting does not fling the list.
constexpr double RestBeforeRelease = 0.1;
// Canvas units per second above which a press stops the list instead of tapping.
constexpr float StopNotTapSpeed = 60;

Vec2 SizeOf(const RectTransform& rt, float ppu) {
    // A fixed-size rectangle knows its size before the first layout.
    if (rt.anchorMin().x == rt.anchorMax().x && rt.anchorMin().y == rt.anchorMax().y)
        return rt.sizeDelta();
    const Rect r = Engine::Get().ui().ScreenRect(rt.gameObject());
    return {r.w / ppu, r.h / ppu};
}

}  // namespace

void ScrollRect::Start() {
    tick_ = Scheduler::Get().EveryUpdate([this] { Tick(); }, &gameObject());
}

float ScrollRect::PixelsPerUnit() const {
    const float s = Engine::Get().ui().rootScale();
    return s > 0 ? s : 1;
}

Vec2 ScrollRect::ScrollRange() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view) return {};
    const float ppu = PixelsPerUnit();
    const Vec2 c = SizeOf(*content, ppu), v = SizeOf(*view, ppu);
    return {std::max(0.0f, c.x - v.x), std::max(0.0f, c.y - v.y)};
}

void ScrollRect::KnowOrigin() {
    if (originKnown_ || !content) return;
    origin_ = content->anchoredPosition();
    originKnown_ = true;
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return;
    KnowOrigin();
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 before = content->anchoredPosition();
    const Vec2 range = ScrollRange();
    // Content moves left (x down) and up (y up) from its origin to show the rest.
    const Vec2 p{std::clamp(before.x + delta.x, origin_.x - range.x, origin_.x),
                 std::clamp(before.y + delta.y, origin_.y, origin_.y + range.y)};
    content->SetAnchoredPosition(p);
    // At an end the list stops instead of pushing against it.
    if (p.x == before.x) velocity_.x = 0;
    if (p.y == before.y) velocity_.y = 0;
}

Vec2 ScrollRect::offset() const {
    if (!content) return {};
    const Vec2 origin = originKnown_ ? origin_ : content->anchoredPosition();
    const Vec2 p = content->anchoredPosition();
    return {origin.x - p.x, p.y - origin.y};
}

void ScrollRect::ScrollTo(Vec2 to) {
    if (!content) return;
    KnowOrigin();
    const Vec2 range = ScrollRange();
    content->SetAnchoredPosition(
        {origin_.x - std::clamp(to.x, 0.0f, range.x), origin_.y + std::clamp(to.y, 0.0f, range.y)});
    velocity_ = {};
}

Vec2 ScrollRect::normalizedPosition() const {
    const Vec2 range = ScrollRange(), off = offset();
    return {range.x > 0 ? off.x / range.x : 0, range.y > 0 ? 1 - off.y / range.y : 1};
}

void ScrollRect::OnButtonDown() {
    pressStopped_ = velocity_.Length() > StopNotTapSpeed;
    velocity_ = {};
}

void ScrollRect::OnPointerDown(PointerEventData&) {
    OnButtonDown();
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
    dragStart_ = content ? content->anchoredPosition() : Vec2{};
    sampleFrame_ = -1;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    // Screen y grows downwards, canvas y upwards.
    const float ppu = PixelsPerUnit();
    const Vec2 delta{e.delta.x / ppu, -e.delta.y / ppu};
    MoveContent(delta);
    // Several movements may arrive in one frame: the speed is that frame's whole movement.
    const int64_t frame = Time::frameCount();
    frameDelta_ = frame == sampleFrame_ ? frameDelta_ + delta : delta;
    sampleFrame_ = frame;
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    velocity_ = frameDelta_ / dt;
    if (!horizontal) velocity_.x = 0;
    if (!vertical) velocity_.y = 0;
    lastMoveAt_ = Time::realtimeSinceStartup();
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    if (Time::realtimeSinceStartup() - lastMoveAt_ > RestBeforeRelease) velocity_ = {};
    TapIfShort(e);
}

void ScrollRect::TapIfShort(PointerEventData& e) {
    if (!content || !e.pointerPress || !TakesTap()) return;
    const Vec2 moved = content->anchoredPosition() - dragStart_;
    if (std::abs(moved.x) >= tapThreshold || std::abs(moved.y) >= tapThreshold) return;
    Button* button = e.pointerPress->GetComponentInParent<Button>();
    if (!button || !button->interactable() || !button->isActiveAndEnabled()) return;
    // The finger must still be over the button it pressed.
    const Rect r = Engine::Get().ui().ScreenRect(button->gameObject());
    if (!r.Contains(e.position)) return;
    // A tap, not a fling.
    velocity_ = {};
    button->Invoke();
}

void ScrollRect::Tick() {
    if (dragging_ || (velocity_.x == 0 && velocity_.y == 0)) return;
    const float dt = Time::unscaledDeltaTime();
    MoveContent(velocity_ * dt);
    // Raising the rate to dt makes the slowdown independent of frame length: at 0.135, 600 units
    // per second fall to 81 after one second.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone only approaches zero, so speeds below one unit per second end here.
    if (velocity_.Length() < 1) velocity_ = {};
}

}  // namespace dino::platform
