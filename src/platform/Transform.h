#pragma once
// Position, rotation (about z, in degrees) and scale in a parent/child tree.
#include <vector>

#include "platform/Math.h"

namespace dino::platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localEulerZ() const { return localRotationZ_; }
    void SetLocalEulerZ(float degrees) { localRotationZ_ = degrees; }
    Vec3 localEulerAngles() const { return {0, 0, localRotationZ_}; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 worldPosition);
    float eulerZ() const;
    void SetEulerZ(float worldDegrees);
    Quat rotation() const { return Quat::FromZ(eulerZ()); }
    void SetRotation(Quat q) { SetEulerZ(q.ZDegrees()); }
    Vec3 eulerAngles() const { return {0, 0, eulerZ()}; }
    Vec3 lossyScale() const;

    // Moves along the object's own axes (rotation, not scale, applies).
    void Translate(Vec3 v);
    // Rotates about a world point; only the z axis turns a 2D object.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 TransformPoint(Vec3 local) const;

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    const std::vector<Transform*>& children() const { return children_; }
    // For a parent whose children come and go every few frames (pooled effects).
    void ReserveChildren(size_t count) { children_.reserve(count); }
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    Transform* Find(const char* childName) const;

    // 2D affine map local -> world: x' = a x + b y + tx, y' = c x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
        Vec3 Apply(Vec3 p) const {
            return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, p.z + tz};
        }
        Affine Then(const Affine& child) const;
        Affine Inverse() const;
    };
    Affine LocalToWorld() const;

private:
    Affine LocalAffine() const;
    void Detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace dino::platform
