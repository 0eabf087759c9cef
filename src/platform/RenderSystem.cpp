#include "platform/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/IRenderer.h"
#include "platform/SpriteRenderer.h"

namespace dino::platform {

void RenderSystem::Render(IRenderer& renderer, UiLayout& ui) {
    const Vec2 screen = renderer.OutputSize();
    Camera::SetScreenSize(screen);
    Camera* cam = Camera::main();
    renderer.BeginFrame(cam ? cam->backgroundColor() : Color::Black());
    DrawWorld(renderer);
    ui.Build(screen);
    DrawUi(renderer, ui);
    renderer.EndFrame();
}

void RenderSystem::DrawWorld(IRenderer& renderer) {
    Camera* cam = Camera::main();
    if (!cam) return;
    items_.clear();
    for (const SpriteRenderer* r : SpriteRenderer::All()) {
        if (!r->sprite() || !r->isActiveAndEnabled() || r->color().a <= 0) continue;
        Item it{static_cast<int>(r->sortingLayer()), r->sortingOrder(), 0, 0, r->creationSeq(), r};
        if (const auto* g = r->gameObject().GetComponentInParent<SortingGroup>(); g && g->enabled()) {
            it.subLayer = it.layer;
            it.subOrder = it.order;
            it.layer = static_cast<int>(g->sortingLayer());
            it.order = g->sortingOrder();
        }
        items_.push_back(it);
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.subLayer != b.subLayer) return a.subLayer < b.subLayer;
        if (a.subOrder != b.subOrder) return a.subOrder < b.subOrder;
        return a.seq < b.seq;
    });
    const float ppu = cam->PixelsPerUnit();
    for (const Item& it : items_) {
        const SpriteRenderer& r = *it.renderer;
        const Sprite& s = *r.sprite();
        const Transform& t = r.transform();
        const Vec3 scale = t.lossyScale();
        const Vec2 units = r.size().x > 0 ? r.size() : s.size;
        const float w = std::abs(units.x * scale.x) * ppu;
        const float h = std::abs(units.y * scale.y) * ppu;
        if (w < 0.5f || h < 0.5f) continue;
        const Vec2 p = cam->WorldToScreenPoint(t.position());
        const Vec2 pivotPx{s.pivot.x * w, (1 - s.pivot.y) * h};
        const Rect dst{p.x - pivotPx.x, p.y - pivotPx.y, w, h};
        const bool flip = r.flipX() != (scale.x < 0);
        renderer.DrawTexture(s.texture, s.source, dst, t.eulerZ(), pivotPx, r.color(), flip);
    }
}

void RenderSystem::DrawUi(IRenderer& renderer, const UiLayout& ui) {
    for (const UiNode& n : ui.nodes()) {
        const GameObject& o = *n.object;
        if (!o.activeInHierarchy()) continue;
        if (const auto* img = o.GetComponent<Image>(); img && img->enabled() && img->color().a > 0) {
            Rect dst = n.screen;
            if (const Sprite* s = img->sprite()) {
                if (img->preserveAspect() && s->source.w > 0 && s->source.h > 0) {
                    const float aspect = s->source.w / s->source.h;
                    const float w = std::min(dst.w, dst.h * aspect), h = w / aspect;
                    dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
                }
                Rect src = s->source;
                if (img->fillAmount() < 1) {
                    src.w *= img->fillAmount();
                    dst.w *= img->fillAmount();
                }
                renderer.DrawTexture(s->texture, src, dst, n.angle, {dst.w / 2, dst.h / 2}, img->color(), false);
            } else {
                Rect box = dst;
                box.w *= img->fillAmount();
                renderer.FillRect(box, img->color());
            }
        }
        if (const auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && !txt->text().empty()) {
            renderer.DrawText({txt->font(), txt->fontSize() * n.scale, txt->text(), n.screen, txt->alignment(),
                               txt->color(), txt->outline()});
        }
    }
}

}  // namespace dino::platform
