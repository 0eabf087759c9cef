#include "track/BonusObjectStates.h"

#include "track/BonusObject.h"

namespace dino {

void BonusObjectStraightUp::StateUpdate() {
    bonus_.RunStraightUp();
}
void BonusObjectStraightUp::StateEnd() {
    bonus_.SetRunEndPosition(eBonusObjectState::StraightUp);
}
void BonusObjectUpperCircle::StateUpdate() {
    bonus_.RunUpperCircle();
}
void BonusObjectUpperCircle::StateEnd() {
    bonus_.SetRunEndPosition(eBonusObjectState::UpperCircle);
}
void BonusObjectStraightDown::StateUpdate() {
    bonus_.RunStraightDown();
}
void BonusObjectStraightDown::StateEnd() {
    bonus_.SetRunEndPosition(eBonusObjectState::StraightDown);
}
void BonusObjectDownCircle::StateUpdate() {
    bonus_.RunDownCircle();
}
void BonusObjectDownCircle::StateEnd() {
    bonus_.SetRunEndPosition(eBonusObjectState::DownCircle);
}

void BonusObjectStateContext::SetState(eBonusObjectState state) {
    if (current_ != nullptr) current_->StateEnd();
    Slot& slot = slots_[next_];
    next_ ^= 1;
    current_ = &Build(slot, state);
    current_->StateStart();
}

ABonusObjectState& BonusObjectStateContext::Build(Slot& slot, eBonusObjectState state) {
    switch (state) {
        case eBonusObjectState::StraightUp:
            return slot.emplace<BonusObjectStraightUp>(owner_);
        case eBonusObjectState::UpperCircle:
            return slot.emplace<BonusObjectUpperCircle>(owner_);
        case eBonusObjectState::StraightDown:
            return slot.emplace<BonusObjectStraightDown>(owner_);
        case eBonusObjectState::DownCircle:
            return slot.emplace<BonusObjectDownCircle>(owner_);
        case eBonusObjectState::None:
            break;
    }
    return slot.emplace<BonusObjectState>(owner_);
}

void BonusObjectStateContext::StateUpdate() {
    if (current_ != nullptr) current_->StateUpdate();
}

eBonusObjectState BonusObjectStateContext::GetState() const {
    return current_ != nullptr ? current_->State() : eBonusObjectState::None;
}

}  // namespace dino
