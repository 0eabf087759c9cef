#pragma once
// The sell bin: tells the drop tests whether a dragged dinosaur lies over it and
// shows its feedback while one is dragged. The sale itself is the dinosaur's.
#include <string_view>

#include "core/Dpi.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace dino::platform {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace dino::platform

namespace dino {

class PlaceGroup;

class SellGroup : public platform::Behaviour, public IDpiObserver {
public:
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view Loop = "Loop";
    static constexpr std::string_view Light = "Light";
    static constexpr std::string_view Drag = "Drag";
    static constexpr std::string_view ToOpaque = "toOpaque";
    static constexpr std::string_view ToTranslucent = "toTranslucent";
    static constexpr float IdleAlpha = 0.5f;

    // Set by the scene.
    platform::Transform* TransformSellGroup = nullptr;
    platform::BoxCollider2D* BoxCollider2DCheckRange = nullptr;
    platform::Animator* AnimatorSell = nullptr;
    platform::SpriteRenderer* SpriteRendererSell = nullptr;
    const PlaceGroup* Board = nullptr;

    platform::Vec3 SellPos() const;

    void Start() override;
    void OnDestroy() override;
    // Its y follows the screen ratio; its x stays as placed.
    void UpdateDPI(const DpiValue& dpiValue) override;

    bool IsOnSell(const platform::BoxCollider2D& rect) const;
    void ShowRemovePlace();
    void SwitchLightRemove(const platform::BoxCollider2D& rect);
    void IdleRemoveBucket();
    void SellAnimator(bool isTip);
    void ActiveRemove();

private:
    bool IsState(std::string_view name) const;
    // The bin rests at IdleAlpha, set once at start; clip poses scale that rest.
    void Play(std::string_view name);
    bool BoardIsAllDifferent() const;
};

}  // namespace dino
