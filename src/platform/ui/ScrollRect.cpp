/*
 * Turns drag events into movement of the content rectangle and lets it coast afterwards. OnDrag
 * and Tick both go through MoveContent, which limits the position, while velocity_ carries the
 * last drag speed over to the per-update Tick. Positions are measured from origin_, taken from the
 * content the first time it is moved or set.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"

namespace dino::platform {
namespace {

Vec2 SizeIn(const RectTransform& rt) {
    const Rect r = Engine::Get().ui().ScreenRect(rt.gameObject());
    return {r.w, r.h};
}

}  // namespace

void ScrollRect::Start() {
    tick_ = Scheduler::Get().EveryUpdate([this] { Tick(); }, &gameObject());
}

float ScrollRect::PixelsPerUnit() const {
    const float s = Engine::Get().ui().rootScale();
    return s > 0 ? s : 1;
}

// Sizes come in screen pixels, so the difference is divided by the root scale: content 1200 high
// in a view of 800 at scale 2 gives 200. Content smaller than the view gives 0 and stays at its
// origin.
Vec2 ScrollRect::ScrollRange() const {
    const auto* view = gameObject().GetComponent<RectTransform>();
    if (!content || !view) return {};
    const Vec2 c = SizeIn(*content), v = SizeIn(*view);
    const float ppu = PixelsPerUnit();
    return {std::max(0.0f, (c.x - v.x) / ppu), std::max(0.0f, (c.y - v.y) / ppu)};
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return;
    if (!originKnown_) {
        origin_ = content->anchoredPosition();
        originKnown_ = true;
    }
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Vec2 range = ScrollRange();
    Vec2 p = content->anchoredPosition() + delta;
    // Content moves left (x down) and up (y up) from its origin to show the rest.
    p.x = std::clamp(p.x, origin_.x - range.x, origin_.x);
    p.y = std::clamp(p.y, origin_.y, origin_.y + range.y);
    content->SetAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const {
    if (!content) return {0, 1};
    const Vec2 range = ScrollRange();
    const Vec2 origin = originKnown_ ? origin_ : content->anchoredPosition();
    const Vec2 off = content->anchoredPosition() - origin;
    // With 50 of 200 units scrolled down, y is 1 - 50 / 200 = 0.75; an axis without range reports
    // its start.
    return {range.x > 0 ? -off.x / range.x : 0, range.y > 0 ? 1 - off.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!content) return;
    if (!originKnown_) {
        origin_ = content->anchoredPosition();
        originKnown_ = true;
    }
    const Vec2 range = ScrollRange();
    content->SetAnchoredPosition({origin_.x - std::clamp(n.x, 0.0f, 1.0f) * range.x,
                                  origin_.y + (1 - std::clamp(n.y, 0.0f, 1.0f)) * range.y});
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    // Screen y grows downwards, canvas y upwards.
    const float ppu = PixelsPerUnit();
    const Vec2 delta{e.delta.x / ppu, -e.delta.y / ppu};
    MoveContent(delta);
    // The floor keeps a zero frame time from dividing by zero.
    const float dt = std::max(Time::unscaledDeltaTime(), 1e-4f);
    velocity_ = delta / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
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
