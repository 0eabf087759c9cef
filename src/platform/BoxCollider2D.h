#pragma once
// An axis-aligned box for touches and trigger contacts.
#include "platform/Component.h"
#include "platform/Registry.h"

namespace dino::platform {

struct Bounds {
    Vec3 center;
    Vec3 extents;  // half size
    bool Contains(Vec2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
    bool Intersects(const Bounds& o) const {
        return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
               std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
    }
};

class BoxCollider2D : public Behaviour, public Registered<BoxCollider2D> {
public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o) { offset_ = o; }
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    bool isTrigger() const { return trigger_; }
    void SetTrigger(bool t) { trigger_ = t; }
    Bounds bounds() const;

private:
    Vec2 offset_{};
    Vec2 size_{1, 1};
    bool trigger_ = false;
};

// Trigger contacts, checked on every fixed step: a pair that begins to overlap
// sends OnTriggerEnter2D to the behaviours of both objects.
class Physics2D {
public:
    // Room for a busy scene, so that a new touching pair in a frame does not allocate.
    static constexpr size_t ReservedPairs = 64;
    Physics2D() {
        contacts_.reserve(ReservedPairs);
        active_.reserve(ReservedPairs);
        entered_.reserve(ReservedPairs);
    }
    void Step();
    void Clear() { contacts_.clear(); }

private:
    struct Contact {
        uint64_t a, b;
        bool seen;
    };
    // A collider of this step with what the pair test reads, gathered once rather than
    // read through the collider for every pair.
    struct Active {
        BoxCollider2D* collider;
        const GameObject* owner;
        Bounds bounds;
        bool trigger;
    };
    std::vector<Contact> contacts_;
    std::vector<Active> active_;
    std::vector<std::pair<BoxCollider2D*, BoxCollider2D*>> entered_;
};

}  // namespace dino::platform
