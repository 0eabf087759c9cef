#pragma once
// The player data service: loads and stores the saved game. The stage's progress is
// held as the game model (model/GameModel), which the actions change; the saved tree is
// its stored form, written from the model at each save (and whenever the tree is read),
// field by field only where the model differs, so that what was read is written back
// as it was. The service also keeps the tutorial's tips and tells its observers about
// loads and decoration changes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "model/GameModel.h"
#include "save/IPlayerDataObserver.h"
#include "save/PlayerData.h"
#include "save/SLMaster.h"

namespace dino {

class DinosaurTable;
class ExpTable;
class ShopTable;

class PlayerDataSystem : public Singleton<PlayerDataSystem>, public IPlayerDataSubject {
public:
    // Receives every stored tip set (analytics).
    using TipReporter = std::function<void(::dino::FeatureTip)>;

    PlayerDataSystem() = default;
    ~PlayerDataSystem() override = default;

    // ---- life cycle ----
    // Load, then hand the tree to the observers (the tutorial).
    void Init();
    void Load();
    // Writes the tree with the strategy of the load. Writes nothing (false) after a
    // deletion, before any load, and while the saved game is unreadable.
    bool Save();
    // Puts another whole game (an imported one, read and checked) in place of this one:
    // the new game becomes the primary slot and this one the backup slot. From then on
    // nothing is written until the next load, which the caller starts by restarting the
    // game. False (logged) when nothing was written.
    bool Replace(const PlayerData& replacement);
    // The game the last import replaced, kept until the next import; nullopt when none.
    std::optional<PlayerData> ReplacedGame() const { return SLMaster::LoadReplaced(); }
    // Puts the kept game back in place of this one, as an import does, and forgets the
    // kept copy. False (logged) when nothing was written.
    bool BringBackReplaced(const PlayerData& replaced);
    // For a new game over slots that cannot be read: keeps a copy of the damaged data,
    // named with today's date, that nothing deletes, then empties the slots; the caller
    // restarts the game, whose load then finds a first start. Refused unless the saved
    // game is unreadable. The result names the copy, or says why there is none.
    platform::SetAsideResult SetAsideDamaged();
    // A developer function: deletes both slots.
    void Delete();
    // Save() would write: loaded, readable and not deleted.
    bool CanSave() const;

    // ---- progress the slots do not hold yet (the autosave reads these) ----
    bool HasUnsavedChanges() const { return unsaved_; }
    // The model changed (lap money and the like): the autosave writes it within its
    // interval.
    void MarkChanged() { unsaved_ = true; }
    // A player's action that must survive a kill (a purchase, a merge, a reward): the
    // autosave writes it at the end of this frame, not within its interval.
    void SaveSoon() { unsaved_ = saveSoon_ = true; }
    bool SaveSoonRequested() const { return saveSoon_; }

    ::dino::LoadOutcome LoadOutcome() const { return loadOutcome_; }
    // Neither slot could be read: the start-up shows an error instead of the game.
    bool IsUnreadable() const { return loadOutcome_ == ::dino::LoadOutcome::Unreadable; }
    const std::vector<std::string>& DataLocations() const { return dataLocations_; }
    // The saved game cannot be written (a read-only or full disk): known at the load,
    // or the last save was refused, at once or (a browser's store) after it was queued.
    // The game plays on from what it has; every save is still tried (each one is whole
    // or changes nothing) and logged when refused.
    bool IsSaveBlocked() const;
    // The whole saved tree, brought up to date with the model.
    const PlayerData& Data() const;

    // The stage's progress, which the actions change.
    GameModel& Model() { return model_; }
    const GameModel& Model() const { return model_; }
    // Checks the stage record as it was loaded against the tables (save/SavedGameCheck)
    // and takes the model from it again; once, before anything plays the model.
    void CheckLoadedGame(const DinosaurTable& dinosaurs, const ExpTable& exp,
                         const ShopTable* shop);

    void SetTipReporter(TipReporter reporter) { tipReporter_ = std::move(reporter); }

    // ---- stage records ----
    int NowScene() const { return nowScene_; }
    void SetNowScene(int scene) { nowScene_ = scene; }
    // A stage's stored record, up to date with the model. Changes made to the record of
    // the stage played reach the model only through CheckLoadedGame.
    ::dino::SceneData& SceneData(int scene);
    ::dino::SceneData& NowSceneData() { return SceneData(nowScene_); }

    // ---- plain values (no setter saves) ----
    std::string GetAppVersion() const { return data_.AppVersion.value_or(""); }
    void SetAppVersion(std::string version) { data_.AppVersion = std::move(version); }
    platform::DateTime GetCloseAppTime() const { return data_.CloseAppTime; }
    void SetCloseAppTime(const platform::DateTime& time) { data_.CloseAppTime = time; }

    // The model's values (no setter saves).
    const BigNumber& GetMoney() const { return model_.Money; }
    void SetMoney(const BigNumber& money) {
        model_.Money = money;
        MarkChanged();
    }
    const BigNumber& GetMoneyPer() const { return model_.MoneyPer; }
    void SetMoneyPer(const BigNumber& moneyPer) {
        model_.MoneyPer = moneyPer;
        MarkChanged();
    }
    int GetLevel() const { return model_.Level; }
    void SetLevel(int level) {
        model_.Level = level;
        MarkChanged();
    }
    int GetExp() const { return model_.Exp; }
    void SetExp(int exp) {
        model_.Exp = exp;
        MarkChanged();
    }

    platform::DateTime GetLeaveStageTime() const { return model_.LeaveTime; }
    void SetLeaveStageTime(const platform::DateTime& time) { model_.LeaveTime = time; }
    platform::DateTime GetSpeedUpEndTime() const { return model_.SpeedUpEnd; }
    void SetSpeedUpEndTime(const platform::DateTime& time) {
        model_.SpeedUpEnd = time;
        MarkChanged();
    }
    platform::DateTime GetProfit5XEndTime() const { return model_.Profit5XEnd; }
    void SetProfit5XEndTime(const platform::DateTime& time) {
        model_.Profit5XEnd = time;
        MarkChanged();
    }

    // ---- discovered dinosaurs ----
    const std::vector<std::string>& GetDinosaurHave() const { return model_.Discovered; }
    bool HaveDinosaur(std::string_view id) const { return model_.HasDiscovered(id); }
    bool IsNewDinosaur(std::string_view id) const { return !HaveDinosaur(id); }
    void AddDinosaurHave(std::string_view id) {
        if (model_.Discover(id)) MarkChanged();
    }
    // "" when no dinosaur was discovered by a merge yet.
    const std::string& GetMaxDinosaur() const { return model_.Highest; }
    bool IsMaxDinosaur(std::string_view id) const { return !id.empty() && model_.Highest == id; }
    void SetMaxDinosaur(std::string_view id) {
        model_.Highest = std::string(id);
        MarkChanged();
    }

    // ---- purchase records ----
    DinosaurBuyState& GetDinosaurBuyState(std::string_view id) {
        return model_.PurchaseRecordOf(id);
    }

    // ---- place records ----
    // The stored form of a place of the model (an empty one past the board's end).
    PlaceSaveState GetPlaceState(int placeId) const;
    // Stores a place record as given and puts what a load reads of it into the model (a
    // crafted game, a developer aid).
    void SetPlaceState(int placeId, const PlaceSaveState& state);

    // ---- tutorial tips and decorations ----
    ::dino::FeatureTip FeatureTip() const { return data_.FeatureTip; }
    // Stores tip as the whole set, reports it, saves.
    void SetTip(::dino::FeatureTip tip);
    ::dino::FeatureDeco FeatureDeco() const { return model_.Decorations; }
    void AddFeatureDeco(::dino::FeatureDeco decoration) {
        SetFeatureDeco(model_.Decorations | decoration);
    }
    // Stores the set, saves, then notifies the observers.
    void SetFeatureDeco(::dino::FeatureDeco decoration);

    // ---- observers (notified from the last registered to the first) ----
    void Register(IPlayerDataObserver* observer) override;
    void UnRegister(IPlayerDataObserver* observer) override;
    void NotifyChange() override;

private:
    // The model from the stored record of the stage played, and back.
    void TakeModel();
    void WriteModel() const;
    // Last registered first, over a snapshot so that observers may register or leave
    // while being told; one that left before its turn is skipped.
    void NotifyEach(const std::function<void(IPlayerDataObserver&)>& call);

    // The stored form of the model, brought up to date whenever it is read or written.
    mutable PlayerData data_;
    GameModel model_;
    std::unique_ptr<SLMaster> master_;
    ::dino::LoadOutcome loadOutcome_ = ::dino::LoadOutcome::NewGame;
    bool loaded_ = false;
    bool saveBlocked_ = false;
    bool unsaved_ = false;
    bool saveSoon_ = false;
    std::vector<std::string> dataLocations_;
    int nowScene_ = 1;  // the game scene's build index: the game's one stage
    std::vector<IPlayerDataObserver*> observers_;
    TipReporter tipReporter_;
};

}  // namespace dino
