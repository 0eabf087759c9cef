#pragma once
// The scenery around the track: places every unlocked decoration where the screen's
// shape leaves room for it (DecorationLayout), swaps the plain finish piece for the
// decorated one, and tells which decorations are owned (each raises the runners' profit).
#include <map>

#include "core/Dpi.h"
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
class PlayerDataSystem;
struct SceneContext;

class BackgroundSystem : public platform::Behaviour,
                         public IPlayerDataObserver,
                         public IDpiObserver {
public:
    // Profit share of each owned decoration.
    static constexpr float DECO_MAGNIFICATION = 0.1f;

    // Set by the scene.
    platform::GameObject* BasicGoal = nullptr;
    platform::Transform* decoRoot = nullptr;
    platform::SpriteRenderer* SpriteRendererStart1 = nullptr;
    platform::Transform* TransformSpriteGoal = nullptr;
    ::dino::DinosaurRunGroup* Runners = nullptr;
    // What it reads the decorations owned and their templates from.
    SceneContext* Context = nullptr;

    std::map<FeatureDeco, platform::Animator*> decorations;

    void OnDestroy() override;
    // The decorations move to their spots for the new shape.
    void UpdateDPI(const DpiValue& dpiValue) override;

    static bool HadFurniture(const PlayerDataSystem& data, FeatureDeco decoration);
    // 1 plus DECO_MAGNIFICATION for every owned decoration.
    static float DecorationMagnification(const PlayerDataSystem& data);
    void Init() { RefreshDeco(); }
    void OnChange() override { RefreshDeco(); }
    void RefreshDeco();
    void ShiningNewBackground(FeatureDeco decoration);
    void ChangeSpriteRendererStart1(bool isBonusProfit);
    void ChangeSpriteRendererStart2(bool isBonusProfit);
    platform::Vec3 GoalPos() const;

private:
    void Place(FeatureDeco decoration);
    // Puts the holder of decoration on its spot for the screen's shape.
    void MoveToSpot(FeatureDeco decoration, platform::Transform& holder) const;
    bool IsBonusProfit() const;
    float cameraSize_ = 9.6f;
};

}  // namespace dino
