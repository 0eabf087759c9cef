/*
 * Flattens the canvas hierarchy into a list of nodes in screen pixels, rebuilt from nothing on
 * each Build. Build sorts the enabled canvases and gives each outermost one a matrix from canvas
 * units to pixels. Visit then walks the children depth first, handing matrix, parent size, angle,
 * clip and alpha down by value, so one branch cannot disturb its siblings. A parent is pushed
 * before its children, which makes list order the drawing order. ScreenRect searches the list of
 * the latest Build, and its nodes point at objects they do not own.
 */
#include "platform/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace dino::platform {
namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Scales first, then turns, then moves. With scale 2 and a turn of 90 degrees the point (1, 0)
// lands at (0, 2) from pos.
Transform::Affine Local(Vec2 pos, float rotZ, Vec3 scale) {
    const float r = rotZ * DegToRad, cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, pos.x, pos.y, 0};
}
}  // namespace

void UiLayout::Build(Vec2 screen) {
    nodes_.clear();
    canvases_.clear();
    for (Canvas* c : Canvas::All())
        if (c->isActiveAndEnabled() && !c->gameObject().destroyed()) canvases_.push_back(c);
    // Insertion keeps equal orders in creation order without the buffer stable_sort takes
    // from the heap every frame; the list is short and mostly sorted already.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t k = i; k > 0 && canvases_[k]->sortingOrder() < canvases_[k - 1]->sortingOrder();
             --k)
            std::swap(canvases_[k], canvases_[k - 1]);
    bool first = true;
    for (Canvas* c : canvases_) {
        // A canvas inside another canvas draws with its parent.
        if (c->gameObject().transform().parent() &&
            c->gameObject().transform().parent()->gameObject().GetComponentInParent<Canvas>())
            continue;
        const auto* scaler = c->gameObject().GetComponent<CanvasScaler>();
        const float scale = scaler ? scaler->ScaleFactor(screen) : 1.0f;
        // Nested canvases were skipped above, so this is the first outermost one in sort order.
        // With no canvas at all the previous value stays.
        if (first) rootScale_ = scale;
        first = false;
        // Puts the origin at the screen's centre and turns y from up to down. On an 800x600 screen
        // at scale 2, canvas point (10, 10) becomes pixel (420, 280).
        const Transform::Affine root{scale, 0, 0, -scale, screen.x / 2, screen.y / 2, 0};
        const Vec2 size = screen / scale;
        const Vec3 s = c->transform().localScale();
        const Transform::Affine withScale = root.Then(Local({0, 0}, 0, s));
        // The canvas itself spans the screen.
        nodes_.push_back(
            {&c->gameObject(), {0, 0, screen.x, screen.y}, 0, scale, {}, false, scale, 1});
        for (Transform* child : c->transform().children())
            Visit(child->gameObject(), withScale, size, 0, {{}, false}, scale, 1);
    }
}

void UiLayout::Visit(GameObject& o, const Transform::Affine& parent, Vec2 parentSize, float angle,
                     Clip clip, float canvasScale, float alpha) {
    // Returning here also drops everything below the object, as does a missing RectTransform.
    if (!o.activeSelf() || o.destroyed()) return;
    auto* rt = o.GetComponent<RectTransform>();
    if (!rt) return;
    const Vec2 size = rt->Size(parentSize);
    const Vec2 amin = rt->anchorMin(), amax = rt->anchorMax();
    // Parent space: origin at the parent's pivot; the parent rect starts at -size*pivot.
    const auto* prt = o.transform().parent()
                          ? o.transform().parent()->gameObject().GetComponent<RectTransform>()
                          : nullptr;
    // A parent without a RectTransform counts as pivoted at its centre, which matches the origin
    // of the root matrix.
    const Vec2 ppivot = prt ? prt->pivot() : Vec2{0.5f, 0.5f};
    const Vec2 pmin{-parentSize.x * ppivot.x, -parentSize.y * ppivot.y};
    const Vec2 aMinPos{pmin.x + parentSize.x * amin.x, pmin.y + parentSize.y * amin.y};
    const Vec2 aMaxPos{pmin.x + parentSize.x * amax.x, pmin.y + parentSize.y * amax.y};
    const Vec2 pv = rt->pivot();
    // The pivot lies between the two anchors in proportion to pv, then shifts by the anchored
    // position. In a parent 400 wide with a centred pivot, anchors 0 and 1 sit at -200 and 200;
    // pv.x 0.5 and an offset of 30 give 30.
    const Vec2 pivotPos{aMinPos.x + (aMaxPos.x - aMinPos.x) * pv.x + rt->anchoredPosition().x,
                        aMinPos.y + (aMaxPos.y - aMinPos.y) * pv.y + rt->anchoredPosition().y};
    const Transform& t = o.transform();
    const Transform::Affine m = parent.Then(Local(pivotPos, t.localEulerZ(), t.localScale()));
    const float turned = angle + t.localEulerZ();

    const Vec3 c0 = m.Apply({-size.x * pv.x, -size.y * pv.y, 0});
    const Vec3 c1 = m.Apply({size.x * (1 - pv.x), size.y * (1 - pv.y), 0});
    const Vec3 center = m.Apply({size.x * (0.5f - pv.x), size.y * (0.5f - pv.y), 0});
    // The length of a matrix column is the scale along that axis whatever the rotation, and
    // squaring removes the sign of the y flip.
    const float sx = std::sqrt(m.a * m.a + m.c * m.c);
    const float sy = std::sqrt(m.b * m.b + m.d * m.d);
    const float w = size.x * sx, h = size.y * sy;
    // For a turned element this is its unturned size about its real centre, to be read together
    // with the angle; it is not a bounding box.
    Rect screen{center.x - w / 2, center.y - h / 2, w, h};
    // The y flip or a negative scale can swap the two corners, hence the minimum and the absolute
    // difference.
    if (turned == 0) {
        screen = {std::min(c0.x, c1.x), std::min(c0.y, c1.y), std::abs(c1.x - c0.x),
                  std::abs(c1.y - c0.y)};
    }
    if (const auto* group = o.GetComponent<CanvasGroup>(); group && group->enabled())
        alpha *= group->alpha();
    // Pushed before its own mask is applied: a mask limits its descendants, not itself, and nested
    // masks narrow the clip step by step.
    nodes_.push_back({&o, screen, turned, sy, clip.rect, clip.on, canvasScale, alpha});
    if (const auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled())
        clip = {clip.on ? Intersect(clip.rect, screen) : screen, true};
    for (Transform* child : t.children())
        Visit(child->gameObject(), m, size, turned, clip, canvasScale, alpha);
}

Rect UiLayout::ScreenRect(const GameObject& object) const {
    for (const UiNode& n : nodes_)
        if (n.object == &object) return n.screen;
    return {};
}

}  // namespace dino::platform
