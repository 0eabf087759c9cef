#pragma once
// The piece states of a lap runner: each piece runs its movement every frame and, when
// it is left, snaps the runner onto its exact end. Concrete runners have families of
// the same shape under their own enumerations.
#include "track/AnimalRun.h"

namespace dino {

class aAnimalRunState {
public:
    explicit aAnimalRunState(AnimalRun& runner) : runner_(runner) {}
    virtual ~aAnimalRunState() = default;
    virtual eAnimalRunState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    AnimalRun& runner_;
};

class AnimalNoneRunState : public aAnimalRunState {
public:
    using aAnimalRunState::aAnimalRunState;
    eAnimalRunState State() const override { return eAnimalRunState::None; }
};

class AnimalStraightUpRunState : public aAnimalRunState {
public:
    using aAnimalRunState::aAnimalRunState;
    eAnimalRunState State() const override { return eAnimalRunState::StraightUp; }
    void StateUpdate() override { runner_.RunStraightUp(); }
    void StateEnd() override { runner_.SetRunEndPosition(eAnimalRunState::StraightUp); }
};

class AnimalUpperCircleRunState : public aAnimalRunState {
public:
    using aAnimalRunState::aAnimalRunState;
    eAnimalRunState State() const override { return eAnimalRunState::UpperCircle; }
    void StateUpdate() override { runner_.RunUpperCircle(); }
    void StateEnd() override { runner_.SetRunEndPosition(eAnimalRunState::UpperCircle); }
};

class AnimalStraightDownRunState : public aAnimalRunState {
public:
    using aAnimalRunState::aAnimalRunState;
    eAnimalRunState State() const override { return eAnimalRunState::StraightDown; }
    void StateUpdate() override { runner_.RunStraightDown(); }
    void StateEnd() override { runner_.SetRunEndPosition(eAnimalRunState::StraightDown); }
};

class AnimalDownCircleRunState : public aAnimalRunState {
public:
    using aAnimalRunState::aAnimalRunState;
    eAnimalRunState State() const override { return eAnimalRunState::DownCircle; }
    void StateUpdate() override { runner_.RunDownCircle(); }
    void StateEnd() override { runner_.SetRunEndPosition(eAnimalRunState::DownCircle); }
};

}  // namespace dino
