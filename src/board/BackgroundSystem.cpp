/*
 * Places the owned decorations in the scene and swaps the sprites that depend on them or on the
 * bonus profit. RefreshDeco is the main path: it reads the save data, calls Place for what is
 * owned, then adjusts the track, the goal and the start piece. Each decoration hangs under a
 * holder that MoveToSpot positions and scales, and UpdateDPI moves the holders again when the
 * camera size changes. The decorations map records what has been placed.
 */
#include "board/BackgroundSystem.h"

#include <string>

#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "board/DecorationAttribute.h"
#include "board/DecorationLayout.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "dinosaur/SceneContext.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using platform::Log;

void BackgroundSystem::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

// The new size is stored first because MoveToSpot reads it, also for decorations placed later. The
// holder is found as the parent of the animator.
void BackgroundSystem::UpdateDPI(const DpiValue& dpiValue) {
    cameraSize_ = dpiValue.CameraSize;
    for (const auto& [decoration, animator] : decorations)
        if (animator && animator->transform().parent())
            MoveToSpot(decoration, *animator->transform().parent());
}

// Without a main camera the spot is worked out for a camera at height 0.
void BackgroundSystem::MoveToSpot(FeatureDeco decoration, platform::Transform& holder) const {
    const platform::Camera* camera = platform::Camera::main();
    const float cameraY = camera ? camera->transform().position().y : 0.0f;
    const DecorationSpot spot = DecorationLayout::Spot(decoration, cameraSize_, cameraY);
    holder.SetPosition({spot.position.x, spot.position.y, 0});
    holder.SetLocalScale({spot.scale, spot.scale, 1});
}

bool BackgroundSystem::HadFurniture(const PlayerDataSystem& data, FeatureDeco decoration) {
    return Common::IsFlagTrue(data.FeatureDeco(), decoration);
}

// The bonuses add up and do not multiply: three owned decorations give 1 + 3 * DECO_MAGNIFICATION,
// and none gives 1.
float BackgroundSystem::DecorationMagnification(const PlayerDataSystem& data) {
    float factor = 1;
    for (const DecorationAttribute& attribute : DecorationAttributes)
        if (HadFurniture(data, attribute.Value())) factor += DECO_MAGNIFICATION;
    return factor;
}

bool BackgroundSystem::IsBonusProfit() const {
    return Runners && Runners->IsBonusProfit();
}

// May be called again for the same decoration: the second call only restarts its wait animation
// and makes no new object. An unknown decoration is ignored.
void BackgroundSystem::Place(FeatureDeco decoration) {
    if (auto it = decorations.find(decoration); it != decorations.end()) {
        if (it->second) it->second->Play("wait");
        return;
    }
    DecorationAttribute attribute{FeatureDeco::None, "None", {0, 0}};
    if (!DecorationAttribute::Retrieve(decoration, attribute)) return;
    // The holder stands on the spot; the decoration's own transform is its animation's.
    platform::GameObject& holder =
        platform::GameObject::Create(std::string(attribute.Name()) + "Spot", decoRoot);
    auto* animator = Context->Resources->Load<platform::Animator>(
        Bundle::Background, attribute.Name(), FileExtension::Template, &holder.transform());
    if (animator == nullptr) {
        Log::Error("Decoration {0} cannot be placed: its template is missing", attribute.Name());
        return;
    }
    // The offset is cleared so that the holder alone decides where the decoration stands.
    animator->transform().SetLocalPosition({0, 0, 0});
    MoveToSpot(decoration, holder.transform());
    decorations.emplace(decoration, animator);
    animator->Play("wait");
}

// Placing comes before the sprite changes, since ChangeSpriteRendererStart2 looks the shed up in
// the map that Place fills.
void BackgroundSystem::RefreshDeco() {
    const PlayerDataSystem& data = *Context->Data;
    for (const DecorationAttribute& attribute : DecorationAttributes)
        if (HadFurniture(data, attribute.Value())) Place(attribute.Value());
    const bool bonus = IsBonusProfit();
    DinosaurRunGroup* runners = Runners;
    // The track's place markers have their own look on the decorated track.
    if (HadFurniture(data, FeatureDeco::TrackLand) && runners)
        runners->ChangeSpritesStateByNewDeco();
    // The plain goal is hidden once the Endline decoration is owned.
    if (HadFurniture(data, FeatureDeco::Endline) && BasicGoal) BasicGoal->SetActive(false);
    // The shed stands beside the track, off the lane, so the plain start piece stays.
    if (HadFurniture(data, FeatureDeco::Shed)) {
        ChangeSpriteRendererStart2(bonus);
        if (runners) runners->ChangeSpritesStateByNewDeco();
    } else {
        ChangeSpriteRendererStart1(bonus);
    }
}

// Does nothing for a decoration that has not been placed, so call Place or RefreshDeco first.
void BackgroundSystem::ShiningNewBackground(FeatureDeco decoration) {
    if (auto it = decorations.find(decoration); it != decorations.end() && it->second)
        it->second->Play("show");
}

void BackgroundSystem::ChangeSpriteRendererStart1(bool isBonusProfit) {
    if (SpriteRendererStart1 == nullptr) return;
    // The flags lie with the track sprites.
    if (const auto* sprite =
            Context->Atlas->GetSceneSprite(isBonusProfit ? "track/Flag_g" : "track/Flag"))
        SpriteRendererStart1->SetSprite(sprite);
}

// Changes the sprite of the placed shed, whereas the other variant changes the plain start piece.
// Without a placed shed, a renderer or a sprite, the look stays as it is.
void BackgroundSystem::ChangeSpriteRendererStart2(bool isBonusProfit) {
    auto it = decorations.find(FeatureDeco::Shed);
    if (it == decorations.end() || it->second == nullptr) return;
    auto* renderer = it->second->gameObject().GetComponent<platform::SpriteRenderer>();
    const auto* sprite =
        Context->Atlas->GetSceneSprite(isBonusProfit ? "background/Shed_bonus" : "background/Shed");
    if (renderer && sprite) renderer->SetSprite(sprite);
}

// Gives the origin when no goal transform is set, which a caller cannot tell from a goal standing
// there.
platform::Vec3 BackgroundSystem::GoalPos() const {
    return TransformSpriteGoal ? TransformSpriteGoal->position() : platform::Vec3{};
}

}  // namespace dino
