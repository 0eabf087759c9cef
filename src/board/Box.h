#pragma once
// A gift box on a place: it holds one dinosaur kind, and a tap opens it so that the
// dinosaur stands on the same place. A dinosaur dropped on it trades places with it.
#include <memory>
#include <string>
#include <string_view>

#include "board/BoxStates.h"
#include "economy/CoolDownObservers.h"
#include "platform/Component.h"
#include "save/SaveEnums.h"

namespace dino::platform {
class Animator;
class Transform;
}  // namespace dino::platform

namespace dino {

class Place;
struct SceneContext;

class Box : public platform::Behaviour, public platform::IPointerHandler, public ICoolDownObserver {
public:
    // Set by the template.
    platform::Transform* TransformThisBox = nullptr;
    platform::Transform* TransformAnimateParent = nullptr;

    ::dino::BoxType BoxType = ::dino::BoxType::None;
    std::string DinosaurID;
    // A dinosaur traded places with the box: it is an ordinary box from then on.
    bool Swapped = false;
    ::dino::Place* Place = nullptr;
    platform::Animator* AnimatorBox = nullptr;
    std::unique_ptr<::dino::BoxStateContext> BoxStateContext;

    void Awake() override;
    void OnDestroy() override;
    // The speed-up: the figure animates at double speed while it runs.
    void OnRunningChange(bool isRunning, CoolDownType type) override;

    // What the box works with: the place that takes it from the pool hands it over first.
    void SetContext(SceneContext& context);
    void SetBox(::dino::BoxType boxType, std::string_view id);
    void OnPointerDown(platform::PointerEventData& e) override;
    // The tutorial's box leaves its dinosaur in the lesson.
    void OpenBox();
    void MoveOutGame();

    void SetState(BoxState state) { BoxStateContext->SetState(state); }
    BoxState StateNow() const { return BoxStateContext->StateNow(); }
    void SetPlace(::dino::Place* place) { Place = place; }
    void SetParent(platform::Transform* parent);
    void ResetlocalPosition();
    void ResetlocalScale();

private:
    void LoadFigure();

    SceneContext* context_ = nullptr;
};

}  // namespace dino
