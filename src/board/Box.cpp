/*
 * Keeps a gift box's figure, taps and animation speed in step with the game around it. SetContext
 * has to run before SetBox, because loading the figure takes it from the pool and reads the
 * speed-up through context_. A tap goes to the current state, and the idle state answers by
 * calling OpenBox, which leaves the opening itself to the game actions.
 */
#include "board/Box.h"

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "board/Place.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

using platform::Log;

void Box::Awake() {
    if (TransformThisBox == nullptr) TransformThisBox = &transform();
    if (TransformAnimateParent == nullptr) TransformAnimateParent = TransformThisBox;
    // Has to exist before the SetState below, which forwards to it without a null check.
    BoxStateContext = std::make_unique<::dino::BoxStateContext>(*this);
    SetState(BoxState::None);
}

void Box::OnDestroy() {
    if (context_) context_->Boosts->speedUp().UnRegisterCD(this);
}

void Box::SetContext(SceneContext& context) {
    if (context_ == &context) return;
    // Leaving the old speed-up first keeps the box registered with one at a time, so OnDestroy has
    // a single registration to undo.
    if (context_) context_->Boosts->speedUp().UnRegisterCD(this);
    context_ = &context;
    context.Boosts->speedUp().RegisterCD(this);
}

void Box::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::SpeedUp && AnimatorBox)
        AnimatorBox->SetSpeed(isRunning ? 2.0f : 1.0f);
}

void Box::SetBox(::dino::BoxType boxType, std::string_view id) {
    BoxType = boxType;
    DinosaurID = std::string(id);
    Swapped = false;
    LoadFigure();
    SetState(BoxState::Idle);
}

void Box::LoadFigure() {
    PoolSystem& pool = *context_->Pool;
    if (AnimatorBox) {
        // The old figure goes back before a new one is taken, so a reused box doesn't show two.
        pool.Recover(&AnimatorBox->gameObject());
        AnimatorBox = nullptr;
    }
    const bool yellow = BoxType == BoxType::AdsFree || BoxType == BoxType::AdsUpgrade;
    AnimatorBox =
        pool.Get<platform::Animator>(Bundle::BoxAnimate, yellow ? "Box_yellow" : "Box_blue",
                                     FileExtension::Template, TransformAnimateParent);
    if (AnimatorBox == nullptr) return;
    platform::Transform& figure = AnimatorBox->transform();
    figure.SetLocalPosition({0, 0, 0});
    figure.SetLocalScale({1, 1, 1});
    // Sets the speed both ways: a figure loaded during a speed-up starts at 2, any other at 1,
    // whatever speed it had before.
    OnRunningChange(context_->Boosts->speedUp().IsRunning(), CoolDownType::SpeedUp);
}

void Box::OnPointerDown(platform::PointerEventData& e) {
    BoxStateContext->OnPointerDown(e);
}

void Box::OpenBox() {
    ::dino::Place* place = Place;
    // The place is copied and the lesson question asked before the action runs, so neither depends
    // on what opening does to the box.
    const bool intoLesson = TutorialRules(*context_->Tutorial).OpensIntoLesson(*this);
    if (!context_->Actions->OpenBox(*this)) return;
    if (intoLesson && place->Dinosaur) place->Dinosaur->SetInLesson(true);
}

void Box::MoveOutGame() {
    context_->Pool->Recover(&gameObject());
}

void Box::SetParent(platform::Transform* parent) {
    TransformThisBox->SetParent(parent, true);
}

void Box::ResetlocalPosition() {
    TransformThisBox->SetLocalPosition({0, 0, 0});
}

void Box::ResetlocalScale() {
    TransformThisBox->SetLocalScale({1, 1, 1});
}

}  // namespace dino
