#pragma once
// One dinosaur of the board. It belongs to a place, shows an animated figure that
// follows the finger and two still pictures that stay on the place, and passes every
// touch and frame tick to its current state, which alone decides what they mean.
#include <string>
#include <string_view>

#include "core/UpdateSystem.h"
#include "dinosaur/DinosaurState.h"
#include "dinosaur/DinosaurStateContext.h"
#include "economy/CoolDownObservers.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace dino::platform {
class Animator;
class BoxCollider2D;
class SortingGroup;
class SpriteRenderer;
class Transform;
}  // namespace dino::platform

namespace dino {

class DinosaurRun;
class Place;
class PlaceGroup;
struct SceneContext;

class Dinosaur : public platform::Behaviour,
                 public platform::IPointerHandler,
                 public IUpdate,
                 public ICoolDownObserver {
public:
    // Set by the template.
    platform::Transform* TransformRoot = nullptr;
    platform::Transform* TransformDinosaurAnimate = nullptr;
    platform::Transform* TransformAnimateParent = nullptr;
    platform::Transform* TransformSpriteDinosaurL = nullptr;
    platform::Transform* TransformSpriteDinosaurR = nullptr;
    platform::SpriteRenderer* SpriteRendererDinosaurL = nullptr;
    platform::SpriteRenderer* SpriteRendererDinosaurR = nullptr;
    platform::SortingGroup* SortingGroupAnimate = nullptr;
    platform::BoxCollider2D* BoxCollider2DCheckRange = nullptr;

    std::string ID;
    platform::Animator* AnimatorDinosaur = nullptr;
    ::dino::Place* Place = nullptr;
    // The board of the place it was taken for.
    PlaceGroup* Board = nullptr;
    ::dino::DinosaurRun* DinosaurRun = nullptr;
    ::dino::DinosaurStateContext DinosaurStateContext{*this};
    platform::Vec2 MouseSpacing;

    void OnDestroy() override;
    // What it works with: its board's context; null before a place took it.
    SceneContext* Scene() const;
    // The speed-up: the figure animates at double speed while it runs.
    void OnRunningChange(bool isRunning, CoolDownType type) override;

    // ---- frame tick ----
    bool IsEnable() const override { return enabled(); }
    bool IsActive() const override;
    void UpdateDo() override { DinosaurStateContext.StateUpdate(); }

    // ---- touches, passed to the current state ----
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;

    // ---- states ----
    void SetState(DinosaurState id) { DinosaurStateContext.SetState(id); }
    void SetState(DinosaurState id, ::dino::Place& place) {
        DinosaurStateContext.SetState(id, place);
    }
    DinosaurState GetNowState() const { return DinosaurStateContext.GetNowState(); }
    // Taught by the tutorial: its rules (TutorialRules) narrow what this dinosaur may do.
    // The flag follows the dinosaur through merges and runs until the lesson lets it go.
    bool InLesson() const { return inLesson_; }
    // An idle or running dinosaur starts its state again, so that it acts on the change
    // at once.
    void SetInLesson(bool inLesson);

    // ---- set-up (each joins the frame tick) ----
    // Idle on its place, or back on the track with its saved pose when isRun.
    void SetData(std::string_view id, bool isRun);
    // Flies in from the buy button into the lesson.
    void TutorialSetData(std::string_view id, bool isRun);
    // Bought with the buy button: flies in from it; the caller has seated it.
    void SetDataBuyMin(std::string_view id);
    void SetPlace(::dino::Place* place) { Place = place; }
    void SetSprite(std::string_view id);

    // ---- shared by the states ----
    // 0 hides both still pictures, below 1 shows only the left one with that alpha,
    // 1 shows both.
    void ChangeSpriteAlpha(float a);
    void ShowAnimate(bool show);
    // The moving figure's drawing layer: above everything while held.
    void SetDragLayer(bool dragging);
    void MathMouseSpacing(const platform::PointerEventData& e);
    void DragMove(const platform::PointerEventData& e);
    // The kind most recently discovered; it can never be sold.
    bool IsMaxDinosaur() const;
    // Off the frame tick and back to the pool; the caller settles the place.
    void MoveOut();

private:
    bool inLesson_ = false;

    // ID, the discovered list, the still pictures and the figure; joins the tick and
    // follows the speed-up.
    void TakeId(std::string_view id);
    void LeaveTick();
};

}  // namespace dino
