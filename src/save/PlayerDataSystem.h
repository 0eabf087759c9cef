#pragma once
// The player data service: owns the loaded saved game and is the only way the game
// reads or changes progress. It converts the stored texts, creates stage, place and
// purchase records on demand, prices purchases, decides shop locks, saves, and tells
// its observers about loads and decoration changes.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "data/ITableBase.h"
#include "save/IPlayerDataObserver.h"
#include "save/PlayerData.h"
#include "save/SLMaster.h"

namespace dino {

class PlayerDataSystem : public Singleton<PlayerDataSystem>, public IPlayerDataSubject {
public:
    // Price growth per purchase, single precision as the prices are computed.
    static constexpr float LEVEL1_COST_GCN = 1.07f;
    static constexpr float LEVELn_COST_GCN = 1.175f;

    // The one way the service gets a table: by its class name ("ShopTable"). The asset
    // catalogue installs it; tests give fixtures. Null when the table is unavailable.
    using TableSource = std::function<const ITableBase*(std::string_view className)>;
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
    // A player's action that no place writer saves (a purchase's price, a discovery, a
    // reward): the autosave writes it at the end of this frame, not within its interval.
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
    const PlayerData& Data() const { return data_; }

    void SetTableSource(TableSource source) {
        tables_ = std::move(source);
        prices_.clear();
    }
    void SetTipReporter(TipReporter reporter) { tipReporter_ = std::move(reporter); }

    // ---- stage records ----
    int NowScene() const { return nowScene_; }
    void SetNowScene(int scene) { nowScene_ = scene; }
    ::dino::SceneData& SceneData(int scene);
    ::dino::SceneData& NowSceneData() { return SceneData(nowScene_); }

    // ---- plain values (no setter saves) ----
    std::string GetAppVersion() const { return data_.AppVersion.value_or(""); }
    void SetAppVersion(std::string version) { data_.AppVersion = std::move(version); }
    platform::DateTime GetCloseAppTime() const { return data_.CloseAppTime; }
    void SetCloseAppTime(const platform::DateTime& time) { data_.CloseAppTime = time; }

    BigNumber GetMoney();
    void SetMoney(const BigNumber& money);
    BigNumber GetMoneyPer();
    void SetMoneyPer(const BigNumber& moneyPer);
    int GetLevel() { return NowSceneData().Level; }
    void SetLevel(int level) {
        NowSceneData().Level = level;
        MarkChanged();
    }
    int GetExp() { return NowSceneData().Exp; }
    void SetExp(int exp) {
        NowSceneData().Exp = exp;
        MarkChanged();
    }

    platform::DateTime GetLeaveStageTime() { return NowSceneData().LeaveStageTime; }
    void SetLeaveStageTime(const platform::DateTime& time) { NowSceneData().LeaveStageTime = time; }
    platform::DateTime GetSpeedUpEndTime() { return NowSceneData().SpeedUpEndTime; }
    void SetSpeedUpEndTime(const platform::DateTime& time) {
        NowSceneData().SpeedUpEndTime = time;
        MarkChanged();
    }
    platform::DateTime GetProfit5XEndTime() { return NowSceneData().Profit5XEndTime; }
    void SetProfit5XEndTime(const platform::DateTime& time) {
        NowSceneData().Profit5XEndTime = time;
        MarkChanged();
    }

    // ---- discovered dinosaurs ----
    const std::vector<NullableString>& GetDinosaurHave() { return NowSceneData().DinosaurHave; }
    bool HaveDinosaur(std::string_view id);
    bool IsNewDinosaur(std::string_view id) { return !HaveDinosaur(id); }
    void AddDinosaurHave(std::string_view id);
    // "" when no dinosaur was discovered by a merge yet.
    std::string GetMaxDinosaur() { return NowSceneData().MaxDinosaur.value_or(""); }
    bool IsMaxDinosaur(std::string_view id);
    void SetMaxDinosaur(std::string_view id) {
        NowSceneData().MaxDinosaur = std::string(id);
        MarkChanged();
    }

    // ---- purchase records ----
    DinosaurBuyState& GetDinosaurBuyState(std::string_view id);
    void AddDinosaurBuyStateTimes(std::string_view id);
    void SetDinosaurBuyStateDiscount(std::string_view id, bool haveDiscount);
    // The price of the next purchase; nullopt (logged) when the tables are unavailable.
    // Worked out once per purchase count: the buy button asks on every money change.
    std::optional<BigNumber> GetNewCost(std::string_view id);
    // True when the shop must not sell the dinosaur; also when the shop table is
    // unavailable (logged).
    bool IsLockDinosaurBuy(std::string_view id);

    // ---- place records ----
    std::map<int, PlaceSaveState>& PlaceStates() { return NowSceneData().PlaceState; }
    int GetPlaceStateCount() { return static_cast<int>(PlaceStates().size()); }
    PlaceSaveState& GetPlaceState(int placeId);
    // The stored run pose stays as it was.
    void SetPlaceStateForDinosaur(int placeId, NullableString dinosaurID, bool isRun, bool doSave);
    void SetPlaceStateForBox(int placeId, BoxType boxType, NullableString dinosaurID, bool doSave);
    void SetPlaceStateEmpty(int placeId, bool doSave);
    void SetPlaceStateRun(int placeId, NullableString dinosaurID,
                          const DinosaurRunSaveState& dinosaurRunSaveState, bool doSave);

    // ---- tutorial tips and decorations ----
    ::dino::FeatureTip FeatureTip() const { return data_.FeatureTip; }
    // Stores tip as the whole set, reports it, saves.
    void SetTip(::dino::FeatureTip tip);
    ::dino::FeatureDeco FeatureDeco() const { return data_.FeatureDeco; }
    void AddFeatureDeco(::dino::FeatureDeco deco) { SetFeatureDeco(data_.FeatureDeco | deco); }
    // Stores the set, saves, then notifies the observers.
    void SetFeatureDeco(::dino::FeatureDeco deco);

    // ---- observers (notified from the last registered to the first) ----
    void Register(IPlayerDataObserver* observer) override;
    void UnRegister(IPlayerDataObserver* observer) override;
    void NotifyChange() override;

private:
    template <class T>
    const T* Table();
    // Setters that do not save mark the tree as ahead of the slots.
    void MarkChanged() { unsaved_ = true; }
    // Last registered first, over a snapshot so that observers may register or leave
    // while being told; one that left before its turn is skipped.
    void NotifyEach(const std::function<void(IPlayerDataObserver&)>& call);

    struct KnownPrice {
        int MoneyTimes = 0;
        BigNumber Price;
    };

    PlayerData data_;
    std::map<std::string, KnownPrice, std::less<>> prices_;
    std::unique_ptr<SLMaster> master_;
    ::dino::LoadOutcome loadOutcome_ = ::dino::LoadOutcome::NewGame;
    bool loaded_ = false;
    bool saveBlocked_ = false;
    bool unsaved_ = false;
    bool saveSoon_ = false;
    std::vector<std::string> dataLocations_;
    int nowScene_ = 1;  // the game scene's build index: the game's one stage
    std::vector<IPlayerDataObserver*> observers_;
    TableSource tables_;
    TipReporter tipReporter_;
};

}  // namespace dino
