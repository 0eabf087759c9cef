#include "dinosaur/DinosaurStateContext.h"

#include "dinosaur/BoardStates.h"
#include "dinosaur/TrackStates.h"
#include "dinosaur/TutorialStates.h"

namespace dino {

namespace {

// A switch inside a state's start nests a few levels deep at most.
constexpr size_t RetiredReserve = 8;

}  // namespace

DinosaurStateContext::DinosaurStateContext(::dino::Dinosaur& dinosaur)
    : dinosaur_(dinosaur), current_(std::make_unique<::dino::DinosaurState>(dinosaur)) {
    retired_.reserve(RetiredReserve);
}

bool DinosaurStateContext::TakesPlace(eDinosaurState id) {
    switch (id) {
        case eDinosaurState::CheckBox:
        case eDinosaurState::CheckDinosaur:
        case eDinosaurState::Merging:
        case eDinosaurState::RunCheckDinosaur:
        case eDinosaurState::RunMerging:
        case eDinosaurState::TutorialCheckDinosaur:
        case eDinosaurState::TutorialMerging:
        case eDinosaurState::TutorialRunCheckDinosaur:
        case eDinosaurState::TutorialRunMerging: return true;
        default: return false;
    }
}

std::unique_ptr<ADinosaurState> DinosaurStateContext::Build(eDinosaurState id) {
    ::dino::Dinosaur& d = dinosaur_;
    switch (id) {
        case eDinosaurState::Idle: return std::make_unique<DinosaurStateIdle>(d);
        case eDinosaurState::Drag: return std::make_unique<DinosaurStateDrag>(d);
        case eDinosaurState::CheckPlace: return std::make_unique<DinosaurStateCheckPlace>(d);
        case eDinosaurState::MoveToPlace: return std::make_unique<DinosaurStateMoveToPlace>(d);
        case eDinosaurState::Sell: return std::make_unique<DinosaurStateSell>(d);
        case eDinosaurState::StartRun: return std::make_unique<DinosaurStateStartRun>(d);
        case eDinosaurState::RecoverRun: return std::make_unique<DinosaurStateRecoverRun>(d);
        case eDinosaurState::Running: return std::make_unique<DinosaurStateRunning>(d);
        case eDinosaurState::RunDrag: return std::make_unique<DinosaurStateRunDrag>(d);
        case eDinosaurState::RunCheckPlace: return std::make_unique<DinosaurStateRunCheckPlace>(d);
        case eDinosaurState::RunMoveToPlace: return std::make_unique<DinosaurStateRunMoveToPlace>(d);
        case eDinosaurState::RunSell: return std::make_unique<DinosaurStateRunSell>(d);
        case eDinosaurState::EndRun: return std::make_unique<DinosaurStateEndRun>(d);
        case eDinosaurState::TutorialIdle: return std::make_unique<TutorialIdle>(d);
        case eDinosaurState::TutorialDrag: return std::make_unique<TutorialDrag>(d);
        case eDinosaurState::TutorialCheckPlace: return std::make_unique<TutorialCheckPlace>(d);
        case eDinosaurState::TutorialMoveToPlace: return std::make_unique<TutorialMoveToPlace>(d);
        case eDinosaurState::TutorialStartRun: return std::make_unique<TutorialStartRun>(d);
        case eDinosaurState::TutorialRecoverRun: return std::make_unique<TutorialRecoverRun>(d);
        case eDinosaurState::TutorialRunning: return std::make_unique<TutorialRunning>(d);
        case eDinosaurState::TutorialRunDrag: return std::make_unique<TutorialRunDrag>(d);
        case eDinosaurState::TutorialRunCheckPlace:
            return std::make_unique<TutorialRunCheckPlace>(d);
        case eDinosaurState::TutorialRunMoveToPlace:
            return std::make_unique<TutorialRunMoveToPlace>(d);
        case eDinosaurState::TutorialEndRun: return std::make_unique<TutorialEndRun>(d);
        default: return std::make_unique<::dino::DinosaurState>(d);
    }
}

std::unique_ptr<ADinosaurState> DinosaurStateContext::Build(eDinosaurState id, Place& place) {
    ::dino::Dinosaur& d = dinosaur_;
    switch (id) {
        case eDinosaurState::CheckBox: return std::make_unique<DinosaurStateCheckBox>(d, place);
        case eDinosaurState::CheckDinosaur:
            return std::make_unique<DinosaurStateCheckDinosaur>(d, place);
        case eDinosaurState::Merging: return std::make_unique<DinosaurStateMerging>(d, place);
        case eDinosaurState::RunCheckDinosaur:
            return std::make_unique<DinosaurStateRunCheckDinosaur>(d, place);
        case eDinosaurState::RunMerging: return std::make_unique<DinosaurStateRunMerging>(d, place);
        case eDinosaurState::TutorialCheckDinosaur:
            return std::make_unique<TutorialCheckDinosaur>(d, place);
        case eDinosaurState::TutorialMerging: return std::make_unique<TutorialMerging>(d, place);
        case eDinosaurState::TutorialRunCheckDinosaur:
            return std::make_unique<TutorialRunCheckDinosaur>(d, place);
        case eDinosaurState::TutorialRunMerging:
            return std::make_unique<TutorialRunMerging>(d, place);
        default: return std::make_unique<::dino::DinosaurState>(d);
    }
}

void DinosaurStateContext::SetState(eDinosaurState id) {
    Switch(TakesPlace(id) ? std::make_unique<::dino::DinosaurState>(dinosaur_) : Build(id));
}

void DinosaurStateContext::SetState(eDinosaurState id, Place& place) {
    Switch(TakesPlace(id) ? Build(id, place) : std::make_unique<::dino::DinosaurState>(dinosaur_));
}

void DinosaurStateContext::Switch(std::unique_ptr<ADinosaurState> next) {
    if (current_) {
        current_->StateEnd();
        retired_.push_back(std::move(current_));
    }
    current_ = std::move(next);
    // Kept as a raw pointer: the start may switch again and retire this state.
    ADinosaurState* started = current_.get();
    started->StateStart();
}

eDinosaurState DinosaurStateContext::GetNowState() const {
    return current_ ? current_->State() : eDinosaurState::None;
}

void DinosaurStateContext::StateUpdate() {
    retired_.clear();
    if (current_) current_->StateUpdate();
}

}  // namespace dino
