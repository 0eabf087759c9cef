/*
 * Builds the bonus runner as two nested objects: the root carries the tap collider and the
 * BonusObject behaviour, its child carries the sprite and the two-frame run animation.
 * Registration hands the station a builder that takes the parent to build under.
 */
#include "track/BonusObjectTemplate.h"

#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "track/BonusObject.h"

namespace dino {

using namespace platform;

namespace {

// A little smaller than its canvas, about the size of a running dinosaur.
constexpr float FigureScale = 0.95f;
// A generous target: it is tapped while it runs.
constexpr Vec2 TapSize{1.5f, 1.5f};
// Centred 0.65 above the root, the box reaches from -0.1 to 1.4 in height.
constexpr Vec2 TapOffset{0, 0.65f};

GameObject& BuildBonusObject(AtlasStation& atlas, Transform* parent) {
    GameObject& o = GameObject::Create("BonusObject", parent);
    auto& collider = o.AddComponent<BoxCollider2D>();
    collider.SetTrigger(true);
    collider.SetSize(TapSize);
    collider.SetOffset(TapOffset);

    // A child of its own lets the runner upright and mirror the picture without touching the
    // root's turn or the collider.
    GameObject& figure = GameObject::Create("AnimateBonusObject", &o.transform());
    figure.transform().SetLocalScale({FigureScale, FigureScale, 1});
    auto& renderer = figure.AddComponent<SpriteRenderer>();
    renderer.SetSortingLayer(SortingLayer::Bonus);
    const Sprite* first = atlas.GetSprite(Bundle::PropsAtlas, "BonusObject_Run1");
    const Sprite* second = atlas.GetSprite(Bundle::PropsAtlas, "BonusObject_Run2");
    renderer.SetSprite(first);
    auto& animator = figure.AddComponent<Animator>();
    AnimationClips::AddDinosaurRun(animator, first, second);
    animator.Play("run");

    auto& bonus = o.AddComponent<BonusObject>();
    bonus.TransformFigure = &figure.transform();
    bonus.SpriteRendererFigure = &renderer;
    return o;
}

}  // namespace

void RegisterBonusObjectTemplate(ResourceStation& station, AtlasStation& atlas) {
    // The builder holds atlas by reference, so atlas must outlive every use of the template.
    station.RegisterTemplate(
        Bundle::Game, "BonusObject",
        [&atlas](Transform* parent) -> GameObject& { return BuildBonusObject(atlas, parent); });
}

}  // namespace dino
