/*
 * Places objects in a parent/child tree, storing the local position, z turn and scale. World
 * values are worked out at each call by walking up the parents; nothing is cached, so a changed
 * parent shows at once and the cost grows with depth. World setters go the other way, through the
 * inverse of the parent's map or by subtracting its angle. parent_ and children_ mirror each
 * other, so SetParent and Detach change both.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/GameObject.h"

namespace dino::platform {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;
}

// Applies k first, then this map: with scale 2 and tx 10 here and k.tx 3, tx becomes 2 * 3 + 10 =
// 16. z is only added.
Transform::Affine Transform::Affine::Then(const Affine& k) const {
    return {a * k.a + b * k.c, a * k.b + b * k.d,        c * k.a + d * k.c,
            c * k.b + d * k.d, a * k.tx + b * k.ty + tx, c * k.tx + d * k.ty + ty,
            tz + k.tz};
}

Transform::Affine Transform::Affine::Inverse() const {
    float det = a * d - b * c;
    // A map flattened by a zero scale has no inverse; undoing the shift alone avoids dividing by
    // zero.
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty, -tz};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ib * ty), -(ic * tx + id * ty), -tz};
}

Transform::Affine Transform::LocalAffine() const {
    // Most objects are not turned: cos 0 and sin 0 are exact, and cost nothing.
    float cs = 1, sn = 0;
    if (localRotationZ_ != 0) {
        const float r = localRotationZ_ * DegToRad;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    // Scales, then turns, then shifts: at 90 degrees with x scale 2, the point (1, 0) goes to
    // about (0, 2) before the shift.
    return {cs * localScale_.x, -sn * localScale_.y, sn * localScale_.x, cs * localScale_.y,
            localPosition_.x,   localPosition_.y,    localPosition_.z};
}

Transform::Affine Transform::LocalToWorld() const {
    Affine m = LocalAffine();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalAffine().Then(m);
    return m;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return parent_->LocalToWorld().Apply(localPosition_);
}

void Transform::SetPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->LocalToWorld().Inverse().Apply(p) : p;
}

float Transform::eulerZ() const {
    float z = localRotationZ_;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localRotationZ_;
    return z;
}

void Transform::SetEulerZ(float worldDegrees) {
    localRotationZ_ = worldDegrees - (parent_ ? parent_->eulerZ() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

void Transform::Translate(Vec3 v) {
    float r = eulerZ() * DegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    SetPosition(position() + Vec3{cs * v.x - sn * v.y, sn * v.x + cs * v.y, v.z});
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    // Only the sign of axis.z counts: axis (0, 0, -2) and 30 degrees turn by -30.
    float turn = degrees * (axis.z >= 0 ? 1.0f : -1.0f);
    if (axis.z == 0) return;
    float r = turn * DegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    Vec3 p = position() - point;
    SetPosition(point + Vec3{cs * p.x - sn * p.y, sn * p.x + cs * p.y, p.z});
    SetEulerZ(eulerZ() + turn);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return LocalToWorld().Apply(local);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before Detach, since these depend on the old parent.
    Vec3 worldPos = position();
    float worldRot = eulerZ();
    Vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The owner is told while the local values are still the old ones; the world pose is restored
    // below.
    owner_->OnParentChanged();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetEulerZ(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 3 under a parent of 2 gives 1.5; a zero parent axis keeps the world value
        // instead of dividing.
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                       ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings: A of A, B, C moved to 2
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform* Transform::Find(const char* childName) const {
    for (Transform* c : children_)
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

}  // namespace dino::platform
