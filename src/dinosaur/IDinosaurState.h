#pragma once
// The base of every dinosaur state: its id, the start/update/end hooks and the touch
// handlers, all doing nothing unless a state overrides them.
#include <string_view>

#include "core/Recycled.h"
#include "dinosaur/DinosaurState.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "tutorial/TutorialRules.h"

namespace dino {

class Dinosaur;
class DinosaurRunGroup;
class GameActions;
class PlaceGroup;
class SellGroup;
class TutorialSystem;

class IDinosaurState : public Recycled {
public:
    explicit IDinosaurState(::dino::Dinosaur& dinosaur) : Dinosaur(dinosaur) {}
    virtual ~IDinosaurState() = default;
    IDinosaurState(const IDinosaurState&) = delete;
    IDinosaurState& operator=(const IDinosaurState&) = delete;

    virtual DinosaurState State() const { return DinosaurState::None; }
    virtual void StateStart() {}
    virtual void StateUpdate() {}
    virtual void StateEnd() {}
    virtual void OnPointerDown(platform::PointerEventData& /*e*/) {}
    virtual void OnBeginDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnEndDrag(platform::PointerEventData& /*e*/) {}
    virtual void OnPointerUp(platform::PointerEventData& /*e*/) {}

protected:
    // The dinosaur's board and what the board is handed (dinosaur/SceneRefs.cpp).
    PlaceGroup* Board() const;
    SellGroup* Sell() const;
    DinosaurRunGroup* Runners() const;
    // The board's hold on one dragged dinosaur at a time.
    bool IsDragging() const;
    void SetDragging(bool dragging);
    // Every change a dinosaur's drop decides goes through the game actions.
    GameActions& Actions() const;
    TutorialSystem& Tutorial() const;
    // What the tutorial lets the player try now.
    TutorialRules Rules() const;
    // The kind a merge of id produces; empty when id is the last of its line or unknown.
    std::string_view NextKind(std::string_view id) const;
    // A pooled particle effect at a world position; it gives itself back when it stops.
    void PlayParticle(std::string_view name, platform::Vec3 position) const;

    ::dino::Dinosaur& Dinosaur;
};

// The do-nothing state: a fresh dinosaur object, and any id without a class.
class DinosaurStateNone final : public IDinosaurState {
public:
    using IDinosaurState::IDinosaurState;
};

}  // namespace dino
