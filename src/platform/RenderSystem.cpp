/*
 * Turns the live scene into one frame's draw calls. Render records the background, the world and
 * then the UI into list_, which stands in as the renderer, and hands the result to the real one at
 * the end. The world pass gathers sprites, particle systems and trails into items_ and sorts them;
 * the UI pass keeps the node order UiLayout built. Camera must be given the screen size before the
 * world pass, which reads it.
 */
#include "platform/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/IRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/SpriteRenderer.h"
#include "platform/TrailRenderer.h"

namespace dino::platform {
namespace {

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// World units to screen pixels through the camera (y flips).
Transform::Affine WorldToScreen(const Camera& cam, Vec2 screen) {
    const float ppu = cam.PixelsPerUnit();
    const Vec3 c = cam.transform().position();
    // The camera's position lands on the screen's centre: at 100 pixels per unit on 1920x1080,
    // with camera and point both at (1, 2), y = -200 + 540 + 200 = 540.
    return {ppu, 0, 0, -ppu, screen.x / 2 - c.x * ppu, screen.y / 2 + c.y * ppu, 0};
}

// A particle system inside a canvas: its unit is CanvasUnitsPerUnit reference pixels
// about the centre of its rectangle.
Transform::Affine CanvasToScreen(const UiNode& n) {
    const float k = n.scale * ParticleSystem::CanvasUnitsPerUnit;
    const float r = n.angle * 3.14159265358979f / 180.0f, cs = std::cos(r) * k,
                sn = std::sin(r) * k;
    // Rotation, scale and y flip in one: {k, 0, 0, -k} at angle 0; positive angles turn
    // counter-clockwise on the screen.
    return {cs, -sn, -sn, -cs, n.screen.x + n.screen.w / 2, n.screen.y + n.screen.h / 2, 0};
}

}  // namespace

bool RenderSystem::Render(IRenderer& renderer, UiLayout& ui) {
    const Vec2 screen = renderer.OutputSize();
    Camera::SetScreenSize(screen);
    Camera* cam = Camera::main();
    list_.Begin(renderer);
    // Without a main camera the frame is black and DrawWorld adds nothing, but the UI is still
    // drawn.
    list_.BeginFrame(cam ? cam->backgroundColor() : Color::Black());
    DrawWorld(list_);
    ui.Build(screen);
    DrawUi(list_, ui);
    return list_.Draw(renderer.TakePictureLost());
}

void RenderSystem::DrawWorld(IRenderer& renderer) {
    Camera* cam = Camera::main();
    if (!cam) return;
    items_.clear();
    for (const SpriteRenderer* r : SpriteRenderer::All()) {
        if (!r->sprite() || !r->isActiveAndEnabled() || r->color().a <= 0) continue;
        Item it{static_cast<int>(r->sortingLayer()), r->sortingOrder(), 0, 0, r->creationSeq(), r};
        // An enabled sorting group moves its sprites as one block: its layer and order lead, the
        // sprite's own only break ties. In a group of order 5, sprites of order 1 and 9 both stay
        // below an ungrouped one of order 6 on that layer.
        if (const auto* g = r->gameObject().GetComponentInParent<SortingGroup>();
            g && g->enabled()) {
            if (g->alpha() <= 0) continue;
            it.alpha = g->alpha();
            it.subLayer = it.layer;
            it.subOrder = it.order;
            it.layer = static_cast<int>(g->sortingLayer());
            it.order = g->sortingOrder();
        }
        items_.push_back(it);
    }
    for (const ParticleSystem* p : ParticleSystem::All()) {
        if (p->particleCount() == 0 || !p->isActiveAndEnabled()) continue;
        // Without this skip, a system on a canvas node would be drawn by both passes.
        if (p->gameObject().GetComponentInParent<Canvas>()) continue;  // drawn with the UI
        items_.push_back({static_cast<int>(p->sortingLayer()), p->sortingOrder(), 0, 0,
                          p->creationSeq(), nullptr, p, nullptr});
    }
    for (const TrailRenderer* t : TrailRenderer::All()) {
        if (t->pointCount() == 0 || !t->isActiveAndEnabled()) continue;
        items_.push_back({static_cast<int>(t->sortingLayer()), t->sortingOrder(), 0, 0,
                          t->creationSeq(), nullptr, nullptr, t});
    }
    // Smaller values are drawn first and so lie beneath. Among components of one kind, the last
    // tie goes to the one created earlier.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.subLayer != b.subLayer) return a.subLayer < b.subLayer;
        if (a.subOrder != b.subOrder) return a.subOrder < b.subOrder;
        return a.seq < b.seq;
    });
    const float ppu = cam->PixelsPerUnit();
    const Transform::Affine toScreen = WorldToScreen(*cam, Camera::ScreenSize());
    for (const Item& it : items_) {
        if (it.particles) {
            it.particles->Draw(renderer, toScreen.Then(it.particles->transform().LocalToWorld()));
            continue;
        }
        if (it.trail) {
            it.trail->Draw(renderer, toScreen);
            continue;
        }
        const SpriteRenderer& r = *it.renderer;
        const Sprite& s = *r.sprite();
        const Transform& t = r.transform();
        const Vec3 scale = t.lossyScale();
        const Vec2 units = r.size().x > 0 ? r.size() : s.size;
        // Sizes drop the sign because mirroring travels in flip: scale.x -2 on a 1.5 unit sprite
        // at 100 pixels per unit gives w = 300, mirrored unless flipX cancels it.
        const float w = std::abs(units.x * scale.x) * ppu;
        const float h = std::abs(units.y * scale.y) * ppu;
        if (w < 0.5f || h < 0.5f) continue;
        const Vec2 p = cam->WorldToScreenPoint(t.position());
        // Measured from the top left corner, y down: pivot (0.5, 0) on a 100x80 sprite gives (50,
        // 80), so its bottom edge's middle sits on p.
        const Vec2 pivotPx{s.pivot.x * w, (1 - s.pivot.y) * h};
        const Rect dst{p.x - pivotPx.x, p.y - pivotPx.y, w, h};
        const bool flip = r.flipX() != (scale.x < 0);
        renderer.DrawTexture(s.texture, s.source, dst, t.eulerZ(), pivotPx,
                             Faded(r.color(), it.alpha), flip);
    }
}

void RenderSystem::DrawUi(IRenderer& renderer, const UiLayout& ui) {
    const UiNode* clipOf = nullptr;  // the node whose clip is set, null: none
    for (const UiNode& n : ui.nodes()) {
        const GameObject& o = *n.object;
        if (!o.activeInHierarchy()) continue;
        // Clips are compared by value, so neighbours sharing a rectangle need one SetClip. The
        // first test ensures clipOf is not null where the second part reads it.
        if (n.clipped != (clipOf != nullptr) ||
            (n.clipped && (n.clip.x != clipOf->clip.x || n.clip.y != clipOf->clip.y ||
                           n.clip.w != clipOf->clip.w || n.clip.h != clipOf->clip.h))) {
            renderer.SetClip(n.clipped ? &n.clip : nullptr);
            clipOf = n.clipped ? &n : nullptr;
        }
        if (n.alpha <= 0) continue;
        if (const auto* img = o.GetComponent<Image>();
            img && img->enabled() && img->color().a > 0) {
            Rect dst = n.screen;
            if (const Sprite* s = img->sprite()) {
                if (img->preserveAspect() && s->source.w > 0 && s->source.h > 0) {
                    const float aspect = s->source.w / s->source.h;
                    // The largest box of the picture's shape that fits: aspect 1.5 in 200x100
                    // gives w = min(200, 150) = 150, h = 100, centred.
                    const float w = std::min(dst.w, dst.h * aspect), h = w / aspect;
                    dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
                }
                Rect src = s->source;
                // Source and target are cut by the same share, so 0.25 shows the picture's left
                // quarter unsquashed. The aspect fit above needs the full width.
                if (img->fillAmount() < 1) {
                    src.w *= img->fillAmount();
                    dst.w *= img->fillAmount();
                }
                renderer.DrawTexture(s->texture, src, dst, n.angle, {dst.w / 2, dst.h / 2},
                                     Faded(img->color(), n.alpha), false);
            } else {
                Rect box = dst;
                box.w *= img->fillAmount();
                renderer.FillRect(box, Faded(img->color(), n.alpha));
            }
        }
        if (auto* txt = n.object->GetComponent<Text>();
            txt && txt->enabled() && !txt->text().empty()) {
            const TextFit& fit = txt->Fitted(renderer, {n.screen.w, n.screen.h}, n.scale);
            renderer.DrawText({txt->font(), fit.pixelSize(), fit.text(), n.screen, txt->alignment(),
                               Faded(txt->color(), n.alpha), Faded(txt->outline(), n.alpha)});
        }
        if (const auto* p = o.GetComponent<ParticleSystem>();
            p && p->isActiveAndEnabled() && p->particleCount() > 0)
            p->Draw(renderer, CanvasToScreen(n));
    }
    // Left set, the last node's clip would also cut whatever is drawn next.
    if (clipOf) renderer.SetClip(nullptr);
}

}  // namespace dino::platform
