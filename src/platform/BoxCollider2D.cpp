/*
 * Finds colliders that begin to overlap and tells the behaviours on both objects once per overlap.
 * Step first takes a snapshot of the enabled colliders, then compares each pair with the contacts
 * remembered from the step before, and calls the handlers last. Only contacts_ carries meaning
 * from one step to the next; the end of an overlap is forgotten without a call.
 */
#include "platform/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace dino::platform {

Bounds BoxCollider2D::bounds() const {
    const Transform& t = transform();
    const Vec3 s = t.lossyScale();
    const Vec3 c = t.TransformPoint(Vec3{offset_.x, offset_.y, 0});
    // Half sizes along the world axes; rotation does not widen them. The absolute value keeps a
    // mirrored object valid: size 2 at scale -1.5 gives 1.5.
    return {c, {std::abs(size_.x * s.x) / 2, std::abs(size_.y * s.y) / 2, 0}};
}

void Physics2D::Step() {
    active_.clear();
    // Nothing moves during the scan (handlers run after it).
    for (BoxCollider2D* c : BoxCollider2D::All())
        if (c->isActiveAndEnabled())
            active_.push_back({c, &c->gameObject(), c->bounds(), c->isTrigger()});
    for (Contact& c : contacts_) c.seen = false;
    entered_.clear();
    for (size_t i = 0; i < active_.size(); ++i) {
        const Active& first = active_[i];
        for (size_t j = i + 1; j < active_.size(); ++j) {
            const Active& second = active_[j];
            if (!first.trigger && !second.trigger) continue;
            if (first.owner == second.owner) continue;
            if (!first.bounds.Intersects(second.bounds)) continue;
            BoxCollider2D* a = first.collider;
            BoxCollider2D* b = second.collider;
            // Contacts outlive the step, so they hold creation numbers instead of pointers to
            // colliders that may be gone by then.
            uint64_t ka = a->creationSeq(), kb = b->creationSeq();
            auto it = std::find_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& c) { return c.a == ka && c.b == kb; });
            if (it != contacts_.end()) {
                it->seen = true;
            } else {
                contacts_.push_back({ka, kb, true});
                entered_.emplace_back(a, b);
            }
        }
    }
    // A pair that parted, or lost a collider to disabling, is dropped here, so meeting again
    // counts as a new entry.
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [](const Contact& c) { return !c.seen; }),
                    contacts_.end());
    // Handlers may deactivate objects; send after the scan.
    for (auto& [a, b] : entered_) {
        for (const auto& comp : a->gameObject().components())
            if (auto* h = dynamic_cast<Behaviour*>(comp.get()); h && h->isActiveAndEnabled())
                h->OnTriggerEnter2D(*b);
        for (const auto& comp : b->gameObject().components())
            if (auto* h = dynamic_cast<Behaviour*>(comp.get()); h && h->isActiveAndEnabled())
                h->OnTriggerEnter2D(*a);
    }
}

}  // namespace dino::platform
