/*
 * Connects the bonus runner's states to its movement and switches between them. Each frame the
 * context calls the current state, which calls the matching Run method of the runner. That method
 * may call SetState on the same context before it returns, which ends the old piece with a snap
 * and builds the next state.
 */
#include "track/BonusObjectStates.h"

#include "track/BonusObject.h"

namespace dino {

void BonusObjectStraightUp::StateUpdate() {
    bonus_.RunStraightUp();
}
void BonusObjectStraightUp::StateEnd() {
    bonus_.SetRunEndPosition(BonusObjectState::StraightUp);
}
void BonusObjectUpperCircle::StateUpdate() {
    bonus_.RunUpperCircle();
}
void BonusObjectUpperCircle::StateEnd() {
    bonus_.SetRunEndPosition(BonusObjectState::UpperCircle);
}
void BonusObjectStraightDown::StateUpdate() {
    bonus_.RunStraightDown();
}
void BonusObjectStraightDown::StateEnd() {
    bonus_.SetRunEndPosition(BonusObjectState::StraightDown);
}
void BonusObjectDownCircle::StateUpdate() {
    bonus_.RunDownCircle();
}
void BonusObjectDownCircle::StateEnd() {
    bonus_.SetRunEndPosition(BonusObjectState::DownCircle);
}

// The old state ends while it is still current, so GetState reports the old piece during the snap.
// Slots alternate 0, 1, 0: the third state overwrites the first, not the second, which may still
// be executing.
void BonusObjectStateContext::SetState(BonusObjectState state) {
    if (current_ != nullptr) current_->StateEnd();
    Slot& slot = slots_[next_];
    next_ ^= 1;
    current_ = &Build(slot, state);
    current_->StateStart();
}

IBonusObjectState& BonusObjectStateContext::Build(Slot& slot, BonusObjectState state) {
    switch (state) {
        case BonusObjectState::StraightUp:
            return slot.emplace<BonusObjectStraightUp>(owner_);
        case BonusObjectState::UpperCircle:
            return slot.emplace<BonusObjectUpperCircle>(owner_);
        case BonusObjectState::StraightDown:
            return slot.emplace<BonusObjectStraightDown>(owner_);
        case BonusObjectState::DownCircle:
            return slot.emplace<BonusObjectDownCircle>(owner_);
        case BonusObjectState::None:
            break;
    }
    // Reached by None and by numbers outside the enumeration.
    return slot.emplace<BonusObjectNone>(owner_);
}

void BonusObjectStateContext::StateUpdate() {
    // The call may replace current_, so nothing here uses the old state afterwards.
    if (current_ != nullptr) current_->StateUpdate();
}

BonusObjectState BonusObjectStateContext::GetState() const {
    return current_ != nullptr ? current_->State() : BonusObjectState::None;
}

}  // namespace dino
