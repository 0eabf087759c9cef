#pragma once
// Layout of a UI element inside its parent's rectangle (units of the canvas's
// reference resolution, y up), as anchors, pivot, anchored position and size.
#include "platform/Component.h"
#include "platform/Transform.h"

namespace dino::platform {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 anchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(Vec2 p) { anchored_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

    // Anchors at one point: a fixed size at an offset from that point.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        anchorMin_ = anchorMax_ = anchor;
        anchored_ = position;
        sizeDelta_ = size;
        pivot_ = pivot;
    }
    // Stretches over the parent, inset by the margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0) {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        pivot_ = {0.5f, 0.5f};
        anchored_ = {(left - right) / 2, (bottom - top) / 2};
        sizeDelta_ = {-(left + right), -(bottom + top)};
    }

    // Size of this rectangle, given the parent's size.
    Vec2 Size(Vec2 parentSize) const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchored_{0, 0};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace dino::platform
