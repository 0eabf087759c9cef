#include "board/BoxStates.h"

#include "board/Box.h"
#include "platform/GameObject.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

void BoxStateIdle::OnPointerDown(platform::PointerEventData&) { Box.OpenBox(); }

void BoxStateTutorialIdle::OnPointerDown(platform::PointerEventData&) {
    Box.TutorialOpenBox();
    TutorialSystem::Instance().TouchTip(eFeatureTip::OpenBox);
}

void BoxStateMoveToPlace::StateStart() {
    platform::Transform& t = *Box.TransformThisBox;
    t.SetLocalScale({1, 1, 1});
    ::dino::Box* box = &Box;
    move_ = platform::TweenSystem::Get()
                .LocalMove(t, {0, 0, 0}, MoveTime)
                .OnComplete([box] { box->SetState(eBoxState::Idle); });
}

void BoxStateMoveToPlace::StateEnd() {
    if (move_.IsActive()) move_.Kill();
}

void BoxStateContext::SetState(eBoxState state) {
    slot_.Switch([this, state] { return Build(state); });
}

eBoxState BoxStateContext::StateNow() const {
    return slot_.Current() ? slot_.Current()->State() : eBoxState::None;
}

std::unique_ptr<ABoxState> BoxStateContext::Build(eBoxState state) {
    switch (state) {
        case eBoxState::Idle: return std::make_unique<BoxStateIdle>(box_);
        case eBoxState::MoveToPlace: return std::make_unique<BoxStateMoveToPlace>(box_);
        case eBoxState::TutorialIdle: return std::make_unique<BoxStateTutorialIdle>(box_);
        default: return std::make_unique<::dino::BoxState>(box_);
    }
}

}  // namespace dino
