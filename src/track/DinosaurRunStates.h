#pragma once
// The piece states of every lap runner, the dinosaurs' and the bonus runner's alike.
// Each piece moves its runner every frame, switches to the next piece at its end point
// and, when it is left, snaps the runner onto that exact end. Ready is the walk from a
// drop point to the top of the right straight; only a dinosaur runner starts with it.
#include "core/Recycled.h"
#include "save/SaveEnums.h"

namespace dino {

class LapRunner;

class IDinosaurRunState : public Recycled {
public:
    explicit IDinosaurRunState(LapRunner& runner) : runner_(runner) {}
    virtual ~IDinosaurRunState() = default;
    virtual DinosaurRunState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    LapRunner& runner_;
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

}  // namespace dino
