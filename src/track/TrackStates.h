#pragma once
// The piece states of a dinosaur runner and the context that switches them. Ready is
// the walk from the drop point to the top of the right straight; the other four are
// the pieces of the oval.
#include <variant>

#include "save/SaveEnums.h"

namespace dino {

class DinosaurRun;

class ADinosaurRunState {
public:
    explicit ADinosaurRunState(DinosaurRun& runner) : runner_(runner) {}
    virtual ~ADinosaurRunState() = default;
    virtual eDinosaurRunState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    DinosaurRun& runner_;
};

class DinosaurRunState : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::None; }
};

class DinosaurRunStateReady : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::Ready; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateStraightUp : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::StraightUp; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateUpperCircle : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::UpperCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateStraightDown : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::StraightDown; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateDownCircle : public ADinosaurRunState {
public:
    using ADinosaurRunState::ADinosaurRunState;
    eDinosaurRunState State() const override { return eDinosaurRunState::DownCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

// Every switch builds a fresh state object. The objects live in two slots that take
// turns, so a switch allocates nothing and the state being left (whose StateUpdate may
// be the caller) stays alive until the switch after next.
class DinosaurRunStateContext {
public:
    explicit DinosaurRunStateContext(DinosaurRun& owner) : owner_(owner) {}
    DinosaurRunStateContext(const DinosaurRunStateContext&) = delete;
    DinosaurRunStateContext& operator=(const DinosaurRunStateContext&) = delete;

    // Values outside the enumeration give the neutral state.
    void SetState(eDinosaurRunState state);
    void StateUpdate();
    eDinosaurRunState GetState() const;
    ADinosaurRunState* CurrentState() const { return current_; }

private:
    using Slot = std::variant<std::monostate, DinosaurRunState, DinosaurRunStateReady,
                              DinosaurRunStateStraightUp, DinosaurRunStateUpperCircle,
                              DinosaurRunStateStraightDown, DinosaurRunStateDownCircle>;
    ADinosaurRunState& Build(Slot& slot, eDinosaurRunState state);

    DinosaurRun& owner_;
    Slot slots_[2];
    int next_ = 0;
    ADinosaurRunState* current_ = nullptr;
};

}  // namespace dino
