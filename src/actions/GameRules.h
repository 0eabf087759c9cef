#pragma once
// The rules of every action, over the model alone: for each action a query (may it
// happen now, what does it cost, why not) and an execute that changes only the model
// and returns what happened. The execute runs its own query first and does nothing
// when that refuses, so what a button shows from the query is what the execute does.
// No view, no scene, no engine object: the game scene's GameActions runs these and
// then animates; a simulation runs them alone.
#include <optional>
#include <string>
#include <string_view>

#include "actions/GameEvent.h"
#include "core/BigNumber.h"
#include "economy/Prices.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "track/LapRate.h"

namespace dino {

// What an action would do (a query) or did (an execute).
struct RuleOutcome {
    ActionRefusal Refusal = ActionRefusal::None;
    // For the log line of a refusal: "the board is full".
    std::string_view Reason;
    // The money the action takes (a purchase; a refused purchase names its price too) and
    // gives (a sale, a lap, a reward, a level's reward after a merge).
    BigNumber Cost;
    BigNumber Earned;
    // The kind concerned: bought, produced by a merge, sold, in a box, upgraded into.
    std::string Kind;
    int Place = -1;
    int FromPlace = -1;
    // A merge: the product was found for the first time; the player's level rose (to
    // Level, paying LevelReward, which Earned includes).
    bool NewKind = false;
    bool LevelUp = false;
    int Level = 0;
    BigNumber LevelReward;

    // A purchase: the money covers its price (also when it is refused for another reason).
    bool Affordable = false;

    bool Allowed() const { return Refusal == ActionRefusal::None; }
    explicit operator bool() const { return Allowed(); }
    // A buy button stays enabled while the money covers the price, also when the purchase
    // is refused for now with a reason shown elsewhere (a full board, whose tap tells so;
    // a dragged dinosaur; the row's lock picture); no price at all disables it.
    bool Offered() const { return Affordable && Refusal != ActionRefusal::NoTable; }
};

class GameRules {
public:
    // The model and the tables outlive the rules.
    GameRules(GameModel& model, const GameTables& tables) : model_(&model), tables_(tables) {}

    GameModel& model() { return *model_; }
    const GameModel& model() const { return *model_; }
    const GameTables& tables() const { return tables_; }
    void SetTables(const GameTables& tables);
    const ::dino::Prices& prices() const { return prices_; }

    // ---- prices ----
    // What a purchase of kind from source costs now, as its button shows it: a discount
    // won in the shop belongs to the kind's shop row, so the buy button and the lesson
    // pay the grown price. 0 when the tables cannot price the kind.
    BigNumber Price(std::string_view kind, BuySource source) const;
    BigNumber SalePrice(std::string_view kind) const;
    bool IsLocked(std::string_view kind) const;
    // The kind the buy button buys now (the cheapest of the line for the highest kind
    // found); empty when the tables cannot say.
    std::string DefaultBuyKind() const;

    // ---- buying ----
    // place: the free place it lands on; -1 for the first free one.
    RuleOutcome QueryBuy(std::string_view kind, BuySource source, int place = -1) const;
    RuleOutcome Buy(std::string_view kind, BuySource source, int place = -1);
    RuleOutcome QueryGrantDiscount(std::string_view kind) const;
    RuleOutcome GrantDiscount(std::string_view kind);
    // The dinosaur on place leaves the board and a yellow box of the next kind lands on
    // target (-1: the first free place, the freed one at the latest).
    RuleOutcome QueryUpgrade(int place, int target = -1) const;
    RuleOutcome Upgrade(int place, int target = -1);

    // ---- the board ----
    RuleOutcome QueryMerge(int from, int onto) const;
    RuleOutcome Merge(int from, int onto);
    RuleOutcome QuerySwap(int from, int to) const;
    RuleOutcome Swap(int from, int to);
    RuleOutcome QuerySwapWithBox(int from, int boxPlace) const;
    RuleOutcome SwapWithBox(int from, int boxPlace);
    RuleOutcome QueryMove(int from, int to) const;
    RuleOutcome Move(int from, int to);
    RuleOutcome QuerySell(int place) const;
    RuleOutcome Sell(int place);

    // ---- the track ----
    RuleOutcome QuerySendToTrack(int place) const;
    RuleOutcome SendToTrack(int place, const DinosaurRunSaveState& pose);
    RuleOutcome QueryCallBack(int place) const;
    RuleOutcome CallBack(int place);
    // Where the runner of place is now: written by its view, stored for the next start.
    void SetRunPose(int place, const DinosaurRunSaveState& pose);
    // One lap of kind with the lap's factors; Earned is what it paid.
    RuleOutcome PayLap(std::string_view kind, const LapRate::Factors& factors);
    // The amount of the last lap paid, kept until the next lap.
    const BigNumber& LastLapAmount() const { return lapAmount_; }

    // ---- boxes ----
    // place: -1 for the first free one.
    RuleOutcome QueryDropBox(BoxType type, std::string_view kind, int place = -1) const;
    RuleOutcome DropBox(BoxType type, std::string_view kind, int place = -1);
    RuleOutcome QueryOpenBox(int place) const;
    RuleOutcome OpenBox(int place);

    // ---- rewards, experience, the album ----
    RuleOutcome CollectReward(const BigNumber& amount);
    // Adds experience; a level reached pays its reward (Earned, LevelUp, Level).
    RuleOutcome AddExp(int exp);
    // The reward for reaching level.
    BigNumber LevelReward(int level) const;
    RuleOutcome QueryClaimGift(FeatureDeco decoration) const;
    RuleOutcome ClaimGift(FeatureDeco decoration);

private:
    std::string_view NextKind(std::string_view kind) const;
    int LevelOf(std::string_view kind) const;
    bool Known(std::string_view kind) const;
    int FreePlace(int place) const;

    GameModel* model_;
    GameTables tables_;
    ::dino::Prices prices_;
    LapRate lapRate_;
    BigNumber lapAmount_;
};

}  // namespace dino
