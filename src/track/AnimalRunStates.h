#pragma once
// The piece states of a lap runner: each piece runs its movement every frame and, when
// it is left, snaps the runner onto its exact end. Concrete runners have families of
// the same shape under their own enumerations.
#include "track/AnimalRun.h"

namespace dino {

class IAnimalRunState {
public:
    explicit IAnimalRunState(AnimalRun& runner) : runner_(runner) {}
    virtual ~IAnimalRunState() = default;
    virtual AnimalRunState State() const = 0;
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}

protected:
    AnimalRun& runner_;
};

class AnimalNoneRunState : public IAnimalRunState {
public:
    using IAnimalRunState::IAnimalRunState;
    AnimalRunState State() const override { return AnimalRunState::None; }
};

class AnimalStraightUpRunState : public IAnimalRunState {
public:
    using IAnimalRunState::IAnimalRunState;
    AnimalRunState State() const override { return AnimalRunState::StraightUp; }
    void StateUpdate() override { runner_.RunStraightUp(); }
    void StateEnd() override { runner_.SetRunEndPosition(AnimalRunState::StraightUp); }
};

class AnimalUpperCircleRunState : public IAnimalRunState {
public:
    using IAnimalRunState::IAnimalRunState;
    AnimalRunState State() const override { return AnimalRunState::UpperCircle; }
    void StateUpdate() override { runner_.RunUpperCircle(); }
    void StateEnd() override { runner_.SetRunEndPosition(AnimalRunState::UpperCircle); }
};

class AnimalStraightDownRunState : public IAnimalRunState {
public:
    using IAnimalRunState::IAnimalRunState;
    AnimalRunState State() const override { return AnimalRunState::StraightDown; }
    void StateUpdate() override { runner_.RunStraightDown(); }
    void StateEnd() override { runner_.SetRunEndPosition(AnimalRunState::StraightDown); }
};

class AnimalDownCircleRunState : public IAnimalRunState {
public:
    using IAnimalRunState::IAnimalRunState;
    AnimalRunState State() const override { return AnimalRunState::DownCircle; }
    void StateUpdate() override { runner_.RunDownCircle(); }
    void StateEnd() override { runner_.SetRunEndPosition(AnimalRunState::DownCircle); }
};

}  // namespace dino
