/*
 * Builds the board and answers questions about its content. Init picks a layout strategy by level,
 * lets it create the places, fills them from the model and registers the tutorial's actions. A
 * place's index in Places is also its PlaceID and the index of its model record, so the order of
 * that list must not change. The drag tips, finger positions and searches scan the list in order,
 * reading the dinosaurs' kinds and states and, where needed, their levels from a table cached on
 * first use.
 */
#include "board/PlaceGroup.h"

#include <cmath>
#include <string>

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "model/GameModel.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/TrackPlanner.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

using platform::Log;
using platform::Vec3;

namespace {

// A saved number can be cast to the enum without naming a state. The test relies on StraightUp
// having the lowest value and Ready the highest.
bool IsKnownRunState(DinosaurRunState state) {
    const int value = static_cast<int>(state);
    return value >= static_cast<int>(DinosaurRunState::StraightUp) &&
           value <= static_cast<int>(DinosaurRunState::Ready);
}

// Generously around the drawn oval: a saved runner outside it never finds the lane.
bool IsNearTrack(platform::Vec2 pos) {
    constexpr float HalfWidth = TrackPlanner::MINOR_AXIS + 1.6f;
    constexpr float HalfHeight = TrackPlanner::LINEAR_ECC + TrackPlanner::MINOR_AXIS + 1.6f;
    // NaN and infinite coordinates count as off the track as well.
    return std::isfinite(pos.x) && std::isfinite(pos.y) && std::abs(pos.x) <= HalfWidth &&
           std::abs(pos.y) <= HalfHeight;
}

}  // namespace

void PlaceGroup::Awake() {
    // A transform set beforehand is kept; new places are created under it.
    if (TransformThis == nullptr) TransformThis = &transform();
}

const DinosaurTable* PlaceGroup::Table() const {
    // Only a successful load is remembered; after a null the next call tries again.
    if (dinosaurTable_ == nullptr) dinosaurTable_ = Context->Resources->LoadJson<DinosaurTable>();
    return dinosaurTable_;
}

// The places have to exist before their state can be restored, and the strategy has to be chosen
// before it can create them.
void PlaceGroup::Init() {
    SetPlaceCloneStrategy();
    PlaceCloneStrategyContext.RecoverPlace();
    RecoverPlaceState();
    SetTutorial();
}

// The strategy is chosen anew from the model's level, so that level must already be raised. At
// level 8 this switches from the ten-place layout to the one that adds the eleventh.
void PlaceGroup::AddPlace() {
    SetPlaceCloneStrategy();
    PlaceCloneStrategyContext.AddPlace();
}

void PlaceGroup::SetPlaceCloneStrategy() {
    // Without a model the board is laid out for level 1.
    int level = Model ? Model->Level : 1;
    if (level < 1) {
        Log::Warning("The board is laid out for level 1: level {0} is not a level", level);
        level = 1;
    }
    if (level == 1)
        PlaceCloneStrategyContext.SetStrategy(std::make_unique<PlaceCloneLv1>(*this));
    else if (level <= 7)
        PlaceCloneStrategyContext.SetStrategy(std::make_unique<PlaceCloneLv2_7>(*this, level));
    else
        PlaceCloneStrategyContext.SetStrategy(std::make_unique<PlaceCloneLv8_More>(*this, level));
}

void PlaceGroup::AddPlaceList(Place& place) {
    // Taken before the push, so the first place gets 0 and the ID equals its index.
    place.PlaceID = static_cast<int>(Places.size());
    place.Board = this;
    Places.push_back(&place);
}

void PlaceGroup::RecoverPlaceState() {
    for (int i = 0; i < static_cast<int>(Places.size()); ++i) {
        Places[i]->gameObject().SetName(std::to_string(i));
        RecoverOnePlace(*Places[i], i);
    }
}

// Works on a reference into the model, so clearing a record or repairing a pose changes the model
// itself. A box is handled first, and a record with one never goes on to show a dinosaur.
void PlaceGroup::RecoverOnePlace(Place& place, int index) {
    if (Model == nullptr) return;
    // The load check left only records the board can show (save/SavedGameCheck).
    PlaceModel& state = Model->Place(index);
    if (state.IsEmpty()) return;
    if (state.HasBox()) {
        if (!place.CloneBox(state.Box, state.Kind)) state.Clear();
        return;
    }
    // The pose matters only for a runner. It is repaired before the clone below, so the dinosaur
    // is created with a usable pose already in the model.
    if (state.IsRun) {
        DinosaurRunSaveState& run = state.RunPose;
        if (!IsKnownRunState(run.State) || !IsNearTrack(run.Pos)) {
            Log::Error(
                "Place {0}: the saved runner (state {1}, position {2}, {3}) is off the "
                "track; it starts again from the right straight",
                index, static_cast<int>(run.State), run.Pos.x, run.Pos.y);
            run = {};
            run.Pos = {TrackPlanner::MINOR_AXIS, 0};
            run.State = DinosaurRunState::Ready;
        }
    }
    // The ordinary branch goes through BuyDinosaur, so a restored dinosaur also presents
    // DinosaurPlaced; the lesson branch does not.
    const Dinosaur* shown = TutorialRules(*Context->Tutorial).RestoresIntoLesson()
                                ? place.TutorialCloneDinosaur(state.Kind, state.IsRun)
                                : place.CloneDinosaur(state.Kind, state.IsRun);
    // What no view shows the model does not hold either.
    if (shown == nullptr) {
        Log::Error("Place {0}: {1} could not be shown; the place is left empty", index, state.Kind);
        state.Clear();
    }
}

// Of the places whose range overlaps the collider, picks the one nearest to pos. On equal distance
// the lower index wins, and null means no overlap.
Place* PlaceGroup::GetOnPlace(const platform::BoxCollider2D& collider, Vec3 pos) const {
    Place* best = nullptr;
    float bestDistance = 1e17f;
    for (Place* place : Places) {
        if (!place->IsOnPlace(collider)) continue;
        const float distance = Common::Distance(place->transform().position(), pos);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = place;
        }
    }
    return best;
}

// Clears out first, so a caller can reuse one vector; the places come in board order.
void PlaceGroup::ListEmptyPlace(std::vector<Place*>& out) const {
    out.clear();
    for (Place* place : Places)
        if (place->IsEmpty()) out.push_back(place);
}

std::vector<Place*> PlaceGroup::ListEmptyPlace() const {
    std::vector<Place*> out;
    ListEmptyPlace(out);
    return out;
}

// A board without places counts as full.
bool PlaceGroup::IsFull() const {
    for (const Place* place : Places)
        if (place->IsEmpty()) return false;
    return true;
}

// True only when each place holds a dinosaur and no two share a kind. The inner loop can read
// Dinosaur unchecked, because the places before i have already passed the test for empty places
// and boxes.
bool PlaceGroup::IsAllDifferent() const {
    if (Places.empty()) return false;
    for (size_t i = 0; i < Places.size(); ++i) {
        const Place* place = Places[i];
        if (place->IsEmpty() || place->HasBox()) return false;
        for (size_t j = 0; j < i; ++j)
            if (Places[j]->Dinosaur->ID == place->Dinosaur->ID) return false;
    }
    return true;
}

// A running dinosaur qualifies too, since its place still points at it while it runs.
bool PlaceGroup::CanMergeState(const Dinosaur& dinosaur) {
    switch (dinosaur.GetNowState()) {
        case DinosaurState::Idle:
        case DinosaurState::Running:
            return true;
        default:
            return false;
    }
}

void PlaceGroup::ShowSameIDPlaceTips(std::string_view id, const Place* samePlace) {
    const DinosaurTable* table = Table();
    // A kind with no next kind cannot merge, so no place is marked for it.
    if (table == nullptr || table->NextKind(id).empty()) return;
    for (Place* place : Places) {
        if (place == samePlace || place->Dinosaur == nullptr) continue;
        if (place->Dinosaur->ID == id && CanMergeState(*place->Dinosaur)) place->ShowSameID();
    }
}

// Resets each tile to the normal one, whether it was marked or not.
void PlaceGroup::HidePlaceTips() {
    for (Place* place : Places) place->CancelSameID();
}

void PlaceGroup::ShowPlaceMergeTips(const Dinosaur& dinosaur) {
    // Painted first, so the merge target can override its own mark below. A matching place that is
    // no longer the target falls back to the same-kind tile on the next call.
    ShowSameIDPlaceTips(dinosaur.ID, dinosaur.Place);
    if (dinosaur.BoxCollider2DCheckRange == nullptr || dinosaur.TransformDinosaurAnimate == nullptr)
        return;
    // Measures from the animated part of the dinosaur rather than from the place it belongs to.
    Place* target = GetOnPlace(*dinosaur.BoxCollider2DCheckRange,
                               dinosaur.TransformDinosaurAnimate->position());
    // Its own place, an empty one or one with a box is no target.
    if (target == nullptr || target == dinosaur.Place || target->Dinosaur == nullptr) return;
    const DinosaurTable* table = Table();
    if (target->Dinosaur->ID != dinosaur.ID || table == nullptr ||
        table->NextKind(dinosaur.ID).empty())
        return;
    if (CanMergeState(*target->Dinosaur)) target->ShowMergeTarget();
}

// Takes the first dinosaur in board order, in whatever state; with none the result is the zero
// vector.
Vec3 PlaceGroup::FingerPositionWithDinosaur() const {
    for (const Place* place : Places)
        if (place->HasDinosaur()) return place->Finger_Position();
    return {};
}

Vec3 PlaceGroup::FingerPositionWithBox() const {
    for (const Place* place : Places)
        if (place->HasBox()) return place->OpenBox_Position();
    return {};
}

// Looks for the highest level among idle dinosaurs outside the lesson. If there is none, it falls
// back to the first place's bare position without the finger offset, and on a board without places
// to zero.
Vec3 PlaceGroup::MaxDinosaurFinger_Position() const {
    const Place* best = nullptr;
    int bestLevel = 0;
    const DinosaurTable* table = Table();
    for (const Place* place : Places) {
        if (!place->HasIdleDinosaur()) continue;
        const int level = table ? table->Level(place->Dinosaur->ID) : 1;
        // The null test lets the first candidate in whatever its level; after that only a strictly
        // higher one replaces it, so ties go to the lower index.
        if (best == nullptr || level > bestLevel) {
            best = place;
            bestLevel = level;
        }
    }
    if (best) return best->Finger_Position();
    return Places.empty() ? Vec3{} : Places.front()->transform().position();
}

bool PlaceGroup::HasAnyIdleDinosaur() const {
    for (const Place* place : Places)
        if (place->HasIdleDinosaur()) return true;
    return false;
}

// Counts only idle dinosaurs that are in the lesson; ties go to the lower index, and null means
// there is none.
Place* PlaceGroup::GetPlaceWithMinimumIdleDinosaur() const {
    Place* best = nullptr;
    int bestLevel = 0;
    for (Place* place : Places) {
        if (!place->HasIdleLessonDinosaur()) continue;
        const int level = Table() ? Table()->Level(place->Dinosaur->ID) : 1;
        if (best == nullptr || level < bestLevel) {
            best = place;
            bestLevel = level;
        }
    }
    return best;
}

// Like the search above but without a test of state or lesson, so runners count too.
Place* PlaceGroup::GetPlaceWithMinimumDinosaur() const {
    Place* best = nullptr;
    int bestLevel = 0;
    for (Place* place : Places) {
        if (!place->HasDinosaur()) continue;
        const int level = Table() ? Table()->Level(place->Dinosaur->ID) : 1;
        if (best == nullptr || level < bestLevel) {
            best = place;
            bestLevel = level;
        }
    }
    return best;
}

std::optional<std::string> PlaceGroup::Stage2ndDinosaur() const {
    const DinosaurTable* table = Context->Resources->LoadJson<DinosaurTable>();
    // No table and no value from the table look alike to the caller, and NewBox then creates
    // nothing.
    if (table == nullptr) return std::nullopt;
    return table->Stage2ndDinosaur(Common::NowStage());
}

// Takes the dinosaurs into the lesson one by one. One that is already in it, or in a state other
// than the three listed, is logged and left as it is, and the loop goes on.
void PlaceGroup::ChangeAllDinosaurState() {
    for (Place* place : Places) {
        Dinosaur* dinosaur = place->Dinosaur;
        if (dinosaur == nullptr) continue;
        const DinosaurState state = dinosaur->GetNowState();
        const bool settled = state == DinosaurState::Idle || state == DinosaurState::Running ||
                             state == DinosaurState::MoveToPlace;
        if (settled && !dinosaur->InLesson())
            dinosaur->SetInLesson(true);
        else
            Log::Error("ChangeAllDinosaurState: place {0} keeps its dinosaur in state {1}{2}",
                       place->gameObject().name(), static_cast<int>(state),
                       dinosaur->InLesson() ? " in the lesson" : "");
    }
}

void PlaceGroup::UndoAllDinosaurState() {
    for (Place* place : Places) {
        Dinosaur* dinosaur = place->Dinosaur;
        if (dinosaur == nullptr) continue;
        const DinosaurState state = dinosaur->GetNowState();
        // Narrower than on the way in: a dinosaur in MoveToPlace is logged and stays in the
        // lesson.
        const bool settled = state == DinosaurState::Idle || state == DinosaurState::Running;
        if (settled && dinosaur->InLesson())
            dinosaur->SetInLesson(false);
        else
            Log::Error("UndoAllDinosaurState: place {0} keeps its dinosaur in state {1}{2}",
                       place->gameObject().name(), static_cast<int>(state),
                       dinosaur->InLesson() ? " in the lesson" : "");
    }
}

// ---- tutorial actions ----

void PlaceGroup::SetTutorial() {
    // The actions capture this and read Places only when they run, so places added later are seen,
    // and the board must still exist at that time.
    TutorialSystem& tutorial = *Context->Tutorial;
    tutorial.SetAction(FeatureTip::NewBox, [this] { NewBox(); });
    tutorial.SetAction(FeatureTip::OpenBox, [this] { ShowOpenBoxTip(); });
    if (Runners) Runners->RegisterHaveDinosaurRun(this);
}

void PlaceGroup::NewBox() {
    DinosaurCloner* cloner = Cloner;
    const std::optional<std::string> id = Stage2ndDinosaur();
    if (cloner == nullptr || !id) return;
    // Tries index 2 first, then 1. If both are taken or do not exist, no box is created.
    for (const int index : {2, 1}) {
        if (static_cast<int>(Places.size()) <= index) continue;
        if (Places[static_cast<size_t>(index)]->IsEmpty()) {
            cloner->TutorialCloneBox(BoxType::Tutorial, *id, index);
            return;
        }
    }
}

void PlaceGroup::ShowOpenBoxTip() {
    // The added offset cancels the drop in OpenBox_Position: (1.1, -1) plus (0.25, 1) puts the tip
    // 1.35 to the right at the place's own height. Without a box the tip lands at (0.25, 1, 0).
    Context->Tutorial->ShowTip(FeatureTip::OpenBox, FingerPositionWithBox() + Vec3{0.25f, 1, 0},
                               nullptr, true);
}

void PlaceGroup::RefreshHaveDinosaurRun(bool haveDinosaurRun) {
    // Nothing remembers an earlier event, so each refresh that passes these tests presents it
    // again.
    if (haveDinosaurRun && Runners && Runners->IsRunCountGE2())
        Context->Actions->Present({.Type = GameEventType::TwoRunnersOnTrack});
}

}  // namespace dino
