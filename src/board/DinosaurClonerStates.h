#pragma once
// The cloner's timer: wait 15 to 25 s of running time, then send the bonus runner
// (30 %) or drop a common gift box (70 %), and wait again. Held still while the
// tutorial runs.
#include <memory>

#include "board/StateSlot.h"
#include "core/Recycled.h"
#include "platform/Routine.h"

namespace dino {

class CloneTable;
class DinosaurCloner;
class DinosaurTable;

enum class eDinosaurClonerState : int {
    None = 0,
    Wait = 1,
    Random = 2,
    Bonus = 3,
    CloneBox = 4,
    Tutorial = 5,
};

class IDinosaurClonerState : public Recycled {
public:
    explicit IDinosaurClonerState(::dino::DinosaurCloner& cloner) : DinosaurCloner(cloner) {}
    virtual ~IDinosaurClonerState() = default;
    virtual eDinosaurClonerState State() const = 0;
    virtual void StateStart() {}
    virtual void StateEnd() {}

protected:
    ::dino::DinosaurCloner& DinosaurCloner;
};

class DinosaurClonerState : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::None; }
};

class DinosaurClonerStateWait : public IDinosaurClonerState {
public:
    static constexpr float WaitMin = 15.0f;
    static constexpr float WaitMax = 25.0f;

    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::Wait; }
    void StateStart() override;
    void StateEnd() override { routine_.Dispose(); }

    float WaitTime() const { return wait_; }
    float Elapsed() const { return time_; }

private:
    void Tick();

    float wait_ = 0;
    float time_ = 0;
    platform::Disposable routine_;
};

class DinosaurClonerStateRandom : public IDinosaurClonerState {
public:
    static constexpr float BonusChance = 0.3f;

    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::Random; }
    void StateStart() override;
    void StateEnd() override { routine_.Dispose(); }

private:
    void Decide();

    platform::Disposable routine_;
};

class DinosaurClonerStateBonus : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::Bonus; }
    void StateStart() override;
};

class DinosaurClonerStateCloneBox : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::CloneBox; }
    void StateStart() override;

private:
    const ::dino::DinosaurTable* DinosaurTable = nullptr;
    const ::dino::CloneTable* CloneTable = nullptr;
};

class DinosaurClonerStateTutorial : public IDinosaurClonerState {
public:
    using IDinosaurClonerState::IDinosaurClonerState;
    eDinosaurClonerState State() const override { return eDinosaurClonerState::Tutorial; }
};

class DinosaurClonerStateContext {
public:
    explicit DinosaurClonerStateContext(::dino::DinosaurCloner& cloner);
    void SetState(eDinosaurClonerState state);
    eDinosaurClonerState StateNow() const;
    IDinosaurClonerState* DinosaurClonerState() const { return slot_.Current(); }

private:
    std::unique_ptr<IDinosaurClonerState> Build(eDinosaurClonerState state);

    ::dino::DinosaurCloner& cloner_;
    StateSlot<IDinosaurClonerState> slot_;
};

}  // namespace dino
