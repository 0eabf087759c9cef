#include "save/PlayerDataSystem.h"

#include <algorithm>
#include <cmath>

#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "save/PreferenceSystem.h"
#include "save/SavedGameCheck.h"

namespace dino {

using platform::Log;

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
    prices_.clear();
    loadOutcome_ = result.Outcome;
    dataLocations_ = std::move(result.Locations);
    loaded_ = true;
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
    saveBlocked_ = !master_->Save(data_);
    if (saveBlocked_) {
        Log::Error("Save refused by the disk; the last saved game stays as it was");
        return false;
    }
    unsaved_ = false;
    return true;
}

bool PlayerDataSystem::Replace(const PlayerData& replacement) {
    if (!CanSave()) {
        Log::Error("Replace refused: the saved game cannot be written now");
        return false;
    }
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
    if (!master_) master_ = SLMaster::GetSLMaster();
    master_->DeleteSave();
}

// ---- stage records and plain values ----

::dino::SceneData& PlayerDataSystem::SceneData(int scene) {
    return data_.SceneDatas.try_emplace(scene).first->second;
}

BigNumber PlayerDataSystem::GetMoney() {
    return BigNumber::ParseOr(NowSceneData().Money.value_or(""), BigNumber(), "saved Money");
}

void PlayerDataSystem::SetMoney(const BigNumber& money) {
    NullableString& saved = NowSceneData().Money;
    if (!saved) saved.emplace();
    money.WriteTo(*saved);
    MarkChanged();
}

BigNumber PlayerDataSystem::GetMoneyPer() {
    return BigNumber::ParseOr(NowSceneData().MoneyPer.value_or(""), BigNumber(), "saved MoneyPer");
}

void PlayerDataSystem::SetMoneyPer(const BigNumber& moneyPer) {
    NullableString& saved = NowSceneData().MoneyPer;
    if (!saved) saved.emplace();
    moneyPer.WriteTo(*saved);
    MarkChanged();
}

// ---- discovered dinosaurs ----

bool PlayerDataSystem::HaveDinosaur(std::string_view id) {
    const auto& have = NowSceneData().DinosaurHave;
    return std::any_of(have.begin(), have.end(),
                       [id](const NullableString& owned) { return owned && *owned == id; });
}

void PlayerDataSystem::AddDinosaurHave(std::string_view id) {
    if (HaveDinosaur(id)) return;
    NowSceneData().DinosaurHave.emplace_back(std::string(id));
    MarkChanged();
}

bool PlayerDataSystem::IsMaxDinosaur(std::string_view id) {
    const NullableString& max = NowSceneData().MaxDinosaur;
    return max && *max == id;
}

// ---- purchase records ----

DinosaurBuyState& PlayerDataSystem::GetDinosaurBuyState(std::string_view id) {
    auto& states = NowSceneData().DinosaurBuyStates;
    auto it = states.find(std::string(id));
    if (it == states.end()) it = states.emplace(std::string(id), DinosaurBuyState{}).first;
    return it->second;
}

void PlayerDataSystem::AddDinosaurBuyStateTimes(std::string_view id) {
    int& times = GetDinosaurBuyState(id).MoneyTimes;
    if (times < SavedGameCheck::MaxMoneyTimes)
        ++times;
    else
        Log::Warning("Purchases of {} stay counted at {}", id, SavedGameCheck::MaxMoneyTimes);
    Save();
}

void PlayerDataSystem::SetDinosaurBuyStateDiscount(std::string_view id, bool haveDiscount) {
    GetDinosaurBuyState(id).HaveDiscount = haveDiscount;
    Save();
}

template <class T>
const T* PlayerDataSystem::Table() {
    const T* table = tables_ ? dynamic_cast<const T*>(tables_(T::ClassName)) : nullptr;
    if (!table) Log::Error("PlayerDataSystem: the table {} is not available", T::ClassName);
    return table;
}

namespace {

// base^n exactly, for the rare price whose single-precision factor overflows.
BigNumber Power(const BigNumber& base, int n) {
    BigNumber result(1);
    BigNumber square = base;
    for (int e = n < 0 ? -n : n; e > 0; e >>= 1) {
        if (e & 1) result *= square;
        square *= square;
    }
    return n < 0 ? BigNumber(1) / result : result;
}

}  // namespace

std::optional<BigNumber> PlayerDataSystem::GetNewCost(std::string_view id) {
    const DinosaurTable* dinosaurs = Table<DinosaurTable>();
    const ShopTable* shop = Table<ShopTable>();
    if (!dinosaurs || !shop) return std::nullopt;
    // A count the load check has not seen (a test, a developer aid) is held within the
    // same bounds: its exact power could take minutes.
    const int n = std::clamp(GetDinosaurBuyState(id).MoneyTimes, 0, SavedGameCheck::MaxMoneyTimes);
    if (const auto known = prices_.find(id);
        known != prices_.end() && known->second.MoneyTimes == n)
        return known->second.Price;
    const BigNumber& base = shop->Cost(id);
    const float g = dinosaurs->Level(id) == 1 ? LEVEL1_COST_GCN : LEVELn_COST_GCN;
    const float m = std::pow(g, static_cast<float>(n));
    // Past about 550 purchases the float overflows; infinity would price the dinosaur
    // at 0, so the factor is then raised exactly instead.
    const BigNumber factor =
        std::isfinite(m) ? BigNumber::FromFloat(m) : Power(BigNumber::FromFloat(g), n);
    KnownPrice& price = prices_[std::string(id)];
    price = {n, (base * factor).Round()};
    return price.Price;
}

bool PlayerDataSystem::IsLockDinosaurBuy(std::string_view id) {
    const ShopTable* shop = Table<ShopTable>();
    if (!shop) return true;
    const std::string& unlock = shop->Unlock(id);
    if (HaveDinosaur(unlock)) return false;
    return unlock != ShopTable::UnlockNone;
}

// ---- place records ----

PlaceSaveState& PlayerDataSystem::GetPlaceState(int placeId) {
    return PlaceStates().try_emplace(placeId).first->second;
}

void PlayerDataSystem::SetPlaceStateForDinosaur(int placeId, NullableString dinosaurID, bool isRun,
                                                bool doSave) {
    PlaceSaveState& place = GetPlaceState(placeId);
    place.DinosaurID = std::move(dinosaurID);
    place.BoxType = BoxType::None;
    place.IsRun = isRun;
    MarkChanged();
    if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateForBox(int placeId, BoxType boxType, NullableString dinosaurID,
                                           bool doSave) {
    PlaceSaveState& place = GetPlaceState(placeId);
    place.DinosaurID = std::move(dinosaurID);
    place.BoxType = boxType;
    place.IsRun = false;
    place.DinosaurRunSaveState = {};
    MarkChanged();
    if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateEmpty(int placeId, bool doSave) {
    PlaceSaveState& place = GetPlaceState(placeId);
    place.DinosaurID = std::string();
    place.BoxType = BoxType::None;
    place.IsRun = false;
    place.DinosaurRunSaveState = {};
    MarkChanged();
    if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateRun(int placeId, NullableString dinosaurID,
                                        const DinosaurRunSaveState& dinosaurRunSaveState,
                                        bool doSave) {
    PlaceSaveState& place = GetPlaceState(placeId);
    place.DinosaurID = std::move(dinosaurID);
    place.BoxType = BoxType::None;
    place.IsRun = true;
    place.DinosaurRunSaveState = dinosaurRunSaveState;
    MarkChanged();
    if (doSave) Save();
}

// ---- tips and decorations ----

void PlayerDataSystem::SetTip(::dino::FeatureTip tip) {
    data_.FeatureTip = tip;
    if (tipReporter_) tipReporter_(tip);
    Save();
}

void PlayerDataSystem::SetFeatureDeco(::dino::FeatureDeco deco) {
    data_.FeatureDeco = deco;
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
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            call(*observer);
    }
}

void PlayerDataSystem::NotifyChange() {
    NotifyEach([](IPlayerDataObserver& observer) { observer.OnChange(); });
}

}  // namespace dino
