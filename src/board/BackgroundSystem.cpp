#include "board/BackgroundSystem.h"

#include <string>

#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "board/FeatureDecoAttribute.h"
#include "core/Common.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using platform::Log;

void BackgroundSystem::Awake() {
    PlayerDataSystem::Instance().Register(this);
}

bool BackgroundSystem::HadFurniture(FeatureDeco deco) {
    return Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureDeco(), deco);
}

float BackgroundSystem::DecoMagnification() {
    float factor = 1;
    for (const FeatureDecoAttribute& deco : FeatureDecos)
        if (HadFurniture(deco.Value())) factor += DECO_MAGNIFICATION;
    return factor;
}

bool BackgroundSystem::IsBonusProfit() const {
    return Runners && Runners->IsBonusProfit();
}

void BackgroundSystem::Place(FeatureDeco deco) {
    if (auto it = decorations.find(deco); it != decorations.end()) {
        if (it->second) it->second->Play("wait");
        return;
    }
    FeatureDecoAttribute attribute{FeatureDeco::None, "None", {0, 0}};
    if (!FeatureDecoAttribute::Retrieve(deco, attribute)) return;
    auto* animator = ResourceStation::Instance().Load<platform::Animator>(
        Bundle::Background, attribute.Name(), FileExtension::Template, decoRoot);
    if (animator == nullptr) {
        Log::Error("Decoration {0} cannot be placed: its template is missing", attribute.Name());
        return;
    }
    const platform::Vec2 pos = attribute.Position();
    animator->transform().SetPosition({pos.x, pos.y, 0});
    decorations.emplace(deco, animator);
    animator->Play("wait");
}

void BackgroundSystem::RefreshDeco() {
    for (const FeatureDecoAttribute& deco : FeatureDecos)
        if (HadFurniture(deco.Value())) Place(deco.Value());
    const bool bonus = IsBonusProfit();
    DinosaurRunGroup* runners = Runners;
    // The track's place markers have their own look on the decorated track.
    if (HadFurniture(FeatureDeco::TrackLand) && runners) runners->ChangeSpritesStateByNewDeco();
    if (HadFurniture(FeatureDeco::Endline) && BasicGoal) BasicGoal->SetActive(false);
    if (HadFurniture(FeatureDeco::Shed)) {
        ChangeSpriteRendererStart2(bonus);
        if (runners) runners->ChangeSpritesStateByNewDeco();
        if (BasicStart) BasicStart->SetActive(false);
    } else {
        ChangeSpriteRendererStart1(bonus);
    }
}

void BackgroundSystem::ShiningNewBackground(FeatureDeco deco) {
    if (auto it = decorations.find(deco); it != decorations.end() && it->second)
        it->second->Play("show");
}

void BackgroundSystem::ChangeSpriteRendererStart1(bool isBonusProfit) {
    if (SpriteRendererStart1 == nullptr) return;
    // The flags lie with the track sprites.
    if (const auto* sprite =
            AtlasStation::Instance().GetSceneSprite(isBonusProfit ? "track/Flag_g" : "track/Flag"))
        SpriteRendererStart1->SetSprite(sprite);
}

void BackgroundSystem::ChangeSpriteRendererStart2(bool isBonusProfit) {
    auto it = decorations.find(FeatureDeco::Shed);
    if (it == decorations.end() || it->second == nullptr) return;
    auto* renderer = it->second->gameObject().GetComponent<platform::SpriteRenderer>();
    const auto* sprite = AtlasStation::Instance().GetSceneSprite(
        isBonusProfit ? "background/Shed_bonus" : "background/Shed");
    if (renderer && sprite) renderer->SetSprite(sprite);
}

platform::Vec3 BackgroundSystem::GoalPos() const {
    return TransformSpriteGoal ? TransformSpriteGoal->position() : platform::Vec3{};
}

}  // namespace dino
