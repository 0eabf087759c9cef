/*
 * Picks the animator clip that answers a dragged dinosaur and tests whether its box overlaps the
 * bin. Clip requests go through Play, and SwitchLightRemove reads the current state back, so the
 * animator holds the feedback state and this class keeps no copy. An unset animator or range
 * collider means no clip and no hit.
 */
#include "board/SellGroup.h"

#include <string>

#include "board/PlaceGroup.h"
#include "core/DpiSystem.h"
#include "dinosaur/SceneContext.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

platform::Vec3 SellGroup::SellPos() const {
    return TransformSellGroup ? TransformSellGroup->position() : transform().position();
}

void SellGroup::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void SellGroup::Start() {
    if (SpriteRendererSell) SpriteRendererSell->SetColor({1, 1, 1, IdleAlpha});
}

void SellGroup::UpdateDPI(const DpiValue& dpiValue) {
    platform::Transform& t = TransformSellGroup ? *TransformSellGroup : transform();
    const platform::Vec3 pos = t.position();
    t.SetPosition({pos.x, dpiValue.SellGroupY, pos.z});
}

bool SellGroup::IsOnSell(const platform::BoxCollider2D& rect) const {
    // Until the DragToTrack2 tip has been had, the bin takes no drop, even when the boxes overlap.
    if (Board == nullptr || !Board->Context->Tutorial->HadTip(FeatureTip::DragToTrack2))
        return false;
    return BoxCollider2DCheckRange && BoxCollider2DCheckRange->bounds().Intersects(rect.bounds());
}

bool SellGroup::BoardIsAllDifferent() const {
    return Board && Board->IsAllDifferent();
}

bool SellGroup::IsState(std::string_view name) const {
    return AnimatorSell && AnimatorSell->currentState() == name;
}

void SellGroup::Play(std::string_view name) {
    if (AnimatorSell == nullptr) return;
    AnimatorSell->Play(std::string(name));
}

void SellGroup::ShowRemovePlace() {
    if (!BoardIsAllDifferent()) Play(ToOpaque);
}

void SellGroup::SwitchLightRemove(const platform::BoxCollider2D& rect) {
    // Loop is the tip clip from SellAnimator(true); a passing drag must not replace it.
    if (IsState(Loop)) return;
    if (IsOnSell(rect)) {
        if (!IsState(Light)) Play(Light);
        return;
    }
    // Off the bin, Light falls back to toOpaque, while repeated calls do not request it again.
    if (IsState(Drag) || IsState(ToOpaque)) return;
    Play(ToOpaque);
}

void SellGroup::IdleRemoveBucket() {
    if (!BoardIsAllDifferent()) Play(ToTranslucent);
}

void SellGroup::SellAnimator(bool isTip) {
    Play(isTip ? Loop : ToTranslucent);
}

void SellGroup::ActiveRemove() {
    Play(Idle);
}

}  // namespace dino
