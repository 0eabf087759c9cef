/*
 * Two forms of one saved game are kept in step here: the tree as stored and the model that play
 * changes. Load fills the tree through SLMaster and TakeModel builds the model from it; WriteModel
 * folds the model back before the tree is handed out, saved or replaced. The flag loaded_ opens
 * the way to writing, together with a readable outcome and no deletion. Replacing the game,
 * bringing one back or setting a damaged one aside clears that flag, so Save refuses until Load
 * runs again. Observers hear of loads and decoration changes through a snapshot of their list.
 */
#include "save/PlayerDataSystem.h"

#include <algorithm>
#include <cmath>

#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "save/PreferenceSystem.h"
#include "save/SavedGameCheck.h"

namespace dino {

using platform::Log;

// An observer may outlive the service, hence the test before Instance() is used. Unregistering
// here keeps a destroyed observer from being called, even when it dies in the middle of a
// notification.
IPlayerDataObserver::~IPlayerDataObserver() {
    if (PlayerDataSystem::HasInstance()) PlayerDataSystem::Instance().UnRegister(this);
}

// ---- life cycle ----

void PlayerDataSystem::Init() {
    Load();
    NotifyEach([this](IPlayerDataObserver& observer) { observer.OnLoaded(data_); });
}

void PlayerDataSystem::Load() {
    master_ = SLMaster::GetSLMaster();
    LoadResult result = master_->Load();
    data_ = std::move(result.Data);
    TakeModel();
    loadOutcome_ = result.Outcome;
    dataLocations_ = std::move(result.Locations);
    // Set for an unreadable game too, so loaded_ alone does not permit writing; the writers also
    // test IsUnreadable().
    loaded_ = true;
    // IsUnreadable() reads loadOutcome_, which must therefore be assigned before this line. An
    // unreadable game does not count as blocked: it has its own state and its own error.
    saveBlocked_ = !IsUnreadable() && !master_->CanWrite();
    if (saveBlocked_)
        Log::Error("The saved game can be read but not written; the game plays on without saving");
    unsaved_ = saveSoon_ = false;
    if (IsUnreadable()) {
        std::string where;
        for (const std::string& location : dataLocations_) where += "\n  " + location;
        Log::Error(
            "The saved game cannot be read from either slot. Nothing will be written over "
            "it. The data is in:{}",
            where);
    }
}

bool PlayerDataSystem::CanSave() const {
    return !PreferenceSystem::IsDelete && loaded_ && !IsUnreadable();
}

bool PlayerDataSystem::IsSaveBlocked() const {
    return saveBlocked_ ||
           (loaded_ && !IsUnreadable() && PreferenceSystem::Store().WritesFailing());
}

bool PlayerDataSystem::Save() {
    if (PreferenceSystem::IsDelete) return false;
    if (!loaded_) {
        // Writing a tree that was never loaded would put a new game over the player's.
        Log::Error("Save refused: the saved game was not loaded yet");
        return false;
    }
    if (IsUnreadable()) {
        Log::Error("Save refused: the saved game could not be read and is kept as it is");
        return false;
    }
    // A failed write is not asked for again every frame: the interval retries it.
    saveSoon_ = false;
    // Must come before the write: changes made through the model since the tree was last refreshed
    // would otherwise be missing from the slot.
    WriteModel();
    saveBlocked_ = !master_->Save(data_);
    if (saveBlocked_) {
        Log::Error("Save refused by the disk; the last saved game stays as it was");
        return false;
    }
    // Cleared after a successful write and not before, so a refused one leaves HasUnsavedChanges()
    // true and the autosave has a reason to try again.
    unsaved_ = false;
    return true;
}

bool PlayerDataSystem::Replace(const PlayerData& replacement) {
    if (!CanSave()) {
        Log::Error("Replace refused: the saved game cannot be written now");
        return false;
    }
    // data_ is handed over below as the game being replaced, so it must first hold the progress
    // made since the last save.
    WriteModel();
    if (!master_->SaveReplacing(replacement, data_)) {
        Log::Error("Replace refused by the disk; the saved game stays as it was");
        return false;
    }
    // The tree in memory is the replaced game: it must not be written over the new one.
    loaded_ = false;
    Log::Info("The saved game was replaced; the replaced game is kept to be brought back");
    return true;
}

bool PlayerDataSystem::BringBackReplaced(const PlayerData& replaced) {
    if (!CanSave()) {
        Log::Error("Bringing back the kept game refused: the saved game cannot be written now");
        return false;
    }
    if (!master_->SaveBringingBack(replaced)) return false;
    // As in Replace, the tree in memory is now the outdated game, and a later Save must not put it
    // over the one brought back.
    loaded_ = false;
    Log::Info("The game from before the import was brought back");
    return true;
}

platform::SetAsideResult PlayerDataSystem::SetAsideDamaged() {
    if (!loaded_ || !IsUnreadable()) {
        Log::Error("Set aside refused: only a saved game that cannot be read is set aside");
        return {false, "the saved game is not damaged"};
    }
    const platform::DateTime today = platform::WallClock::Now();
    // Zero padding gives a fixed width, month 3 becoming 03, so the tags sort as text in date
    // order.
    const std::string dateTag =
        fmt::format("{:04}-{:02}-{:02}", today.Year(), today.Month(), today.Day());
    platform::SetAsideResult result = master_->SetAsideDamaged(dateTag);
    if (result.done) {
        // The tree in memory is no game to write over the new one.
        loaded_ = false;
        Log::Info("The saved game that could not be read was copied to {}", result.text);
    } else {
        Log::Error("The saved game that could not be read was not copied: {}", result.text);
    }
    return result;
}

void PlayerDataSystem::Delete() {
    if (IsUnreadable()) {
        Log::Error("Delete refused: the saved game could not be read and is kept as it is");
        return;
    }
    Log::Info("Delete All PlayerData");
    // Before any load the outcome is still the initial NewGame, so the refusal above does not
    // apply and there may be no master yet.
    if (!master_) master_ = SLMaster::GetSLMaster();
    master_->DeleteSave();
}

// ---- the model and its stored form ----

namespace {

BigNumber StoredAmount(const NullableString& text, const char* what) {
    return BigNumber::ParseOr(text.value_or(""), BigNumber(), what);
}

// Compares amounts, not texts, so a stored spelling of the same number survives a save. A null
// text is written even when the amount equals what null reads as.
void WriteAmount(const BigNumber& amount, NullableString& text, const char* what) {
    if (text && StoredAmount(text, what) == amount) return;
    if (!text) text.emplace();
    amount.WriteTo(*text);
}

// Without a dinosaur id the rest of the record is ignored and a default place results. A boxed
// dinosaur never reads as running, even if its record says IsRun.
PlaceModel PlaceFromRecord(const PlaceSaveState& record) {
    PlaceModel place;
    place.Kind = record.DinosaurID.value_or("");
    if (place.Kind.empty()) return place;
    place.Box = record.BoxType;
    place.IsRun = record.IsRun && record.BoxType == BoxType::None;
    place.RunPose = record.DinosaurRunSaveState;
    return place;
}

PlaceSaveState RecordFromPlace(const PlaceModel& place) {
    PlaceSaveState record;
    record.DinosaurID = place.Kind;
    record.BoxType = place.Kind.empty() ? BoxType::None : place.Box;
    record.IsRun = place.HasDinosaur() && place.IsRun;
    // The pose is stored for a running dinosaur; for others the record keeps its default pose.
    if (record.IsRun) record.DinosaurRunSaveState = place.RunPose;
    return record;
}

// A stored record the model reads as the same place is kept as it was stored.
bool SamePlace(const PlaceSaveState& record, const PlaceModel& place) {
    PlaceModel read = PlaceFromRecord(record);
    // The pose of a dinosaur that is not running carries no meaning, so it is cleared on both
    // sides and cannot cause a rewrite by itself.
    if (!read.IsRun) read.RunPose = {};
    PlaceModel held = place;
    if (!held.IsRun) held.RunPose = {};
    return read == held;
}

}  // namespace

void PlayerDataSystem::TakeModel() {
    // try_emplace leaves an existing record alone and adds a default one when the stage has none,
    // so a new game takes the same path.
    const ::dino::SceneData& scene = data_.SceneDatas.try_emplace(nowScene_).first->second;
    GameModel model;
    model.Money = StoredAmount(scene.Money, "saved Money");
    model.MoneyPer = StoredAmount(scene.MoneyPer, "saved MoneyPer");
    model.Level = scene.Level;
    model.Exp = scene.Exp;
    model.LeaveTime = scene.LeaveStageTime;
    model.SpeedUpEnd = scene.SpeedUpEndTime;
    model.Profit5XEnd = scene.Profit5XEndTime;
    for (const NullableString& id : scene.DinosaurHave)
        if (id) model.Discover(*id);
    model.Highest = scene.MaxDinosaur.value_or("");
    // Records with an index outside 0 to MaxPlaceCount - 1 do not reach the model. They stay in
    // the tree, since WriteModel visits just that range.
    for (const auto& [index, record] : scene.PlaceState)
        if (index >= 0 && index < MaxPlaceCount) model.Place(index) = PlaceFromRecord(record);
    for (const auto& [id, state] : scene.DinosaurBuyStates) model.Purchases.emplace(id, state);
    model.Decorations = data_.FeatureDeco;
    // The model is built aside and replaced whole, so nothing of a previously loaded game remains
    // in it.
    model_ = std::move(model);
}

// Can be const, and so serve Data(), because data_ is mutable.
void PlayerDataSystem::WriteModel() const {
    ::dino::SceneData& scene = data_.SceneDatas.try_emplace(nowScene_).first->second;
    WriteAmount(model_.Money, scene.Money, "saved Money");
    WriteAmount(model_.MoneyPer, scene.MoneyPer, "saved MoneyPer");
    scene.Level = model_.Level;
    scene.Exp = model_.Exp;
    scene.LeaveStageTime = model_.LeaveTime;
    scene.SpeedUpEndTime = model_.SpeedUpEnd;
    scene.Profit5XEndTime = model_.Profit5XEnd;
    std::vector<std::string> stored;
    for (const NullableString& id : scene.DinosaurHave)
        if (id) stored.push_back(*id);
    // Nulls were dropped for the comparison: a stored [A, null, B] matches a model holding [A, B]
    // and keeps its null. Any difference rewrites the whole list, without nulls.
    if (stored != model_.Discovered)
        scene.DinosaurHave.assign(model_.Discovered.begin(), model_.Discovered.end());
    if (scene.MaxDinosaur.value_or("") != model_.Highest) scene.MaxDinosaur = model_.Highest;
    for (int index = 0; index < MaxPlaceCount; ++index) {
        const PlaceModel& place = model_.Place(index);
        const auto stored = scene.PlaceState.find(index);
        // A missing record counts as an empty place, so empty places gain no records; a place
        // emptied in play still has its old record overwritten.
        if (stored == scene.PlaceState.end() ? place.IsEmpty() : SamePlace(stored->second, place))
            continue;
        scene.PlaceState[index] = RecordFromPlace(place);
    }
    // The loop below adds and updates but cannot remove, so records the model no longer holds go
    // first.
    std::erase_if(scene.DinosaurBuyStates,
                  [this](const auto& entry) { return !model_.Purchases.contains(entry.first); });
    for (const auto& [id, state] : model_.Purchases) scene.DinosaurBuyStates[id] = state;
    data_.FeatureDeco = model_.Decorations;
}

// A reference kept from an earlier call does not follow the model by itself; it catches up when
// WriteModel next runs.
const PlayerData& PlayerDataSystem::Data() const {
    WriteModel();
    return data_;
}

::dino::SceneData& PlayerDataSystem::SceneData(int scene) {
    WriteModel();
    return data_.SceneDatas.try_emplace(scene).first->second;
}

void PlayerDataSystem::CheckLoadedGame(const DinosaurTable& dinosaurs, const ExpTable& exp,
                                       const ShopTable* shop) {
    // The record as it was read: the model reads it more kindly than the check names it
    // (a null or twice-listed find), and nothing has played it yet.
    SavedGameCheck::Apply(data_.SceneDatas.try_emplace(nowScene_).first->second, dinosaurs, exp,
                          MaxPlaceCount, shop);
    // Without this, the next WriteModel would put the values taken before the check back over
    // whatever the check changed.
    TakeModel();
}

PlaceSaveState PlayerDataSystem::GetPlaceState(int placeId) const {
    if (placeId < 0 || placeId >= MaxPlaceCount) return {};
    return RecordFromPlace(model_.Place(placeId));
}

void PlayerDataSystem::SetPlaceState(int placeId, const PlaceSaveState& state) {
    if (placeId < 0 || placeId >= MaxPlaceCount) {
        Log::Warning("Place {} is not on a board of {} places; not kept", placeId, MaxPlaceCount);
        return;
    }
    // The record is stored as given (a crafted one too); the model reads it as a load would.
    NowSceneData().PlaceState[placeId] = state;
    // The model must follow the record: left as it was, it would differ, and the next WriteModel
    // would replace the record just stored.
    model_.Place(placeId) = PlaceFromRecord(state);
    MarkChanged();
}

// ---- tips and decorations ----

void PlayerDataSystem::SetTip(::dino::FeatureTip tip) {
    // Tips have no counterpart in the model, so they go straight into the tree and WriteModel
    // leaves them alone.
    data_.FeatureTip = tip;
    if (tipReporter_) tipReporter_(tip);
    Save();
}

void PlayerDataSystem::SetFeatureDeco(::dino::FeatureDeco decoration) {
    // Set in the model because WriteModel copies its decorations over the tree's; a value put into
    // data_ alone would be lost at the save below.
    model_.Decorations = decoration;
    Save();
    NotifyChange();
}

// ---- observers ----

void PlayerDataSystem::Register(IPlayerDataObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void PlayerDataSystem::UnRegister(IPlayerDataObserver* observer) {
    std::erase(observers_, observer);
}

void PlayerDataSystem::NotifyEach(const std::function<void(IPlayerDataObserver&)>& call) {
    const std::vector<IPlayerDataObserver*> snapshot(observers_.rbegin(), observers_.rend());
    for (IPlayerDataObserver* observer : snapshot) {
        // The lookup compares addresses without touching the observer, so one destroyed earlier in
        // the round is passed over. One registered during the round is not in the snapshot and
        // waits for the next.
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            call(*observer);
    }
}

void PlayerDataSystem::NotifyChange() {
    NotifyEach([](IPlayerDataObserver& observer) { observer.OnChange(); });
}

}  // namespace dino
