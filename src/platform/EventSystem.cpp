/*
 * Turns raw pointer events into calls on the handlers of one pressed object. Down picks the object
 * by walking the UI from the top and then the world colliders, and remembers it in pressed_; Move
 * and Up go to that object wherever the pointer is by then. data_ carries the positions and the
 * drag flag from one event to the next and starts afresh with each press. Once the pressed object
 * is forgotten, the press runs on without a target until the release.
 */
#include "platform/EventSystem.h"

#include <algorithm>

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiLayout.h"

namespace dino::platform {
namespace {

bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components()) {
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // A handler that is not a Behaviour has no enabled flag and counts as enabled.
        if (h && (!b || b->enabled())) return true;
    }
    return false;
}

}  // namespace

GameObject* FindPointerHandlerObject(GameObject* o) {
    // The search starts at the object itself, so a child's own handler wins over its parent's; a
    // null object gives null.
    for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (HasHandler(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class Fn>
void EventSystem::Send(GameObject* target, Fn fn) {
    if (!target || target->destroyed()) return;
    // handlers_ is a member so that its room is reused from one event to the next.
    handlers_.clear();
    for (const auto& c : target->components()) {
        auto* h = dynamic_cast<IPointerHandler*>(c.get());
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (h && (!b || b->enabled())) handlers_.push_back(h);
    }
    // Copy: a handler may add components.
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n && i < handlers_.size(); ++i) fn(*handlers_[i]);
}

GameObject* EventSystem::Raycast(Vec2 screen, UiLayout& ui) {
    const auto& nodes = ui.nodes();
    // Nodes are walked from last to first, so a later node is hit before an earlier one.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        GameObject* o = it->object;
        if (!o->activeInHierarchy()) continue;
        const auto* g = o->GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        if (!it->HitRect(g->minHitSize()).Contains(screen) || !it->Shows(screen)) continue;
        // The topmost graphic takes the touch even without a handler: it blocks.
        return FindPointerHandlerObject(o);
    }
    return RaycastWorld(screen);
}

GameObject* EventSystem::RaycastWorld(Vec2 screen) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vec2 world = cam->ScreenToWorldPoint(screen).XY();
    hits_.clear();
    for (BoxCollider2D* c : BoxCollider2D::All()) {
        if (!c->isActiveAndEnabled() || !c->bounds().Contains(world)) continue;
        GameObject* target = FindPointerHandlerObject(&c->gameObject());
        // Unlike a UI graphic, a collider without a handler blocks nothing and is passed over.
        if (!target) continue;
        Hit h{0, 0, c->creationSeq(), target};
        // A sorting group on the object or above it decides the depth ahead of any sprite; with
        // neither, layer and order stay 0.
        if (const auto* g = c->gameObject().GetComponentInParent<SortingGroup>()) {
            h.layer = static_cast<int>(g->sortingLayer());
            h.order = g->sortingOrder();
        } else if (const auto* r = c->gameObject().GetComponentInChildren<SpriteRenderer>()) {
            h.layer = static_cast<int>(r->sortingLayer());
            h.order = r->sortingOrder();
        }
        hits_.push_back(h);
    }
    if (hits_.empty()) return nullptr;
    // Layer decides first, then order, then the later created collider: layer 1 order 0 beats
    // layer 0 order 50.
    const Hit& top = *std::max_element(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.seq < b.seq;
    });
    return top.object;
}

void EventSystem::Process(const std::vector<InputEvent>& events, UiLayout& ui, Vec2 screen) {
    bool built = false;
    for (const InputEvent& e : events) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                // Only a press needs the layout, so it is built at the first press of the batch
                // and reused for later ones.
                if (!built) {
                    ui.Build(screen);
                    built = true;
                }
                Down(e.position, ui);
                break;
            case InputEvent::Type::PointerMove:
                Move(e.position);
                break;
            case InputEvent::Type::PointerUp:
                Up(e.position);
                break;
            default:
                break;
        }
    }
}

static Vec3 WorldOf(Vec2 screen) {
    Camera* cam = Camera::main();
    return cam ? cam->ScreenToWorldPoint(screen) : Vec3{};
}

void EventSystem::Down(Vec2 pos, UiLayout& ui) {
    // Releasing at the last known position adds no movement, so the old target gets its up and its
    // click or end-drag before the new press begins.
    if (down_) Up(data_.position);  // a lost release
    down_ = true;
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = pos;
    data_.worldPosition = WorldOf(pos);
    pressed_ = Raycast(pos, ui);
    data_.pointerPress = pressed_;
    Send(pressed_, [this](IPointerHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vec2 pos) {
    if (!down_) return;
    // The delta runs from the last position, not from the press, even on the move that starts the
    // drag.
    data_.delta = pos - data_.position;
    data_.position = pos;
    data_.worldPosition = WorldOf(pos);
    if (!pressed_) return;
    if (!data_.dragging) {
        // Measured from the press point, so slow movement adds up. At a threshold of 10, a
        // distance of 9 stays a press and exactly 10 starts the drag; that same move then also
        // sends OnDrag.
        if ((pos - data_.pressPosition).Length() < threshold_) return;
        data_.dragging = true;
        Send(pressed_, [this](IPointerHandler& h) { h.OnBeginDrag(data_); });
    }
    Send(pressed_, [this](IPointerHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vec2 pos) {
    if (!down_) return;
    // A release somewhere new counts as a move first. Pressed at (100, 100) and released at (100,
    // 120) with a threshold of 10, it begins a drag and so ends with end-drag, not a click.
    if (pos.x != data_.position.x || pos.y != data_.position.y) Move(pos);
    down_ = false;
    data_.position = pos;
    data_.worldPosition = WorldOf(pos);
    // Kept in a local, since a handler of OnPointerUp may clear pressed_ through Forget.
    GameObject* target = pressed_;
    Send(target, [this](IPointerHandler& h) { h.OnPointerUp(data_); });
    if (!data_.dragging)
        Send(target, [this](IPointerHandler& h) { h.OnPointerClick(data_); });
    else
        Send(target, [this](IPointerHandler& h) { h.OnEndDrag(data_); });
    pressed_ = nullptr;
}

void EventSystem::Forget(const GameObject& object) {
    if (pressed_ == &object) pressed_ = nullptr;
}

void EventSystem::Reset() {
    pressed_ = nullptr;
    down_ = false;
    data_ = PointerEventData{};
}

}  // namespace dino::platform
