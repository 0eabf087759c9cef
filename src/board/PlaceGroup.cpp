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
#include "economy/ValueSystem.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/TrackPlanner.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

using platform::Log;
using platform::Vec3;

namespace {

bool IsKnownBoxType(BoxType type) {
    const int value = static_cast<int>(type);
    return value >= static_cast<int>(BoxType::Common) &&
           value <= static_cast<int>(BoxType::Tutorial);
}

bool IsKnownRunState(DinosaurRunState state) {
    const int value = static_cast<int>(state);
    return value >= static_cast<int>(DinosaurRunState::StraightUp) &&
           value <= static_cast<int>(DinosaurRunState::Ready);
}

// Generously around the drawn oval: a saved runner outside it never finds the lane.
bool IsNearTrack(platform::Vec2 pos) {
    constexpr float HalfWidth = TrackPlanner::MINOR_AXIS + 1.6f;
    constexpr float HalfHeight = TrackPlanner::LINEAR_ECC + TrackPlanner::MINOR_AXIS + 1.6f;
    return std::isfinite(pos.x) && std::isfinite(pos.y) && std::abs(pos.x) <= HalfWidth &&
           std::abs(pos.y) <= HalfHeight;
}

}  // namespace

void PlaceGroup::Awake() {
    if (TransformThis == nullptr) TransformThis = &transform();
}

const DinosaurTable* PlaceGroup::Table() const {
    if (dinosaurTable_ == nullptr)
        dinosaurTable_ = ResourceStation::Instance().LoadJson<DinosaurTable>();
    return dinosaurTable_;
}

void PlaceGroup::Init() {
    SetPlaceCloneStrategy();
    PlaceCloneStrategyContext.RecoverPlace();
    RecoverPlaceState();
    SetTutorial();
}

void PlaceGroup::AddPlace() {
    SetPlaceCloneStrategy();
    PlaceCloneStrategyContext.AddPlace();
}

void PlaceGroup::SetPlaceCloneStrategy() {
    int level = ValueSystem::Instance().Level();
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

void PlaceGroup::RecoverOnePlace(Place& place, int index) {
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    PlaceSaveState& state = data.GetPlaceState(index);
    const std::string id = state.DinosaurID.value_or("");
    const DinosaurTable* table = Table();
    const bool known = table != nullptr && table->ContainsKey(id);
    if (state.BoxType != BoxType::None) {
        if (!known) {
            Log::Error(
                "Place {0}: the saved box holds an unknown dinosaur \"{1}\"; the place "
                "is left empty",
                index, id);
            data.SetPlaceStateEmpty(index, false);
            return;
        }
        BoxType type = state.BoxType;
        if (!IsKnownBoxType(type)) {
            Log::Error("Place {0}: unknown box type {1}; the box comes back as a common box", index,
                       static_cast<int>(type));
            type = BoxType::Common;
        }
        place.CloneBox(type, id, false);
        return;
    }
    if (id.empty()) return;
    if (!known) {
        Log::Error("Place {0}: unknown dinosaur \"{1}\"; the place is left empty", index, id);
        data.SetPlaceStateEmpty(index, false);
        return;
    }
    if (state.IsRun) {
        DinosaurRunSaveState& run = state.DinosaurRunSaveState;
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
    if (TutorialRules(TutorialSystem::Instance()).RestoresIntoLesson())
        place.TutorialCloneDinosaur(id, state.IsRun, false);
    else
        place.CloneDinosaur(id, state.IsRun, false);
}

void PlaceGroup::SetAllPlaces() {
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    for (Place* place : Places) {
        const int id = place->PlaceID;
        if (place->Box) {
            data.SetPlaceStateForBox(id, place->Box->BoxType, place->Box->DinosaurID, false);
        } else if (place->Dinosaur == nullptr) {
            data.SetPlaceStateEmpty(id, false);
        } else if (const DinosaurRun* runner = place->Dinosaur->DinosaurRun) {
            DinosaurRunSaveState run;
            const Vec3 pos = runner->transform().position();
            run.Pos = {pos.x, pos.y};
            run.Angle = runner->transform().eulerAngles();
            run.State = runner->GetState();
            data.SetPlaceStateRun(id, place->Dinosaur->ID, run, false);
        } else {
            data.SetPlaceStateForDinosaur(id, place->Dinosaur->ID, false, false);
        }
    }
}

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

bool PlaceGroup::IsFull() const {
    for (const Place* place : Places)
        if (place->IsEmpty()) return false;
    return true;
}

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
    if (table == nullptr || table->Next(id) == DinosaurTable::NoNext) return;
    for (Place* place : Places) {
        if (place == samePlace || place->Dinosaur == nullptr) continue;
        if (place->Dinosaur->ID == id && CanMergeState(*place->Dinosaur)) place->ShowSameID();
    }
}

void PlaceGroup::HidePlaceTips() {
    for (Place* place : Places) place->CancelSameID();
}

void PlaceGroup::ShowPlaceMergeTips(const Dinosaur& dinosaur) {
    ShowSameIDPlaceTips(dinosaur.ID, dinosaur.Place);
    if (dinosaur.BoxCollider2DCheckRange == nullptr || dinosaur.TransformDinosaurAnimate == nullptr)
        return;
    Place* target = GetOnPlace(*dinosaur.BoxCollider2DCheckRange,
                               dinosaur.TransformDinosaurAnimate->position());
    if (target == nullptr || target == dinosaur.Place || target->Dinosaur == nullptr) return;
    const DinosaurTable* table = Table();
    if (target->Dinosaur->ID != dinosaur.ID || table == nullptr ||
        table->Next(dinosaur.ID) == DinosaurTable::NoNext)
        return;
    if (CanMergeState(*target->Dinosaur)) target->ShowMergeTarget();
}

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

Vec3 PlaceGroup::MaxDinosaurFinger_Position() const {
    const Place* best = nullptr;
    int bestLevel = 0;
    const DinosaurTable* table = Table();
    for (const Place* place : Places) {
        if (!place->HasIdleDinosaur()) continue;
        const int level = table ? table->Level(place->Dinosaur->ID) : 1;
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
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (table == nullptr) return std::nullopt;
    return table->Stage2ndDinosaur(PlayerDataSystem::Instance().NowScene());
}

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
    TutorialSystem& tutorial = TutorialSystem::Instance();
    tutorial.SetAction(FeatureTip::NewBox, [this] { NewBox(); });
    tutorial.SetAction(FeatureTip::OpenBox, [this] { ShowOpenBoxTip(); });
    if (Runners) Runners->RegisterHaveDinosaurRun(this);
}

void PlaceGroup::NewBox() {
    DinosaurCloner* cloner = Cloner;
    const std::optional<std::string> id = Stage2ndDinosaur();
    if (cloner == nullptr || !id) return;
    for (const int index : {2, 1}) {
        if (static_cast<int>(Places.size()) <= index) continue;
        if (Places[static_cast<size_t>(index)]->IsEmpty()) {
            cloner->TutorialCloneBox(BoxType::Tutorial, *id, index);
            return;
        }
    }
}

void PlaceGroup::ShowOpenBoxTip() {
    TutorialSystem::Instance().ShowTip(FeatureTip::OpenBox,
                                       FingerPositionWithBox() + Vec3{0.25f, 1, 0}, nullptr, true);
}

void PlaceGroup::RefreshHaveDinosaurRun(bool haveDinosaurRun) {
    if (haveDinosaurRun && Runners && Runners->IsRunCountGE2())
        GameActions::Instance().Present({.Type = GameEventType::TwoRunnersOnTrack});
}

}  // namespace dino
