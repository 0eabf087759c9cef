/*
 * Measures which elements a press reaches and how large the shown texts are. MeasureUi rebuilds
 * the engine's own layout, then goes through its nodes once, filling both lists of the report.
 * UiReportJson turns that report into text at once, naming each object through UiPath. The report
 * holds plain object pointers, so it must be used before those objects are freed.
 */
#include "platform/UiTargets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/UiLayout.h"

namespace dino::platform {
namespace {

// Rectangles that are apart or only touch along an edge end up with a zero width or height, which
// the caller tests for.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

UiReport MeasureUi(Engine& engine) {
    UiReport report;
    const Vec2 screen = engine.renderer().OutputSize();
    UiLayout& ui = engine.ui();
    ui.Build(screen);
    const Rect whole{0, 0, screen.x, screen.y};
    for (const UiNode& n : ui.nodes()) {
        GameObject& o = *n.object;
        if (!o.activeInHierarchy()) continue;
        if (auto* text = o.GetComponent<Text>();
            text && text->enabled() && !text->text().empty() && text->color().a > 0 &&
            (!n.clipped || Intersect(n.clip, n.screen).w > 0)) {
            // The requested size is in pixels, local scales included: a font size of 20 at scale
            // 1.5 asks for 30. The report takes the size that the fit settled on.
            const TextFit& fit = text->Fitted(engine.renderer(), {n.screen.w, n.screen.h},
                                              text->fontSize() * n.scale);
            report.texts.push_back({&o, n.screen, fit.pixelSize()});
        }
        const auto* g = o.GetComponent<Graphic>();
        if (!g || !g->enabled() || !g->raycastTarget()) continue;
        // The target is credited to the handler, while the measured rectangle belongs to the
        // graphic that led to it.
        GameObject* handler = FindPointerHandlerObject(&o);
        if (!handler) continue;
        // Grown before it is cut, so the margin around a small graphic counts too: a minimum of 60
        // units at canvas scale 2 gives at least 120 pixels.
        const Rect grown = n.HitRect(g->minHitSize());
        Rect hit = Intersect(grown, whole);
        if (n.clipped) hit = Intersect(hit, n.clip);
        // The emptiness tests come first, so no ray is cast at the middle of nothing. The ray goes
        // to the middle of what is left after cutting, and a target covered at that point is left
        // out even if its edges are free.
        if (hit.w <= 0 || hit.h <= 0 || engine.events().Raycast(hit.Center(), ui) != handler)
            continue;
        // Half a pixel: the cut of an uncut rectangle may differ from it by rounding.
        const bool cut = hit.w < grown.w - 0.5f || hit.h < grown.h - 0.5f;
        // A handler found through several graphics is as large as the largest of them.
        auto same = std::find_if(report.targets.begin(), report.targets.end(),
                                 [handler](const UiTarget& t) { return t.object == handler; });
        // Area decides: 100x40 replaces 60x60 (4000 against 3600), and on a tie the earlier one
        // stays. The whole entry is replaced, so hit, box and cut describe the same graphic.
        if (same == report.targets.end())
            report.targets.push_back({handler, hit, n.screen, cut});
        else if (hit.w * hit.h > same->hit.w * same->hit.h)
            *same = {handler, hit, n.screen, cut};
    }
    return report;
}

// Builds the path from the leaf upwards, putting each parent in front. The canvas's name is left
// out; without a canvas the path runs to the topmost parent. Siblings with equal names get equal
// paths.
std::string UiPath(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (o.GetComponent<Canvas>()) break;
        path = o.name() + "/" + path;
    }
    return path;
}

std::string UiReportJson(Engine& engine) {
    const UiReport report = MeasureUi(engine);
    const Vec2 screen = engine.renderer().OutputSize();
    nlohmann::json json = {{"screen", {screen.x, screen.y}},
                           {"targets", nlohmann::json::array()},
                           {"texts", nlohmann::json::array()}};
    for (const UiTarget& t : report.targets)
        json["targets"].push_back({{"path", UiPath(*t.object)},
                                   {"x", t.hit.x},
                                   {"y", t.hit.y},
                                   {"w", t.hit.w},
                                   {"h", t.hit.h},
                                   {"cut", t.cut},
                                   {"box", {t.box.x, t.box.y, t.box.w, t.box.h}}});
    // The Text can be dereferenced unchecked because MeasureUi lists only objects on which it
    // found one.
    for (const UiTextSize& t : report.texts)
        json["texts"].push_back({{"path", UiPath(*t.object)},
                                 {"text", t.object->GetComponent<Text>()->text()},
                                 {"px", t.pixels},
                                 {"x", t.box.x},
                                 {"y", t.box.y},
                                 {"w", t.box.w},
                                 {"h", t.box.h}});
    // Replaced, not thrown: a text cut inside a character must not end the report.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace dino::platform
