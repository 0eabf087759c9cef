/*
 * Runs the cloner's timer as a chain of states, each of which asks the cloner for the next. Wait
 * counts time on a per-frame routine, Random picks an outcome, and Bonus and CloneBox do their
 * work at once in StateStart and go back to Wait. Scheduled routines are tied to the cloner's game
 * object and disposed when they have done their part.
 */
#include "board/DinosaurClonerStates.h"

#include <string>

#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/DinosaurCloner.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "dinosaur/SceneContext.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"
#include "track/BonusObject.h"

namespace dino {

using platform::Log;
using platform::Random;
using platform::Scheduler;

void DinosaurClonerStateWait::StateStart() {
    // A new length is drawn on every entry, so the drops don't come at a fixed rhythm.
    wait_ = Common::CheckValid_Float(Random::Range(WaitMin, WaitMax), WaitMin, WaitMax);
    time_ = 0;
    routine_ = Scheduler::Get().EveryUpdate([this] { Tick(); }, &DinosaurCloner.gameObject());
}

void DinosaurClonerStateWait::Tick() {
    // A stop freezes the count without resetting it: with a wait of 18 s, 10 s counted before a
    // stop leave 8 s after it.
    if (!DinosaurCloner.IsStopRunTime) time_ += platform::Time::deltaTime();
    if (time_ < wait_) return;
    // Disposed before the switch so that this state can't tick again; nothing may follow the
    // switch, which replaces the state.
    routine_.Dispose();
    DinosaurCloner.SetState(DinosaurClonerState::Random);
}

void DinosaurClonerStateRandom::StateStart() {
    if (!DinosaurCloner.IsStopRunTime) {
        Decide();
        return;
    }
    // Wait moves on only while time is running, so this branch serves a switch to Random made from
    // elsewhere during a stop. It looks each frame and decides once the stop is lifted.
    routine_ = Scheduler::Get().EveryUpdate(
        [this] {
            if (DinosaurCloner.IsStopRunTime) return;
            routine_.Dispose();
            Decide();
        },
        &DinosaurCloner.gameObject());
}

void DinosaurClonerStateRandom::Decide() {
    // A draw of 0.25 sends the bonus runner, one of 0.8 drops a box.
    DinosaurCloner.SetState(Random::Value() <= BonusChance ? DinosaurClonerState::Bonus
                                                           : DinosaurClonerState::CloneBox);
}

void DinosaurClonerStateBonus::StateStart() {
    SceneContext& context = *DinosaurCloner.Board->Context;
    if (auto* bonus = context.Pool->Get<BonusObject>(Bundle::Game, "BonusObject",
                                                     FileExtension::Template, nullptr)) {
        // The runner gets its board before it is shown.
        bonus->Board = DinosaurCloner.Board;
        bonus->Show();
    }
    // Goes back to Wait even if the pool gave no runner, so the cycle goes on. The switch is
    // requested from inside StateStart, so the state machine has to accept nested switches.
    DinosaurCloner.SetState(DinosaurClonerState::Wait);
}

void DinosaurClonerStateCloneBox::StateStart() {
    SceneContext& context = *DinosaurCloner.Board->Context;
    ResourceStation& station = *context.Resources;
    DinosaurTable = station.LoadJson<::dino::DinosaurTable>();
    CloneTable = station.LoadJson<::dino::CloneTable>();
    if (DinosaurTable && CloneTable) {
        PlayerDataSystem& data = *context.Data;
        // The clone table is keyed by the level of the player's highest dinosaur, written as text.
        const std::string maxLevel = std::to_string(DinosaurTable->Level(data.GetMaxDinosaur()));
        const int min = CloneTable->Min(maxLevel);
        const int max = CloneTable->Max(maxLevel);
        // With min 2 and max 5 the call is Range(2, 6), so that 5 can be drawn, and the clamp
        // turns a 6 into 5.
        const int level = Common::CheckValid_Int(Random::Range(min, max + 1), min, max);
        if (const auto id = DinosaurTable->LevelToID(data.NowScene(), level))
            DinosaurCloner.CloneBox(BoxType::Common, *id);
        else
            Log::Error("The cloner drops no box: stage {0} has no dinosaur of level {1}",
                       data.NowScene(), level);
    } else {
        Log::Error("The cloner drops no box: the dinosaur or clone table is unavailable");
    }
    // Reached after the errors as well: a failed drop costs one round and doesn't stop the timer.
    DinosaurCloner.SetState(DinosaurClonerState::Wait);
}

DinosaurClonerStateContext::DinosaurClonerStateContext(::dino::DinosaurCloner& cloner)
    : cloner_(cloner) {
    // Runs while the cloner is still constructing this context. On a first Init the cloner doesn't
    // hold it yet, so a first state that called the cloner's SetState at once would have its
    // request dropped; Wait only schedules a routine.
    SetState(DinosaurClonerState::Wait);
}

void DinosaurClonerStateContext::SetState(DinosaurClonerState state) {
    machine_.Switch([this, state] { return Build(state); });
}

DinosaurClonerState DinosaurClonerStateContext::StateNow() const {
    return machine_.Current() ? machine_.Current()->State() : DinosaurClonerState::None;
}

std::unique_ptr<IDinosaurClonerState> DinosaurClonerStateContext::Build(DinosaurClonerState state) {
    switch (state) {
        case DinosaurClonerState::Wait:
            return std::make_unique<DinosaurClonerStateWait>(cloner_);
        case DinosaurClonerState::Random:
            return std::make_unique<DinosaurClonerStateRandom>(cloner_);
        case DinosaurClonerState::Bonus:
            return std::make_unique<DinosaurClonerStateBonus>(cloner_);
        case DinosaurClonerState::CloneBox:
            return std::make_unique<DinosaurClonerStateCloneBox>(cloner_);
        case DinosaurClonerState::Tutorial:
            return std::make_unique<DinosaurClonerStateTutorial>(cloner_);
        default:
            // None and unknown values give a state that does nothing, so the timer rests until
            // another state is set.
            return std::make_unique<::dino::DinosaurClonerStateNone>(cloner_);
    }
}

}  // namespace dino
