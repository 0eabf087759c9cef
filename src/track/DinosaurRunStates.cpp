/*
 * Drives a runner through its pieces by passing each update to the current state object, which
 * calls the matching run method of the runner. A switch ends the old state, builds the new one in
 * the other slot and starts it. The states hold no data beyond the runner reference, so all
 * movement data stays with the runner.
 */
#include "track/DinosaurRunStates.h"

#include "track/DinosaurRun.h"

namespace dino {

void DinosaurRunStateReady::StateUpdate() {
    runner_.RunToStart();
}
// Runs on any switch away from this piece, whatever caused it, and names the piece being left, not
// the next one.
void DinosaurRunStateReady::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::Ready);
}
void DinosaurRunStateStraightUp::StateUpdate() {
    runner_.RunStraightUp();
}
void DinosaurRunStateStraightUp::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::StraightUp);
}
void DinosaurRunStateUpperCircle::StateUpdate() {
    runner_.RunUpperCircle();
}
void DinosaurRunStateUpperCircle::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::UpperCircle);
}
void DinosaurRunStateStraightDown::StateUpdate() {
    runner_.RunStraightDown();
}
void DinosaurRunStateStraightDown::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::StraightDown);
}
void DinosaurRunStateDownCircle::StateUpdate() {
    runner_.RunDownCircle();
}
void DinosaurRunStateDownCircle::StateEnd() {
    runner_.SetRunEndPosition(DinosaurRunState::DownCircle);
}

// StateEnd must come before Build, while the old state is still current. The new object goes into
// the slot the old one does not occupy: with the old state in slot 0, next_ is 1, and it flips
// back to 0 for the following switch.
void DinosaurRunStateContext::SetState(DinosaurRunState state) {
    if (current_ != nullptr) current_->StateEnd();
    Slot& slot = slots_[next_];
    next_ ^= 1;
    current_ = &Build(slot, state);
    current_->StateStart();
}

IDinosaurRunState& DinosaurRunStateContext::Build(Slot& slot, DinosaurRunState state) {
    switch (state) {
        case DinosaurRunState::Ready:
            return slot.emplace<DinosaurRunStateReady>(owner_);
        case DinosaurRunState::StraightUp:
            return slot.emplace<DinosaurRunStateStraightUp>(owner_);
        case DinosaurRunState::UpperCircle:
            return slot.emplace<DinosaurRunStateUpperCircle>(owner_);
        case DinosaurRunState::StraightDown:
            return slot.emplace<DinosaurRunStateStraightDown>(owner_);
        case DinosaurRunState::DownCircle:
            return slot.emplace<DinosaurRunStateDownCircle>(owner_);
        case DinosaurRunState::None:
            break;
    }
    // None and values without a case end up here, so Build returns a valid state for every input.
    return slot.emplace<DinosaurRunStateNone>(owner_);
}

void DinosaurRunStateContext::StateUpdate() {
    if (current_ != nullptr) current_->StateUpdate();
}

// None can mean two things: no state was set yet, or the neutral state is current.
DinosaurRunState DinosaurRunStateContext::GetState() const {
    return current_ != nullptr ? current_->State() : DinosaurRunState::None;
}

}  // namespace dino
