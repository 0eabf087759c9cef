#pragma once
// Where every UI element is on screen this frame: canvases in sort order, their
// elements in hierarchy order. Drawing and touch routing both read it.
#include <algorithm>
#include <vector>

#include "platform/Math.h"
#include "platform/Transform.h"

namespace dino::platform {

class GameObject;
class Canvas;
class RectTransform;

struct UiNode {
    GameObject* object;
    Rect screen;  // axis-aligned, pixels, top-left origin
    float angle;  // degrees, counter-clockwise
    float scale;  // screen pixels per canvas unit, with local scales
    Rect clip;    // where it may draw and be touched; meaningful when clipped
    bool clipped;
    float canvasScale;  // screen pixels per unit of its canvas, without local scales
    float alpha;        // the canvas groups' alpha above and at the element

    bool Shows(Vec2 screenPoint) const { return !clipped || clip.Contains(screenPoint); }
    // Where a press finds it: its rectangle, grown about its centre to a graphic's
    // smallest hit size (canvas units: a picture that pulses keeps its target).
    Rect HitRect(Vec2 minHitSize) const {
        const float w = std::max(screen.w, minHitSize.x * canvasScale);
        const float h = std::max(screen.h, minHitSize.y * canvasScale);
        const Vec2 c = screen.Center();
        return {c.x - w / 2, c.y - h / 2, w, h};
    }
};

class UiLayout {
public:
    void Build(Vec2 screen);
    // Nodes back to front.
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // Screen rectangle of one element, or an empty rect when it is not laid out.
    Rect ScreenRect(const GameObject& object) const;
    // Pixels per canvas unit of the first canvas (for thresholds).
    float rootScale() const { return rootScale_; }

private:
    struct Clip {
        Rect rect;
        bool on;
    };
    void Visit(GameObject& o, const Transform::Affine& parent, Vec2 parentSize, float angle,
               Clip clip, float canvasScale, float alpha);
    std::vector<UiNode> nodes_;
    std::vector<Canvas*> canvases_;
    float rootScale_ = 1;
};

}  // namespace dino::platform
