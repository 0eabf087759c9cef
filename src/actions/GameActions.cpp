
#include "actions/GameActions.h"

#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/DecorationGifts.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ShopTable.h"
#include "dinosaur/Dinosaur.h"
#include "economy/Boosts.h"
#include "economy/Prices.h"
#include "economy/ValueSystem.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "services/AdsRewardVideoCallBack.h"
#include "services/AdsSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/LapEarnings.h"

namespace dino {

using platform::Log;

namespace {

const DinosaurTable* Dinosaurs() {
    return ResourceStation::Instance().LoadJson<DinosaurTable>();
}

int LevelOf(std::string_view id) {
    const DinosaurTable* table = Dinosaurs();
    return table ? table->Level(id) : 1;
}

std::string_view NextKind(std::string_view id) {
    const DinosaurTable* table = Dinosaurs();
    if (table == nullptr) return {};
    const std::string& next = table->Next(id);
    return next == DinosaurTable::NoNext ? std::string_view() : std::string_view(next);
}

bool CanBeMergedInto(DinosaurState state) {
    return state == DinosaurState::Idle || state == DinosaurState::Running;
}

std::string_view BuyName(BuySource source) {
    switch (source) {
        case BuySource::Button:
            return "the buy button";
        case BuySource::Shop:
            return "the shop";
        case BuySource::Tutorial:
            return "the tutorial";
    }
    return "?";
}

}  // namespace

void GameActions::Bind(PlaceGroup& board, DinosaurCloner& cloner, DinosaurRunGroup& runners) {
    board_ = &board;
    cloner_ = &cloner;
    runners_ = &runners;
}

bool GameActions::CanChangeBoard(std::string_view action) const {
    if (board_ != nullptr) return true;
    Log::Error("{0} refused: the board is not set up", action);
    return false;
}

// ---- buying ----

bool GameActions::BoardFull() const {
    return board_ == nullptr || board_->IsFull();
}

std::string GameActions::DEFAULT_BUY_DINOSAUR() const {
    ResourceStation& station = ResourceStation::Instance();
    const auto* dinosaurs = station.LoadJson<DinosaurTable>();
    const auto* clones = station.LoadJson<CloneTable>();
    if (!dinosaurs || !clones) return {};
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const int level = dinosaurs->Level(data.GetMaxDinosaur());
    const int min = clones->Min(std::to_string(level));
    return dinosaurs->LevelToID(data.NowScene(), min).value_or("");
}

BigNumber GameActions::Price(std::string_view id, BuySource source) {
    if (source == BuySource::Shop) return ShopPrice(id);
    return PlayerDataSystem::Instance().GetNewCost(id).value_or(BigNumber(0));
}

ActionRefusal GameActions::Buy(std::string_view id, BuySource source, platform::Vec3 effectAt,
                               Dinosaur** bought) {
    GameEvent refused{.Type = GameEventType::BuyRefused, .DinosaurID = id, .Buy = source};
    auto refuse = [&](ActionRefusal why, std::string_view reason) {
        Log::Info("Buy of {0} from {1} refused: {2}", id, BuyName(source), reason);
        refused.Refusal = why;
        Raise(refused);
        return why;
    };
    if (!CanChangeBoard("Buy") || cloner_ == nullptr || Dinosaurs() == nullptr ||
        !Dinosaurs()->ContainsKey(id))
        return refuse(ActionRefusal::NoTable, "no such dinosaur or no board");
    if (board_->IsDragDinosaur && source != BuySource::Tutorial)
        return refuse(ActionRefusal::WrongMoment, "a dinosaur is being dragged");
    if (board_->IsFull()) return refuse(ActionRefusal::NoSpace, "the board is full");
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    if (source == BuySource::Shop && data.IsLockDinosaurBuy(id))
        return refuse(ActionRefusal::Locked, "the kind is still locked");
    ValueSystem& value = ValueSystem::Instance();
    const BigNumber price = Price(id, source);
    if (price <= BigNumber(0)) return refuse(ActionRefusal::NoTable, "it has no price");
    if (value.Money() < price) return refuse(ActionRefusal::NotEnoughMoney, "not enough money");
    Place* place = nullptr;
    Dinosaur* dinosaur = nullptr;
    if (source == BuySource::Tutorial) {
        place = cloner_->TutorialCloneDinosaur(id);
    } else if (source == BuySource::Shop) {
        dinosaur = cloner_->BuyDinosaur(id);
        place = dinosaur ? dinosaur->Place : nullptr;
    } else {
        place = cloner_->BuyLvMinDinosaur(id);
    }
    if (place == nullptr) return refuse(ActionRefusal::NoSpace, "no place took it");
    if (dinosaur == nullptr) dinosaur = place->Dinosaur;
    data.AddDinosaurBuyStateTimes(id);
    // A pending discount is used up by the shop purchase it lowered.
    if (source == BuySource::Shop) data.SetDinosaurBuyStateDiscount(id, false);
    value.MinusMoney(price);
    // The price was never saved before: a kill would give the money back.
    data.SaveSoon();
    if (bought != nullptr) *bought = dinosaur;
    Raise({.Type = GameEventType::DinosaurBought,
           .DinosaurID = id,
           .Level = LevelOf(id),
           .PlaceID = place->PlaceID,
           .Amount = &price,
           .Position = effectAt,
           .Buy = source});
    return ActionRefusal::None;
}

bool GameActions::GrantDiscount(std::string_view id) {
    const ShopTable* shop = ResourceStation::Instance().LoadJson<ShopTable>();
    if (shop == nullptr || shop->Cost(id) <= BigNumber(0)) {
        Log::Info("Discount on {0} refused: the shop does not sell it", id);
        return false;
    }
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    data.SetDinosaurBuyStateDiscount(id, true);
    // The player watched a video for it.
    data.SaveSoon();
    Raise({.Type = GameEventType::DiscountGranted, .DinosaurID = id, .Level = LevelOf(id)});
    return true;
}

bool GameActions::GrantFree(std::string_view id) {
    if (Dinosaurs() == nullptr || !Dinosaurs()->ContainsKey(id)) {
        Log::Info("Free {0} refused: no such dinosaur", id);
        return false;
    }
    return DropBox(BoxType::AdsFree, id, nullptr);
}

bool GameActions::Upgrade(Dinosaur& dinosaur) {
    Place* place = dinosaur.Place;
    const std::string next(NextKind(dinosaur.ID));
    if (!CanChangeBoard("Upgrade") || cloner_ == nullptr || place == nullptr ||
        place->Dinosaur != &dinosaur || next.empty()) {
        Log::Info("Upgrade of {0} refused: {1}", dinosaur.ID,
                  next.empty() ? "it is the last kind of the line" : "it stands on no place");
        return false;
    }
    if (dinosaur.DinosaurRun != nullptr && runners_ != nullptr) {
        runners_->MoveOutDinosaur(dinosaur.DinosaurRun);
        dinosaur.DinosaurRun = nullptr;
    }
    PlayerDataSystem::Instance().SetPlaceStateEmpty(place->PlaceID, true);
    place->SetDinosaur(nullptr, true);
    dinosaur.SetPlace(nullptr);
    dinosaur.MoveOut();
    // The place just freed is there at least; the box saves itself.
    Place* target = cloner_->RandomEmptyPlace();
    if (target == nullptr) target = place;
    target->CloneBox(BoxType::AdsUpgrade, next, true);
    Raise({.Type = GameEventType::BoxLanded,
           .DinosaurID = next,
           .PlaceID = target->PlaceID,
           .FromPlaceID = place->PlaceID,
           .Box = BoxType::AdsUpgrade});
    return true;
}

// ---- the board ----

bool GameActions::Merge(Dinosaur& dragged, Place& onto, std::string& product) {
    Dinosaur* other = onto.Dinosaur;
    Place* from = dragged.Place;
    const std::string_view next = NextKind(dragged.ID);
    if (other == nullptr || from == nullptr || other == &dragged || &onto == from ||
        other->ID != dragged.ID || next.empty() || !CanBeMergedInto(other->GetNowState())) {
        Log::Info("Merge of {0} onto place {1} refused: the place {2}", dragged.ID, onto.PlaceID,
                  other == nullptr          ? "is empty"
                  : other->ID != dragged.ID ? "holds another kind"
                  : next.empty()            ? "holds the last kind of the line"
                                            : "is not ready");
        return false;
    }
    product = std::string(next);
    const int level = LevelOf(dragged.ID);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const bool isNew = !data.HaveDinosaur(product);
    if (isNew) {
        data.AddDinosaurHave(product);
        data.SetMaxDinosaur(product);
        data.SaveSoon();
    }
    if (dragged.DinosaurRun != nullptr) {
        dragged.ShowAnimate(false);
        runners_->MoveOutDinosaur(dragged.DinosaurRun);
        dragged.DinosaurRun = nullptr;
    }
    if (other->DinosaurRun != nullptr) {
        other->ShowAnimate(true);
        other->TransformDinosaurAnimate->SetLocalPosition({});
        runners_->MoveOutDinosaur(other->DinosaurRun);
        other->DinosaurRun = nullptr;
    }
    other->SetPlace(nullptr);
    other->MoveOut();
    from->SetDinosaur(nullptr, true);
    data.SetPlaceStateEmpty(from->PlaceID, false);
    // The product is what the board holds from now on (a save during the fuse animation
    // keeps it); the picture and the badge change when the animation ends.
    dragged.ID = product;
    dragged.SetPlace(&onto);
    onto.SetDinosaur(&dragged, false);
    const std::optional<BigNumber> reward = ValueSystem::Instance().AddExp(level);
    data.SetPlaceStateForDinosaur(onto.PlaceID, product, false, false);
    // Saved at the frame's end, with what the events changed (the next price).
    data.SaveSoon();

    const platform::Vec3 at = onto.transform().position();
    Raise({.Type = GameEventType::DinosaursMerged,
           .DinosaurID = product,
           .Level = level + 1,
           .PlaceID = onto.PlaceID,
           .FromPlaceID = from->PlaceID,
           .Position = at});
    if (isNew)
        Raise({.Type = GameEventType::NewDinosaurFound,
               .DinosaurID = product,
               .Level = LevelOf(product),
               .PlaceID = onto.PlaceID});
    if (reward) {
        Raise({.Type = GameEventType::PlayerLevelUp,
               .Level = ValueSystem::Instance().Level(),
               .Amount = &*reward});
        // The board grows a little after the level-up shows.
        platform::Scheduler::Get().Timer(ValueSystem::AddPlaceDelay, [this] {
            if (board_ != nullptr) board_->AddPlace();
        });
    }
    return true;
}

bool GameActions::Swap(Place& from, Place& to) {
    if (from.Dinosaur == nullptr || to.Dinosaur == nullptr || &from == &to) {
        Log::Info("Swap of places {0} and {1} refused: both must hold a dinosaur", from.PlaceID,
                  to.PlaceID);
        return false;
    }
    to.Swap_Dinosaur_Dinosaur(from);
    Raise({.Type = GameEventType::DinosaursSwapped,
           .DinosaurID = to.Dinosaur->ID,
           .PlaceID = to.PlaceID,
           .FromPlaceID = from.PlaceID});
    return true;
}

bool GameActions::SwapWithBox(Place& from, Place& boxPlace) {
    if (from.Dinosaur == nullptr || boxPlace.Box == nullptr) {
        Log::Info("Swap of place {0} with the box on {1} refused: nothing to swap", from.PlaceID,
                  boxPlace.PlaceID);
        return false;
    }
    boxPlace.Swap_Dinosaur_Box(from);
    Raise({.Type = GameEventType::DinosaurSwappedWithBox,
           .DinosaurID = boxPlace.Dinosaur->ID,
           .PlaceID = boxPlace.PlaceID,
           .FromPlaceID = from.PlaceID});
    return true;
}

bool GameActions::Move(Place& from, Place& to) {
    if (from.Dinosaur == nullptr || !to.IsEmpty()) {
        Log::Info("Move from place {0} to {1} refused: the target is not free", from.PlaceID,
                  to.PlaceID);
        return false;
    }
    to.DinosaurMoveEmpty(from);
    Raise({.Type = GameEventType::DinosaurMoved,
           .DinosaurID = to.Dinosaur->ID,
           .PlaceID = to.PlaceID,
           .FromPlaceID = from.PlaceID});
    return true;
}

bool GameActions::Sell(Dinosaur& dinosaur) {
    if (dinosaur.IsMaxDinosaur()) {
        Log::Info("Sale of {0} refused: the highest kind is never sold", dinosaur.ID);
        return false;
    }
    Place* place = dinosaur.Place;
    if (place == nullptr || place->Dinosaur != &dinosaur) {
        Log::Info("Sale of {0} refused: it stands on no place", dinosaur.ID);
        return false;
    }
    const bool fromTrack = dinosaur.DinosaurRun != nullptr;
    const bool inLesson = dinosaur.InLesson();
    if (fromTrack && runners_ != nullptr) {
        runners_->MoveOutDinosaur(dinosaur.DinosaurRun);
        dinosaur.DinosaurRun = nullptr;
    }
    const BigNumber paid = SalePrice(dinosaur.ID);
    ValueSystem::Instance().AddMoney(paid);
    PlayerDataSystem::Instance().SetPlaceStateEmpty(place->PlaceID, true);
    const std::string id = dinosaur.ID;
    const platform::Vec3 at = dinosaur.TransformDinosaurAnimate->position();
    place->SetDinosaur(nullptr, true);
    dinosaur.SetPlace(nullptr);
    dinosaur.MoveOut();
    Raise({.Type = GameEventType::DinosaurSold,
           .DinosaurID = id,
           .Level = LevelOf(id),
           .PlaceID = place->PlaceID,
           .Amount = &paid,
           .Position = at,
           .InLesson = inLesson,
           .FromTrack = fromTrack});
    return true;
}

void GameActions::PickUp(const Dinosaur& dinosaur) {
    Raise({.Type = GameEventType::DinosaurPickedUp,
           .DinosaurID = dinosaur.ID,
           .PlaceID = dinosaur.Place ? dinosaur.Place->PlaceID : -1});
}

// ---- the track ----

bool GameActions::SendToTrack(Dinosaur& dinosaur, platform::Vec3 drop) {
    if (runners_ == nullptr || dinosaur.Place == nullptr || dinosaur.DinosaurRun != nullptr) {
        Log::Info("Run of {0} refused: it is not on the board", dinosaur.ID);
        return false;
    }
    if (runners_->IsFull()) {
        Log::Info("Run of {0} refused: the track is full", dinosaur.ID);
        return false;
    }
    DinosaurRun* runner = runners_->MoveInDinosaur(dinosaur.ID, drop);
    if (runner == nullptr) {
        Log::Error("Place {0}: no runner could be made for {1}; it stays on its place",
                   dinosaur.Place->PlaceID, dinosaur.ID);
        return false;
    }
    dinosaur.DinosaurRun = runner;
    DinosaurRunSaveState pose;
    pose.Pos = {drop.x, drop.y};
    pose.State = DinosaurRunState::Ready;
    PlayerDataSystem::Instance().SetPlaceStateRun(dinosaur.Place->PlaceID, dinosaur.ID, pose, true);
    Raise({.Type = GameEventType::DinosaurSentToTrack,
           .DinosaurID = dinosaur.ID,
           .PlaceID = dinosaur.Place->PlaceID,
           .Position = drop});
    return true;
}

bool GameActions::CallBack(Dinosaur& dinosaur) {
    if (dinosaur.DinosaurRun == nullptr) {
        Log::Info("Call-back of {0} refused: it does not run", dinosaur.ID);
        return false;
    }
    if (runners_ != nullptr) runners_->MoveOutDinosaur(dinosaur.DinosaurRun);
    dinosaur.DinosaurRun = nullptr;
    Raise({.Type = GameEventType::DinosaurCalledBack,
           .DinosaurID = dinosaur.ID,
           .PlaceID = dinosaur.Place ? dinosaur.Place->PlaceID : -1});
    return true;
}

void GameActions::TapRunner(const DinosaurRun& runner) {
    Raise({.Type = GameEventType::RunnerTapped, .DinosaurID = runner.ID});
}

const BigNumber& GameActions::PayLap(const DinosaurRun& runner) {
    const DinosaurTable* table = Dinosaurs();
    const BigNumber none;
    const BigNumber& profit = table != nullptr ? table->Profit(runner.ID) : none;
    lapRate_.Set({.IsBonusProfit = runners_ != nullptr && runners_->IsBonusProfit(),
                  .DecoFactor = runners_ != nullptr ? runners_->Deco_Magnification() : 1.0f,
                  .IsProfit5X = Boosts::Profit5XSystem().IsRunning()});
    LapEarnings::LapProfit(profit, lapRate_, lapAmount_);
    ValueSystem::Instance().AddMoney(lapAmount_);
    Raise({.Type = GameEventType::LapPaid,
           .DinosaurID = runner.ID,
           .Amount = &lapAmount_,
           .Position = runner.transform().position()});
    return lapAmount_;
}

// ---- boxes ----

bool GameActions::DropBox(BoxType type, std::string_view id, Place* place, bool doSave) {
    if (!CanChangeBoard("Box drop")) return false;
    if (place == nullptr && cloner_ != nullptr) place = cloner_->RandomEmptyPlace();
    if (place == nullptr || !place->IsEmpty()) {
        Log::Info("Box of {0} refused: no free place", id);
        return false;
    }
    place->CloneBox(type, id, doSave);
    Raise({.Type = GameEventType::BoxLanded,
           .DinosaurID = id,
           .PlaceID = place->PlaceID,
           .Box = type});
    return true;
}

bool GameActions::OpenBox(Box& box) {
    Place* place = box.Place;
    if (place == nullptr || place->Box != &box) {
        Log::Error("Box {0} is opened on no place", box.DinosaurID);
        return false;
    }
    const std::string id = box.DinosaurID;
    const BoxType type = box.BoxType;
    place->SetBox(nullptr);
    place->CloneDinosaur(id, false, true);
    box.SetPlace(nullptr);
    box.MoveOutGame();
    Raise({.Type = GameEventType::BoxOpened,
           .DinosaurID = id,
           .PlaceID = place->PlaceID,
           .Box = type});
    return true;
}

// ---- rewards ----

void GameActions::WatchAd(RewardKind kind, platform::Action<void()> onReward) {
    Raise({.Type = GameEventType::AdRequested, .Reward = kind});
    AdsSystem& ads = AdsSystem::Instance();
    auto callback = ads.NewAdsRewardVideoCallBack();
    if (!callback) return;
    callback->CloseEvent = std::move(onReward);
    ads.ShowRewardVideo(callback);
}

void GameActions::CollectReward(RewardKind kind, const BigNumber& amount, int minutes) {
    if (amount > BigNumber(0)) ValueSystem::Instance().AddMoney(amount);
    // A reward the player watched or waited for must survive a kill.
    PlayerDataSystem::Instance().SaveSoon();
    Raise({.Type = GameEventType::RewardCollected,
           .Amount = &amount,
           .Reward = kind,
           .Minutes = minutes});
}

void GameActions::StartBoost(CoolDownType type) {
    CoolDownSystem& boost = type == CoolDownType::SpeedUp
                                ? static_cast<CoolDownSystem&>(Boosts::SpeedUpSystem())
                                : static_cast<CoolDownSystem&>(Boosts::Profit5XSystem());
    const CoolDownSystem::Reward added = boost.AddRewardTime();
    const RewardKind kind =
        type == CoolDownType::SpeedUp ? RewardKind::SpeedUp : RewardKind::Profit5X;
    // The sound and the report follow the paid video even when the table failed.
    Raise({.Type = GameEventType::RewardCollected, .Reward = kind});
    if (added == CoolDownSystem::Reward::NoTable) return;
    // A boost the player watched a video for must survive a kill.
    PlayerDataSystem::Instance().SaveSoon();
    Raise({.Type = GameEventType::BoostStarted,
           .Reward = kind,
           .Boost = type,
           .FirstStart = added == CoolDownSystem::Reward::Started});
}

// ---- the album ----

bool GameActions::ClaimGift(FeatureDeco deco) {
    const int slot = DecorationGifts::SlotOf(deco);
    const DinosaurTable* table = Dinosaurs();
    if (slot == 0 || table == nullptr) {
        Log::Info("Gift of decoration {0} refused: no such gift", static_cast<int>(deco));
        return false;
    }
    switch (DecorationGifts::State(*table, Common::NowStage(), slot)) {
        case DecorationGifts::SlotState::Locked:
            Log::Info("Gift {0} refused: its dinosaur of level {1} is not found yet", slot,
                      DecorationGifts::UnlockLevel(slot));
            return false;
        case DecorationGifts::SlotState::Owned:
            Log::Info("Gift {0} refused: claimed already", slot);
            return false;
        case DecorationGifts::SlotState::Available:
            break;
    }
    // Saves at once and tells the scene, which places the decoration.
    PlayerDataSystem::Instance().AddFeatureDeco(deco);
    Raise({.Type = GameEventType::DecorationClaimed, .Level = slot, .Deco = deco});
    return true;
}

// ---- presentation ----

void GameActions::PresentNewDinosaur(std::string_view id, PresentMoment moment) {
    Raise({.Type = GameEventType::NewDinosaurPresented, .DinosaurID = id, .Moment = moment});
}

void GameActions::Present(const GameEvent& event) {
    if (event.Type < GameEventType::ButtonPressed || event.Type >= GameEventType::Count) {
        Log::Error("Presenting {} refused: it is no screen moment", ToString(event.Type));
        return;
    }
    Raise(event);
}

}  // namespace dino
