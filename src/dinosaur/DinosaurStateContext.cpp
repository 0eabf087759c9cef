/*
 * Builds the state object for a requested id and gives it to the dinosaur's state machine. Each
 * SetState overload hands the machine a factory, and TakesPlace decides whether that factory may
 * use its builder, so a state that needs a target place is not built without one. When id and
 * overload don't match, the dinosaur lands in the do-nothing state and GetNowState reports None.
 */
#include "dinosaur/DinosaurStateContext.h"

#include "dinosaur/BoardStates.h"
#include "dinosaur/OnTrackStates.h"

namespace dino {

DinosaurStateContext::DinosaurStateContext(::dino::Dinosaur& dinosaur) : dinosaur_(dinosaur) {
    machine_.Switch([this] { return std::make_unique<::dino::DinosaurStateNone>(dinosaur_); });
}

// Must list the same ids as the switch in Build(id, place). An id handled there but absent here
// would end in the do-nothing state through either overload.
bool DinosaurStateContext::TakesPlace(DinosaurState id) {
    switch (id) {
        case DinosaurState::CheckBox:
        case DinosaurState::CheckDinosaur:
        case DinosaurState::Merging:
        case DinosaurState::RunCheckDinosaur:
        case DinosaurState::RunMerging:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<IDinosaurState> DinosaurStateContext::Build(DinosaurState id) {
    ::dino::Dinosaur& d = dinosaur_;
    switch (id) {
        case DinosaurState::Idle:
            return std::make_unique<DinosaurStateIdle>(d);
        case DinosaurState::Drag:
            return std::make_unique<DinosaurStateDrag>(d);
        case DinosaurState::CheckPlace:
            return std::make_unique<DinosaurStateCheckPlace>(d);
        case DinosaurState::MoveToPlace:
            return std::make_unique<DinosaurStateMoveToPlace>(d);
        case DinosaurState::Sell:
            return std::make_unique<DinosaurStateSell>(d);
        case DinosaurState::StartRun:
            return std::make_unique<DinosaurStateStartRun>(d);
        case DinosaurState::RecoverRun:
            return std::make_unique<DinosaurStateRecoverRun>(d);
        case DinosaurState::Running:
            return std::make_unique<DinosaurStateRunning>(d);
        case DinosaurState::RunDrag:
            return std::make_unique<DinosaurStateRunDrag>(d);
        case DinosaurState::RunCheckPlace:
            return std::make_unique<DinosaurStateRunCheckPlace>(d);
        case DinosaurState::RunMoveToPlace:
            return std::make_unique<DinosaurStateRunMoveToPlace>(d);
        case DinosaurState::RunSell:
            return std::make_unique<DinosaurStateRunSell>(d);
        case DinosaurState::EndRun:
            return std::make_unique<DinosaurStateEndRun>(d);
        // None lands here, and so would a place-taking id, though SetState filters those out
        // before calling.
        default:
            return std::make_unique<::dino::DinosaurStateNone>(d);
    }
}

// The built state may hold place by reference, as DinosaurStateRunCheckDinosaur does, so the place
// has to outlive the state.
std::unique_ptr<IDinosaurState> DinosaurStateContext::Build(DinosaurState id, Place& place) {
    ::dino::Dinosaur& d = dinosaur_;
    switch (id) {
        case DinosaurState::CheckBox:
            return std::make_unique<DinosaurStateCheckBox>(d, place);
        case DinosaurState::CheckDinosaur:
            return std::make_unique<DinosaurStateCheckDinosaur>(d, place);
        case DinosaurState::Merging:
            return std::make_unique<DinosaurStateMerging>(d, place);
        case DinosaurState::RunCheckDinosaur:
            return std::make_unique<DinosaurStateRunCheckDinosaur>(d, place);
        case DinosaurState::RunMerging:
            return std::make_unique<DinosaurStateRunMerging>(d, place);
        default:
            return std::make_unique<::dino::DinosaurStateNone>(d);
    }
}

void DinosaurStateContext::SetState(DinosaurState id) {
    machine_.Switch([this, id]() -> std::unique_ptr<IDinosaurState> {
        // SetState(Merging) without a place ends here, because there is no place to hand to the
        // state.
        if (TakesPlace(id)) return std::make_unique<::dino::DinosaurStateNone>(dinosaur_);
        return Build(id);
    });
}

void DinosaurStateContext::SetState(DinosaurState id, Place& place) {
    machine_.Switch([this, id, &place]() -> std::unique_ptr<IDinosaurState> {
        if (TakesPlace(id)) return Build(id, place);
        // A place passed with an id that takes none is not simply ignored: SetState(Idle, place)
        // gives None, not Idle.
        return std::make_unique<::dino::DinosaurStateNone>(dinosaur_);
    });
}

DinosaurState DinosaurStateContext::GetNowState() const {
    const IDinosaurState* state = machine_.Current();
    // Read from the live state object, not from the last requested id, so a mismatched switch
    // shows up as None, as does an empty machine.
    return state ? state->State() : DinosaurState::None;
}

void DinosaurStateContext::StateUpdate() {
    machine_.Run([](IDinosaurState& state) { state.StateUpdate(); });
}

}  // namespace dino
