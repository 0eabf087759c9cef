/*
 * Decides and carries out the changes of progress on the game model, without touching any view.
 * Most changes come as a pair: a const query checks the conditions and fills a RuleOutcome, and
 * the execute method runs that same query first, returns a refusal untouched, and otherwise
 * changes the model from the outcome. Lap pay, rewards, experience and run poses have no query and
 * apply directly. The methods share the model, the tables given to SetTables, and the price and
 * lap helpers. Until the tables are set no kind is known, so buying, merging and dropping boxes
 * are refused.
 */
#include "actions/GameRules.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "economy/Levels.h"
#include "platform/Log.h"
#include "save/SavedGameCheck.h"
#include "track/LapEarnings.h"

namespace dino {

using platform::Log;

namespace {

// The fields besides the refusal and its reason keep their defaults, so a caller that wants more
// in a refusal, as QueryBuy does with the price, adds it afterwards.
RuleOutcome Refuse(ActionRefusal why, std::string_view reason) {
    RuleOutcome outcome;
    outcome.Refusal = why;
    outcome.Reason = reason;
    return outcome;
}

// The gift slot of a single decoration (1 to 8, in bit order); 0 for none or several.
int GiftSlot(FeatureDeco decoration) {
    const int bits = static_cast<int>(decoration);
    // Bits 4 equal 1 << 2 and give slot 3; bits 6 are two decorations at once, match no single
    // shift and fall through to 0.
    for (int slot = 1; slot <= 8; ++slot)
        if (bits == 1 << (slot - 1)) return slot;
    return 0;
}

}  // namespace

// The price helper is cleared together with the change of tables, so that nothing it kept from the
// old ones is used with the new.
void GameRules::SetTables(const GameTables& tables) {
    tables_ = tables;
    prices_.Clear();
}

// The guard before the table lookups: missing tables and an empty kind both count as unknown
// instead of reaching the table.
bool GameRules::Known(std::string_view kind) const {
    return tables_.Dinosaurs != nullptr && !kind.empty() && tables_.Dinosaurs->ContainsKey(kind);
}

int GameRules::LevelOf(std::string_view kind) const {
    return tables_.Dinosaurs ? tables_.Dinosaurs->Level(kind) : 1;
}

// Empty for an unknown kind as well as after the last one; QueryMerge and QueryUpgrade read an
// empty answer as the end of the line.
std::string_view GameRules::NextKind(std::string_view kind) const {
    return Known(kind) ? tables_.Dinosaurs->NextKind(kind) : std::string_view();
}

// A negative place means "any": the first empty one is taken. A given place is answered only if it
// is on the board and empty, otherwise the result is -1 and no other place is tried. Callers test
// for a negative result.
int GameRules::FreePlace(int place) const {
    if (place < 0) return model_->FirstEmptyPlace();
    return model_->IsOnBoard(place) && model_->Place(place).IsEmpty() ? place : -1;
}

// ---- prices ----

BigNumber GameRules::Price(std::string_view kind, BuySource source) const {
    if (source == BuySource::Shop) return prices_.ShopPrice(*model_, tables_, kind);
    // A kind without a price becomes 0 here, which QueryBuy turns into a NoTable refusal.
    return prices_.GetNewCost(*model_, tables_, kind).value_or(BigNumber(0));
}

BigNumber GameRules::SalePrice(std::string_view kind) const {
    return prices_.SalePrice(*model_, tables_, kind);
}

bool GameRules::IsLocked(std::string_view kind) const {
    return Prices::IsLockDinosaurBuy(*model_, tables_, kind);
}

// Goes from the highest kind to its level, uses that level as text for the clone table's row
// (level 7 reads row "7"), and turns the row's minimum level back into a kind of the current
// stage. Empty when a table is missing or the stage has no kind of that level.
std::string GameRules::DefaultBuyKind() const {
    if (!tables_.Dinosaurs || !tables_.Clones) return {};
    const int level = tables_.Dinosaurs->Level(model_->Highest);
    const int min = tables_.Clones->Min(std::to_string(level));
    return tables_.Dinosaurs->LevelToID(tables_.Stage, min).value_or("");
}

// ---- buying ----

RuleOutcome GameRules::QueryBuy(std::string_view kind, BuySource source, int place) const {
    if (!Known(kind)) return Refuse(ActionRefusal::NoTable, "no such dinosaur or no board");
    // Every refusal past this one still names the price: the button shows it.
    const BigNumber price = Price(kind, source);
    // Speaks of the money alone, not of whether the purchase would go through. With 500 in hand, a
    // price of 300 and a full board, the outcome is refused with NoSpace but still carries Cost
    // 300 and Affordable true. A price of 0 does not count as affordable.
    const bool affordable = price > BigNumber(0) && model_->Money >= price;
    auto refuse = [&price, affordable](ActionRefusal why, std::string_view reason) {
        RuleOutcome outcome = Refuse(why, reason);
        outcome.Cost = price;
        outcome.Affordable = affordable;
        return outcome;
    };
    // The order of the checks decides which reason is told when several apply: space, then the
    // lock, then a missing price, then the money.
    const int target = FreePlace(place);
    if (target < 0) return refuse(ActionRefusal::NoSpace, "the board is full");
    // The lock binds the shop alone; the buy button and the tutorial may buy a kind whose shop row
    // is still locked.
    if (source == BuySource::Shop && IsLocked(kind))
        return refuse(ActionRefusal::Locked, "the kind is still locked");
    // Must come before the money check: any balance covers a price of 0, so a kind without a price
    // would be given away.
    if (price <= BigNumber(0)) return refuse(ActionRefusal::NoTable, "it has no price");
    if (model_->Money < price) return refuse(ActionRefusal::NotEnoughMoney, "not enough money");
    RuleOutcome outcome;
    outcome.Cost = price;
    outcome.Affordable = true;
    outcome.Kind = std::string(kind);
    // The resolved place, not the one asked for: a request for any place (-1) leaves here with a
    // real number that Buy can write to.
    outcome.Place = target;
    return outcome;
}

// Charges the cost the query found before the purchase record changes. Asking for the price again
// further down would work from the new count and the used-up discount.
RuleOutcome GameRules::Buy(std::string_view kind, BuySource source, int place) {
    RuleOutcome outcome = QueryBuy(kind, source, place);
    if (!outcome) return outcome;
    DinosaurBuyState& record = model_->PurchaseRecordOf(kind);
    // At the limit the count stops rising but the purchase still goes through, so the record stays
    // within the range the saved-game check names.
    if (record.MoneyTimes < SavedGameCheck::MaxMoneyTimes)
        ++record.MoneyTimes;
    else
        Log::Warning("Purchases of {} stay counted at {}", kind, SavedGameCheck::MaxMoneyTimes);
    // A pending discount is used up by the shop purchase it lowered.
    if (source == BuySource::Shop) record.HaveDiscount = false;
    // The query has already shown that the money covers the cost; the comparison is a floor that
    // keeps the balance from going below zero.
    model_->Money = model_->Money < outcome.Cost ? BigNumber(0) : model_->Money - outcome.Cost;
    PlaceModel& target = model_->Place(outcome.Place);
    target.Clear();
    target.Kind = outcome.Kind;
    // The kind counts as found from now on, but unlike Merge this does not set Highest.
    model_->Discover(outcome.Kind);
    return outcome;
}

RuleOutcome GameRules::QueryGrantDiscount(std::string_view kind) const {
    // A discount applies to a shop price, so the kind needs a shop row with a cost above 0.
    if (tables_.Shop == nullptr || tables_.Shop->Cost(kind) <= BigNumber(0))
        return Refuse(ActionRefusal::NoTable, "the shop does not sell it");
    // The discount is a flag and not a count: a second one granted before the first is spent would
    // be lost, so it is refused.
    if (model_->PurchaseOf(kind).HaveDiscount)
        return Refuse(ActionRefusal::AlreadyDone, "a discount waits for it already");
    RuleOutcome outcome;
    outcome.Kind = std::string(kind);
    return outcome;
}

RuleOutcome GameRules::GrantDiscount(std::string_view kind) {
    RuleOutcome outcome = QueryGrantDiscount(kind);
    // The flag stays set until a shop purchase of this kind clears it in Buy.
    if (outcome) model_->PurchaseRecordOf(kind).HaveDiscount = true;
    return outcome;
}

RuleOutcome GameRules::QueryUpgrade(int place, int target) const {
    if (!model_->IsOnBoard(place) || !model_->Place(place).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "it stands on no place");
    const std::string_view next = NextKind(model_->Place(place).Kind);
    if (next.empty()) return Refuse(ActionRefusal::LastKind, "it is the last kind of the line");
    // The place the dinosaur frees is there at least.
    int landing = target < 0 ? model_->FirstEmptyPlace() : target;
    // On a full board the box takes the place of the dinosaur it replaces: with the dinosaur on
    // place 4 and nothing free, landing becomes 4.
    if (landing < 0) landing = place;
    // The dinosaur's own place is exempt because it is still occupied while the query runs;
    // FreePlace would refuse it.
    if (landing != place && FreePlace(landing) < 0)
        return Refuse(ActionRefusal::NoSpace, "the box has no free place");
    RuleOutcome outcome;
    outcome.Kind = std::string(next);
    outcome.Place = landing;
    outcome.FromPlace = place;
    return outcome;
}

RuleOutcome GameRules::Upgrade(int place, int target) {
    RuleOutcome outcome = QueryUpgrade(place, target);
    if (!outcome) return outcome;
    // Clearing comes before the box is written, since both may be the same place and the new box
    // would otherwise be wiped.
    model_->Place(place).Clear();
    PlaceModel& box = model_->Place(outcome.Place);
    box.Clear();
    box.Kind = outcome.Kind;
    box.Box = BoxType::AdsUpgrade;
    return outcome;
}

// ---- the board ----

RuleOutcome GameRules::QueryMerge(int from, int onto) const {
    if (!model_->IsOnBoard(onto) || !model_->Place(onto).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "is empty");
    // The check for the same place matters because a dinosaur matches its own kind and could
    // otherwise merge with itself.
    if (!model_->IsOnBoard(from) || !model_->Place(from).HasDinosaur() || from == onto)
        return Refuse(ActionRefusal::NothingThere, "is not another dinosaur's");
    const std::string& kind = model_->Place(from).Kind;
    if (model_->Place(onto).Kind != kind)
        return Refuse(ActionRefusal::Mismatch, "holds another kind");
    const std::string_view next = NextKind(kind);
    if (next.empty()) return Refuse(ActionRefusal::LastKind, "holds the last kind of the line");
    RuleOutcome outcome;
    outcome.Kind = std::string(next);
    outcome.Place = onto;
    outcome.FromPlace = from;
    // Asked before Merge records the discovery; afterwards the answer would be false for each
    // product.
    outcome.NewKind = !model_->HasDiscovered(next);
    // A new product is the highest kind by the time the reward is worked out: past
    // level 12 the reward follows it.
    GameModel after = *model_;
    if (outcome.NewKind) after.Highest = outcome.Kind;
    // The experience gained is the level of the merged kind, not of the product: two dinosaurs of
    // level 3 give 3. The step is worked out on the copy, so the query leaves the model as it was.
    const Levels::Step exp = Levels::Add(after, tables_, LevelOf(kind));
    // Without a level-up the level and reward fields keep their defaults; the merge itself earns
    // no money.
    if (exp.LevelUp(*model_)) {
        outcome.LevelUp = true;
        outcome.Level = exp.Level;
        outcome.LevelReward = exp.Reward;
        outcome.Earned = exp.Reward;
    }
    return outcome;
}

RuleOutcome GameRules::Merge(int from, int onto) {
    RuleOutcome outcome = QueryMerge(from, onto);
    if (!outcome) return outcome;
    // Read now because the kind is gone once the place is cleared below.
    const int level = LevelOf(model_->Place(from).Kind);
    // Highest has to change before the experience step at the end, so that the reward is worked
    // out from the same highest kind as the one the query announced.
    if (model_->Discover(outcome.Kind)) model_->Highest = outcome.Kind;
    model_->Place(from).Clear();
    PlaceModel& product = model_->Place(onto);
    product.Clear();
    product.Kind = outcome.Kind;
    // The step is computed afresh on the changed model and then stored; the outcome only reports
    // it.
    Levels::Apply(*model_, Levels::Add(*model_, tables_, level));
    return outcome;
}

RuleOutcome GameRules::QuerySwap(int from, int to) const {
    // The board checks stand first in the chain, so Place is not asked for a number outside the
    // board.
    if (!model_->IsOnBoard(from) || !model_->IsOnBoard(to) || from == to ||
        !model_->Place(from).HasDinosaur() || !model_->Place(to).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "both must hold a dinosaur");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(from).Kind;
    outcome.Place = to;
    outcome.FromPlace = from;
    return outcome;
}

RuleOutcome GameRules::Swap(int from, int to) {
    RuleOutcome outcome = QuerySwap(from, to);
    // A runner keeps running with its dinosaur.
    if (outcome) std::swap(model_->Place(from), model_->Place(to));
    return outcome;
}

RuleOutcome GameRules::QuerySwapWithBox(int from, int boxPlace) const {
    if (!model_->IsOnBoard(from) || !model_->IsOnBoard(boxPlace) ||
        !model_->Place(from).HasDinosaur() || !model_->Place(boxPlace).HasBox())
        return Refuse(ActionRefusal::NothingThere, "nothing to swap");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(from).Kind;
    outcome.Place = boxPlace;
    outcome.FromPlace = from;
    return outcome;
}

RuleOutcome GameRules::SwapWithBox(int from, int boxPlace) {
    RuleOutcome outcome = QuerySwapWithBox(from, boxPlace);
    // The whole records change places, so the box keeps its type and content, and a running
    // dinosaur keeps its run flag and pose.
    if (outcome) std::swap(model_->Place(from), model_->Place(boxPlace));
    return outcome;
}

RuleOutcome GameRules::QueryMove(int from, int to) const {
    if (!model_->IsOnBoard(from) || !model_->Place(from).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "nothing stands there");
    if (from == to || FreePlace(to) < 0)
        return Refuse(ActionRefusal::Mismatch, "the target is not free");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(from).Kind;
    outcome.Place = to;
    outcome.FromPlace = from;
    return outcome;
}

RuleOutcome GameRules::Move(int from, int to) {
    RuleOutcome outcome = QueryMove(from, to);
    if (!outcome) return outcome;
    // The full record is copied, run flag and pose included, so a running dinosaur goes on running
    // from its new place. The old place may be cleared only after the copy.
    model_->Place(to) = model_->Place(from);
    model_->Place(from).Clear();
    return outcome;
}

RuleOutcome GameRules::QuerySell(int place) const {
    if (!model_->IsOnBoard(place) || !model_->Place(place).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "it stands on no place");
    const std::string& kind = model_->Place(place).Kind;
    // Holds for each dinosaur of the highest kind, even when several of them stand on the board.
    if (kind == model_->Highest)
        return Refuse(ActionRefusal::HighestKind, "the highest kind is never sold");
    RuleOutcome outcome;
    outcome.Kind = kind;
    outcome.Place = place;
    outcome.Earned = SalePrice(kind);
    return outcome;
}

RuleOutcome GameRules::Sell(int place) {
    RuleOutcome outcome = QuerySell(place);
    if (!outcome) return outcome;
    // Pays the amount the query worked out while the dinosaur was still on its place.
    model_->Money += outcome.Earned;
    model_->Place(place).Clear();
    return outcome;
}

// ---- the track ----

RuleOutcome GameRules::QuerySendToTrack(int place) const {
    if (!model_->IsOnBoard(place) || !model_->Place(place).HasDinosaur())
        return Refuse(ActionRefusal::NothingThere, "it is not on the board");
    // Tested before the full track, so a dinosaur that already runs is reported as AlreadyDone
    // even when no runner fits any more.
    if (model_->Place(place).IsRun) return Refuse(ActionRefusal::AlreadyDone, "it runs already");
    if (model_->TrackFull()) return Refuse(ActionRefusal::TrackFull, "the track is full");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(place).Kind;
    outcome.Place = place;
    return outcome;
}

RuleOutcome GameRules::SendToTrack(int place, const DinosaurRunSaveState& pose) {
    RuleOutcome outcome = QuerySendToTrack(place);
    if (!outcome) return outcome;
    // The dinosaur keeps its place on the board while it runs: the kind stays in the record, and
    // only the flag and the pose are added.
    model_->Place(place).IsRun = true;
    model_->Place(place).RunPose = pose;
    return outcome;
}

RuleOutcome GameRules::QueryCallBack(int place) const {
    if (!model_->IsOnBoard(place) || !model_->Place(place).HasDinosaur() ||
        !model_->Place(place).IsRun)
        return Refuse(ActionRefusal::NothingThere, "it does not run");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(place).Kind;
    outcome.Place = place;
    return outcome;
}

RuleOutcome GameRules::CallBack(int place) {
    RuleOutcome outcome = QueryCallBack(place);
    if (!outcome) return outcome;
    model_->Place(place).IsRun = false;
    // The pose has a meaning only during a run, so it goes back to its default together with the
    // flag.
    model_->Place(place).RunPose = {};
    return outcome;
}

// A place that is off the board or has no runner is passed over silently, so a pose is stored only
// beside a set run flag.
void GameRules::SetRunPose(int place, const DinosaurRunSaveState& pose) {
    if (model_->IsOnBoard(place) && model_->Place(place).IsRun) model_->Place(place).RunPose = pose;
}

// A lap is not refused: an unknown kind goes through the same steps with a base profit of zero.
RuleOutcome GameRules::PayLap(std::string_view kind, const LapRate::Factors& factors) {
    const BigNumber none;
    const BigNumber& profit = Known(kind) ? tables_.Dinosaurs->Profit(kind) : none;
    // The factors must be set first, because LapProfit reads the rate. It writes its result into
    // lapAmount_, a member used again for each lap.
    lapRate_.Set(factors);
    LapEarnings::LapProfit(profit, lapRate_, lapAmount_);
    model_->Money += lapAmount_;
    RuleOutcome outcome;
    outcome.Kind = std::string(kind);
    outcome.Earned = lapAmount_;
    return outcome;
}

// ---- boxes ----

RuleOutcome GameRules::QueryDropBox(BoxType type, std::string_view kind, int place) const {
    // A box needs a real type: None is the value of a place without a box.
    if (!Known(kind) || type == BoxType::None)
        return Refuse(ActionRefusal::NoTable, "no such dinosaur");
    const int target = FreePlace(place);
    if (target < 0) return Refuse(ActionRefusal::NoSpace, "no free place");
    RuleOutcome outcome;
    outcome.Kind = std::string(kind);
    outcome.Place = target;
    return outcome;
}

RuleOutcome GameRules::DropBox(BoxType type, std::string_view kind, int place) {
    RuleOutcome outcome = QueryDropBox(type, kind, place);
    if (!outcome) return outcome;
    PlaceModel& box = model_->Place(outcome.Place);
    box.Clear();
    box.Kind = outcome.Kind;
    // The kind inside is not recorded as found here; that happens when OpenBox runs.
    box.Box = type;
    return outcome;
}

RuleOutcome GameRules::QueryOpenBox(int place) const {
    if (!model_->IsOnBoard(place) || !model_->Place(place).HasBox())
        return Refuse(ActionRefusal::NothingThere, "no box stands there");
    RuleOutcome outcome;
    outcome.Kind = model_->Place(place).Kind;
    outcome.Place = place;
    return outcome;
}

RuleOutcome GameRules::OpenBox(int place) {
    RuleOutcome outcome = QueryOpenBox(place);
    if (!outcome) return outcome;
    PlaceModel& opened = model_->Place(place);
    // Clearing takes away the box and the kind together, so the kind is put back from the copy in
    // the outcome and the place then holds a dinosaur.
    opened.Clear();
    opened.Kind = outcome.Kind;
    model_->Discover(outcome.Kind);
    return outcome;
}

// ---- rewards, experience, the album ----

RuleOutcome GameRules::CollectReward(const BigNumber& amount) {
    RuleOutcome outcome;
    // An amount of zero or less changes nothing but still counts as success, with Earned left at
    // its default.
    if (amount > BigNumber(0)) {
        model_->Money += amount;
        outcome.Earned = amount;
    }
    return outcome;
}

RuleOutcome GameRules::AddExp(int exp) {
    RuleOutcome outcome;
    const Levels::Step step = Levels::Add(*model_, tables_, exp);
    // The step has to be compared with the model before Apply stores it; afterwards the model
    // would already be at the new level and no level-up would be seen.
    if (step.LevelUp(*model_)) {
        outcome.LevelUp = true;
        outcome.Level = step.Level;
        outcome.LevelReward = step.Reward;
        outcome.Earned = step.Reward;
    }
    // Applied without a level-up too, since the experience gained must be kept either way.
    Levels::Apply(*model_, step);
    return outcome;
}

BigNumber GameRules::LevelReward(int level) const {
    return Levels::Reward(*model_, tables_, level);
}

RuleOutcome GameRules::QueryClaimGift(FeatureDeco decoration) const {
    const int slot = GiftSlot(decoration);
    if (slot == 0 || tables_.Dinosaurs == nullptr)
        return Refuse(ActionRefusal::NoTable, "no such gift");
    // The stage's own dinosaur of level 4 × slot opens the slot.
    const auto opener = tables_.Dinosaurs->LevelToID(tables_.Stage, 4 * slot);
    // Slot 3 asks for the kind of level 12 and slot 8 for level 32. A stage without a kind of that
    // level keeps the slot locked.
    if (!opener || !model_->HasDiscovered(*opener))
        return Refuse(ActionRefusal::Locked, "its dinosaur is not found yet");
    if (model_->HasDecoration(decoration))
        return Refuse(ActionRefusal::AlreadyDone, "claimed already");
    RuleOutcome outcome;
    // Level carries the slot number here, not a player level.
    outcome.Level = slot;
    return outcome;
}

RuleOutcome GameRules::ClaimGift(FeatureDeco decoration) {
    RuleOutcome outcome = QueryClaimGift(decoration);
    // Adds one bit and keeps the others: with slot 1 owned (1), claiming slot 3 (4) gives 5.
    if (outcome) model_->Decorations = model_->Decorations | decoration;
    return outcome;
}

}  // namespace dino
