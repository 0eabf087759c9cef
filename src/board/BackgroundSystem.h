#pragma once
// The scenery around the track: places every unlocked decoration, swaps the plain
// start and finish pieces for the decorated ones, and tells which decorations are
// owned (each raises the runners' profit).
#include <map>

#include "platform/Component.h"
#include "platform/Math.h"
#include "save/IPlayerDataObserver.h"
#include "save/SaveEnums.h"

namespace dino::platform {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace dino::platform

namespace dino {

class DinosaurRunGroup;

class BackgroundSystem : public platform::Behaviour, public IPlayerDataObserver {
public:
    // Profit share of each owned decoration.
    static constexpr float DECO_MAGNIFICATION = 0.1f;

    // Set by the scene.
    platform::GameObject* BasicStart = nullptr;
    platform::GameObject* BasicGoal = nullptr;
    platform::Transform* decoRoot = nullptr;
    platform::SpriteRenderer* SpriteRendererStart1 = nullptr;
    platform::Transform* TransformSpriteGoal = nullptr;
    ::dino::DinosaurRunGroup* Runners = nullptr;

    std::map<FeatureDeco, platform::Animator*> decorations;

    void Awake() override;

    static bool HadFurniture(FeatureDeco deco);
    // 1 plus DECO_MAGNIFICATION for every owned decoration.
    static float DecoMagnification();
    void Init() { RefreshDeco(); }
    void OnChange() override { RefreshDeco(); }
    void RefreshDeco();
    void ShiningNewBackground(FeatureDeco deco);
    void ChangeSpriteRendererStart1(bool isBonusProfit);
    void ChangeSpriteRendererStart2(bool isBonusProfit);
    platform::Vec3 GoalPos() const;

private:
    void Place(FeatureDeco deco);
    bool IsBonusProfit() const;
};

}  // namespace dino
