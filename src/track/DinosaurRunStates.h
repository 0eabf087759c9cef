#pragma once
// The piece states of a dinosaur runner and the context that switches them. Ready is
// the walk from the drop point to the top of the right straight; the other four are
// the pieces of the oval.
#include <variant>

#include "save/SaveEnums.h"

namespace dino {

class DinosaurRun;

class IDinosaurRunState {
public:
    explicit IDinosaurRunState(DinosaurRun& runner) : runner_(runner) {}
    virtual ~IDinosaurRunState() = default;
    virtual DinosaurRunState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    DinosaurRun& runner_;
};

class DinosaurRunStateNone : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::None; }
};

class DinosaurRunStateReady : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::Ready; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateStraightUp : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::StraightUp; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateUpperCircle : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::UpperCircle; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateStraightDown : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::StraightDown; }
    void StateUpdate() override;
    void StateEnd() override;
};

class DinosaurRunStateDownCircle : public IDinosaurRunState {
public:
    using IDinosaurRunState::IDinosaurRunState;
    DinosaurRunState State() const override { return DinosaurRunState::DownCircle; }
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
    void SetState(DinosaurRunState state);
    void StateUpdate();
    DinosaurRunState GetState() const;
    IDinosaurRunState* CurrentState() const { return current_; }

private:
    using Slot = std::variant<std::monostate, DinosaurRunStateNone, DinosaurRunStateReady,
                              DinosaurRunStateStraightUp, DinosaurRunStateUpperCircle,
                              DinosaurRunStateStraightDown, DinosaurRunStateDownCircle>;
    IDinosaurRunState& Build(Slot& slot, DinosaurRunState state);

    DinosaurRun& owner_;
    Slot slots_[2];
    int next_ = 0;
    IDinosaurRunState* current_ = nullptr;
};

}  // namespace dino
