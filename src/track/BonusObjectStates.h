#pragma once
// The piece states of the bonus runner, the same shape as the lap runner's: each
// piece runs its movement every frame and, when it is left, snaps the runner onto
// its exact end.
#include <variant>

namespace dino {

class BonusObject;

enum class BonusObjectState : int {
    None = 0,
    StraightUp = 1,
    UpperCircle = 2,
    StraightDown = 3,
    DownCircle = 4,
};

class IBonusObjectState {
public:
    explicit IBonusObjectState(BonusObject& bonus) : bonus_(bonus) {}
    virtual ~IBonusObjectState() = default;
    virtual BonusObjectState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    BonusObject& bonus_;
};

class BonusObjectNone : public IBonusObjectState {
public:
    using IBonusObjectState::IBonusObjectState;
    BonusObjectState State() const override { return BonusObjectState::None; }
};

class BonusObjectStraightUp : public IBonusObjectState {
public:
    using IBonusObjectState::IBonusObjectState;
    BonusObjectState State() const override { return BonusObjectState::StraightUp; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectUpperCircle : public IBonusObjectState {
public:
    using IBonusObjectState::IBonusObjectState;
    BonusObjectState State() const override { return BonusObjectState::UpperCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectStraightDown : public IBonusObjectState {
public:
    using IBonusObjectState::IBonusObjectState;
    BonusObjectState State() const override { return BonusObjectState::StraightDown; }
    void StateUpdate() override;
    void StateEnd() override;
};

class BonusObjectDownCircle : public IBonusObjectState {
public:
    using IBonusObjectState::IBonusObjectState;
    BonusObjectState State() const override { return BonusObjectState::DownCircle; }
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
    void SetState(BonusObjectState state);
    void StateUpdate();
    // None when the context holds no state.
    BonusObjectState GetState() const;

private:
    using Slot =
        std::variant<std::monostate, BonusObjectNone, BonusObjectStraightUp, BonusObjectUpperCircle,
                     BonusObjectStraightDown, BonusObjectDownCircle>;
    IBonusObjectState& Build(Slot& slot, BonusObjectState state);

    BonusObject& owner_;
    Slot slots_[2];
    int next_ = 0;
    IBonusObjectState* current_ = nullptr;
};

}  // namespace dino
