/*
 * Carries out the box states and the switches between them. A tap opens an idle box; a box in
 * flight glides to its parent's origin, ignores taps on the way, and then turns idle by itself.
 */
#include "board/BoxStates.h"

#include "board/Box.h"
#include "platform/GameObject.h"

namespace dino {

void BoxStateIdle::OnPointerDown(platform::PointerEventData&) {
    Box.OpenBox();
}

void BoxStateMoveToPlace::StateStart() {
    platform::Transform& t = *Box.TransformThisBox;
    t.SetLocalScale({1, 1, 1});
    ::dino::Box* box = &Box;
    // The callback captures the box and not this state, because the switch it makes replaces the
    // state that started the tween.
    move_ = platform::TweenSystem::Get().LocalMove(t, {0, 0, 0}, MoveTime).OnComplete([box] {
        box->SetState(BoxState::Idle);
    });
}

void BoxStateMoveToPlace::StateEnd() {
    // Leaving before the 0.25 s are over stops the glide.
    if (move_.IsActive()) move_.Kill();
}

void BoxStateContext::SetState(BoxState state) {
    machine_.Switch([this, state] { return Build(state); });
}

void BoxStateContext::OnPointerDown(platform::PointerEventData& e) {
    machine_.Run([&e](IBoxState& current) { current.OnPointerDown(e); });
}

BoxState BoxStateContext::StateNow() const {
    return machine_.Current() ? machine_.Current()->State() : BoxState::None;
}

std::unique_ptr<IBoxState> BoxStateContext::Build(BoxState state) {
    switch (state) {
        case BoxState::Idle:
            return std::make_unique<BoxStateIdle>(box_);
        case BoxState::MoveToPlace:
            return std::make_unique<BoxStateMoveToPlace>(box_);
        default:
            return std::make_unique<::dino::BoxStateNone>(box_);
    }
}

}  // namespace dino
