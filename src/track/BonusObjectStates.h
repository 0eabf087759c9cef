#pragma once
// The piece states of the bonus runner, the same shape as the lap runner's: each
// piece runs its movement every frame and, when it is left, snaps the runner onto
// its exact end.
#include <variant>

namespace dino {

class BonusObject;

enum class eBonusObjectState : int {
    None = 0,
    StraightUp = 1,
    UpperCircle = 2,
    StraightDown = 3,
    DownCircle = 4,
};

class ABonusObjectState {
public:
    explicit ABonusObjectState(BonusObject& bonus) : bonus_(bonus) {}
    virtual ~ABonusObjectState() = default;
    virtual eBonusObjectState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    BonusObject& bonus_;
};

class BonusObjectState : public ABonusObjectState {
public:
    using ABonusObjectState::ABonusObjectState;
    eBonusObjectState State() const override { return eBonusObjectState::None; }
};

class BonusObjectStraightUp : public ABonusObjectState {
public:
    using ABonusObjectState::ABonusObjectState;
    eBonusObjectState State() const override { return eBonusObjectState::StraightUp; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectUpperCircle : public ABonusObjectState {
public:
    using ABonusObjectState::ABonusObjectState;
    eBonusObjectState State() const override { return eBonusObjectState::UpperCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectStraightDown : public ABonusObjectState {
public:
    using ABonusObjectState::ABonusObjectState;
    eBonusObjectState State() const override { return eBonusObjectState::StraightDown; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectDownCircle : public ABonusObjectState {
public:
    using ABonusObjectState::ABonusObjectState;
    eBonusObjectState State() const override { return eBonusObjectState::DownCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

// Two slots that take turns, so a switch allocates nothing and the state being left
// (whose StateUpdate may be the caller) stays alive until the switch after next.
class BonusObjectStateContext {
public:
    explicit BonusObjectStateContext(BonusObject& owner) : owner_(owner) {}
    BonusObjectStateContext(const BonusObjectStateContext&) = delete;
    BonusObjectStateContext& operator=(const BonusObjectStateContext&) = delete;

    // Values outside the enumeration give the neutral state.
    void SetState(eBonusObjectState state);
    void StateUpdate();
    // None when the context holds no state.
    eBonusObjectState GetState() const;

private:
    using Slot =
        std::variant<std::monostate, BonusObjectState, BonusObjectStraightUp,
                     BonusObjectUpperCircle, BonusObjectStraightDown, BonusObjectDownCircle>;
    ABonusObjectState& Build(Slot& slot, eBonusObjectState state);

    BonusObject& owner_;
    Slot slots_[2];
    int next_ = 0;
    ABonusObjectState* current_ = nullptr;
};

}  // namespace dino
