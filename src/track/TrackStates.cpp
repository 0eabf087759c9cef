/*
 * Connects the track pieces to the runner's movement: the context holds one current state, and
 * that state calls the runner's method for its piece on each update. Leaving a piece reports it to
 * the runner before the next state exists. Switching is left to callers of SetState; no state here
 * picks its own successor.
 */
#include "track/TrackStates.h"

#include "track/DinosaurRun.h"

namespace dino {

void DinosaurRunStateReady::StateUpdate() {
    runner_.RunToStart();
}
void DinosaurRunStateReady::StateEnd() {
    runner_.SetRunEndPosition(eDinosaurRunState::Ready);
}
void DinosaurRunStateStraightUp::StateUpdate() {
    runner_.RunStraightUp();
}
// The runner is told about the finished piece before the next state starts, so StateStart of the
// new piece sees the result.
void DinosaurRunStateStraightUp::StateEnd() {
    runner_.SetRunEndPosition(eDinosaurRunState::StraightUp);
}
void DinosaurRunStateUpperCircle::StateUpdate() {
    runner_.RunUpperCircle();
}
void DinosaurRunStateUpperCircle::StateEnd() {
    runner_.SetRunEndPosition(eDinosaurRunState::UpperCircle);
}
void DinosaurRunStateStraightDown::StateUpdate() {
    runner_.RunStraightDown();
}
void DinosaurRunStateStraightDown::StateEnd() {
    runner_.SetRunEndPosition(eDinosaurRunState::StraightDown);
}
void DinosaurRunStateDownCircle::StateUpdate() {
    runner_.RunDownCircle();
}
void DinosaurRunStateDownCircle::StateEnd() {
    runner_.SetRunEndPosition(eDinosaurRunState::DownCircle);
}

void DinosaurRunStateContext::SetState(eDinosaurRunState state) {
    if (current_ != nullptr) current_->StateEnd();
    Slot& slot = slots_[next_];
    // Flipped before StateStart, so a further switch made from there would use the other slot and
    // not overwrite the state that is starting.
    next_ ^= 1;
    current_ = &Build(slot, state);
    current_->StateStart();
}

// The emplace destroys what the slot held, the state from two switches ago. One StateUpdate may
// therefore switch once; a second switch would destroy the object still running. A new piece needs
// a case here and its type in Slot.
ADinosaurRunState& DinosaurRunStateContext::Build(Slot& slot, eDinosaurRunState state) {
    switch (state) {
        case eDinosaurRunState::Ready:
            return slot.emplace<DinosaurRunStateReady>(owner_);
        case eDinosaurRunState::StraightUp:
            return slot.emplace<DinosaurRunStateStraightUp>(owner_);
        case eDinosaurRunState::UpperCircle:
            return slot.emplace<DinosaurRunStateUpperCircle>(owner_);
        case eDinosaurRunState::StraightDown:
            return slot.emplace<DinosaurRunStateStraightDown>(owner_);
        case eDinosaurRunState::DownCircle:
            return slot.emplace<DinosaurRunStateDownCircle>(owner_);
        case eDinosaurRunState::None:
            break;
    }
    return slot.emplace<DinosaurRunState>(owner_);
}

void DinosaurRunStateContext::StateUpdate() {
    // Before the first SetState there is no state, and an update does nothing.
    if (current_ != nullptr) current_->StateUpdate();
}

eDinosaurRunState DinosaurRunStateContext::GetState() const {
    return current_ != nullptr ? current_->State() : eDinosaurRunState::None;
}

}  // namespace dino
