
/*
 * Carries out the game's moves on two sides at once: the model behind rules_, and the live board,
 * track and boxes on screen. A typical move asks a rules query, adds the checks that need the live
 * objects, and refuses with a log line before either side has changed. Once accepted, both sides
 * are changed, Changed passes the outcome on for saving and for the money display, and an event
 * tells listeners what happened. Bind has to come first, as it ties the rules to the model and
 * supplies the board, runners, boosts and save system.
 */
#include "actions/GameActions.h"

#include "board/Box.h"
#include "board/DecorationGifts.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "services/AdsRewardVideoCallBack.h"
#include "services/AdsSystem.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using platform::Log;

namespace {

// Merge asks this of the dinosaur that is dropped upon, not of the dragged one. In a state other
// than these two the merge is refused as "is not ready".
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

// Gives queries and events a number even when there is no place. Merge reads from->PlaceID once
// its query has accepted, so the rules have to refuse -1 there.
int IdOf(const Place* place) {
    return place ? place->PlaceID : -1;
}

}  // namespace

// Keeps plain pointers and owns none of the six objects, so they must outlive the use of this one
// or be bound again.
void GameActions::Bind(PlaceGroup& board, DinosaurCloner& cloner, DinosaurRunGroup& runners,
                       Boosts& boosts, PlayerDataSystem& data, ValueSystem& values) {
    board_ = &board;
    cloner_ = &cloner;
    runners_ = &runners;
    boosts_ = &boosts;
    data_ = &data;
    values_ = &values;
    // The rules are rebuilt around the bound model, while the tables are carried over from the old
    // rules_. Binding again therefore changes the model and keeps the tables.
    rules_ = GameRules(data.Model(), rules_.tables());
}

// Covers the board and the save data but not cloner_, which Upgrade and DropBox test for
// themselves.
bool GameActions::CanChangeBoard(std::string_view action) const {
    if (board_ != nullptr && data_ != nullptr) return true;
    Log::Error("{0} refused: the board is not set up", action);
    return false;
}

// Follows a rules change with its save request and its money display. Pass soon as true for what a
// kill must not undo, such as a purchase; lap pay and call-backs pass false and are just marked.
// Cost and Earned are tested separately: a sale with Cost 0 and Earned 50 calls ShowEarned alone.
void GameActions::Changed(const RuleOutcome& outcome, bool soon) {
    if (data_ != nullptr) {
        if (soon)
            data_->SaveSoon();
        else
            data_->MarkChanged();
    }
    // The save request above has already gone out, so a missing money display does not cost the
    // player the change.
    if (values_ == nullptr) return;
    if (outcome.Cost > BigNumber(0)) values_->ShowSpent();
    if (outcome.Earned > BigNumber(0)) values_->ShowEarned();
}

// Does nothing for a dinosaur that is not running, so callers need no test of their own. The
// pointer is cleared even without a runner group, because SendToTrack and CallBack read a null
// DinosaurRun as "not running".
void GameActions::TakeOffTrack(Dinosaur& dinosaur) {
    if (dinosaur.DinosaurRun == nullptr) return;
    if (runners_ != nullptr) runners_->MoveOutDinosaur(dinosaur.DinosaurRun);
    dinosaur.DinosaurRun = nullptr;
}

// ---- buying ----

bool GameActions::BoardFull() const {
    // Without a board there is no room, so callers get "full" before Bind instead of a crash.
    return board_ == nullptr || board_->IsFull();
}

std::string GameActions::DEFAULT_BUY_DINOSAUR() const {
    return rules_.DefaultBuyKind();
}

// Lays the board's own refusals over the answer of the rules. Just Refusal and Reason are
// replaced, so the other fields of the outcome stay as the rules filled them.
RuleOutcome GameActions::QueryBuy(std::string_view id, BuySource source) const {
    RuleOutcome outcome = rules_.QueryBuy(id, source);
    if (board_ == nullptr || cloner_ == nullptr) {
        outcome.Refusal = ActionRefusal::NoTable;
        outcome.Reason = "no such dinosaur or no board";
    } else if (outcome.Refusal != ActionRefusal::NoTable && board_->IsDragDinosaur &&
               source != BuySource::Tutorial) {
        // A drag outranks the other refusals except NoTable: a buy the rules turned down for
        // another reason is still reported as WrongMoment while a dinosaur is held. The tutorial
        // is exempt and can buy during a drag.
        outcome.Refusal = ActionRefusal::WrongMoment;
        outcome.Reason = "a dinosaur is being dragged";
    }
    return outcome;
}

// Checks first without a place, then with the chosen one, puts the dinosaur on the board and
// charges last. The pointer behind bought is written on success alone; after a refusal it keeps
// its old value.
ActionRefusal GameActions::Buy(std::string_view id, BuySource source, platform::Vec3 effectAt,
                               Dinosaur** bought) {
    GameEvent refused{.Type = GameEventType::BuyRefused, .DinosaurID = id, .Buy = source};
    // Gives the refusals below one path: log the reason, raise BuyRefused, and hand the refusal
    // back to be returned.
    auto refuse = [&](ActionRefusal why, std::string_view reason) {
        Log::Info("Buy of {0} from {1} refused: {2}", id, BuyName(source), reason);
        refused.Refusal = why;
        Raise(refused);
        return why;
    };
    // This also refuses when cloner_ is null, which is why the lines below use cloner_ without a
    // test.
    const RuleOutcome asked = QueryBuy(id, source);
    if (!asked) return refuse(asked.Refusal, asked.Reason);
    // The place the dinosaur flies to: the lesson's, else a free one at random.
    Place* place = source == BuySource::Tutorial ? cloner_->LessonPurchasePlace()
                                                 : cloner_->RandomEmptyPlace();
    if (place == nullptr) return refuse(ActionRefusal::NoSpace, "no place took it");
    // The first query did not know the place. This one lets the rules judge the place that was
    // picked, while there is still nothing to undo.
    if (const RuleOutcome there = rules_.QueryBuy(id, source, place->PlaceID); !there)
        return refuse(there.Refusal, there.Reason);
    Dinosaur* dinosaur = nullptr;
    if (source == BuySource::Tutorial)
        dinosaur = place->TutorialCloneDinosaur(id, false);
    else if (source == BuySource::Shop)
        dinosaur = place->BuyDinosaur(id, false);
    else
        dinosaur = place->BuyLvMinDinosaur(id);
    // No money has been taken yet, so a place that fails to make the dinosaur costs the player
    // nothing.
    if (dinosaur == nullptr) return refuse(ActionRefusal::NoSpace, "no place took it");
    const RuleOutcome done = rules_.Buy(id, source, place->PlaceID);
    // The price must reach the slots: a kill would give the money back.
    Changed(done, true);
    if (bought != nullptr) *bought = dinosaur;
    // Amount points into the local outcome, which ends with this call. A listener that needs the
    // price later has to copy it.
    Raise({.Type = GameEventType::DinosaurBought,
           .DinosaurID = id,
           .Level = LevelOf(id),
           .PlaceID = place->PlaceID,
           .Amount = &done.Cost,
           .Position = effectAt,
           .Buy = source});
    return ActionRefusal::None;
}

// There is no query beforehand: the rules check and apply in one call, and a refusal leaves before
// the save and the event.
bool GameActions::GrantDiscount(std::string_view id) {
    const RuleOutcome done = rules_.GrantDiscount(id);
    if (!done) {
        Log::Info("Discount on {0} refused: {1}", id, done.Reason);
        return false;
    }
    // The player watched a video for it.
    Changed(done, true);
    Raise({.Type = GameEventType::DiscountGranted, .DinosaurID = id, .Level = LevelOf(id)});
    return true;
}

bool GameActions::GrantFree(std::string_view id) {
    // Asked without a place, just to single out an unknown kind. Other refusals, such as a full
    // board, are left to DropBox, which picks the place itself because it is given null.
    if (rules_.QueryDropBox(BoxType::AdsFree, id).Refusal == ActionRefusal::NoTable) {
        Log::Info("Free {0} refused: no such dinosaur", id);
        return false;
    }
    return DropBox(BoxType::AdsFree, id, nullptr);
}

bool GameActions::Upgrade(Dinosaur& dinosaur) {
    Place* place = dinosaur.Place;
    // The link must hold from both ends: the dinosaur names a place and that place names it back.
    // Sell makes the same test, and OpenBox does so for boxes.
    const bool stands = place != nullptr && place->Dinosaur == &dinosaur;
    const RuleOutcome asked = rules_.QueryUpgrade(stands ? place->PlaceID : -1);
    if (!CanChangeBoard("Upgrade") || cloner_ == nullptr || !stands || !asked) {
        Log::Info("Upgrade of {0} refused: {1}", dinosaur.ID,
                  asked.Refusal == ActionRefusal::LastKind ? "it is the last kind of the line"
                                                           : "it stands on no place");
        return false;
    }
    TakeOffTrack(dinosaur);
    // The place has to be emptied before the search for a target. On a full board it is the one
    // place where the box can land, so the box may well appear where the dinosaur stood.
    place->SetDinosaur(nullptr, true);
    dinosaur.SetPlace(nullptr);
    dinosaur.MoveOut();
    // The place just freed is there at least.
    Place* target = cloner_->RandomEmptyPlace();
    if (target == nullptr) target = place;
    RuleOutcome done = rules_.Upgrade(place->PlaceID, target->PlaceID);
    if (!done) {
        // The model's free places are the board's; should they differ, the freed place
        // takes the box.
        Log::Error("Upgrade of {0}: place {1} is not free in the model; the box lands on {2}",
                   dinosaur.ID, target->PlaceID, place->PlaceID);
        target = place;
        done = rules_.Upgrade(place->PlaceID, place->PlaceID);
    }
    // The box holds the kind the rules returned, not dinosaur.ID, which is still the old kind.
    target->CloneBox(BoxType::AdsUpgrade, done.Kind);
    Changed(done, true);
    Raise({.Type = GameEventType::BoxLanded,
           .DinosaurID = done.Kind,
           .PlaceID = target->PlaceID,
           .FromPlaceID = place->PlaceID,
           .Box = BoxType::AdsUpgrade});
    return true;
}

// ---- the board ----

bool GameActions::Merge(Dinosaur& dragged, Place& onto, std::string& product) {
    // The dragged dinosaur lives on as the product, and the one it is dropped on leaves the board.
    Dinosaur* other = onto.Dinosaur;
    // Remembered now, because dragged is given onto as its place further down and the event still
    // needs the place it came from.
    Place* from = dragged.Place;
    const RuleOutcome asked = rules_.QueryMerge(IdOf(from), onto.PlaceID);
    // The model and the live board must both agree. The comparison with dragged catches a drop
    // back onto its own place, which would otherwise look like two dinosaurs of the same kind.
    if (!asked || other == nullptr || other == &dragged || other->ID != dragged.ID ||
        !CanBeMergedInto(other->GetNowState())) {
        Log::Info("Merge of {0} onto place {1} refused: the place {2}", dragged.ID, onto.PlaceID,
                  other == nullptr          ? "is empty"
                  : !asked                  ? asked.Reason
                  : other->ID != dragged.ID ? "holds another kind"
                                            : "is not ready");
        return false;
    }
    // Read before dragged.ID becomes the product. The merge event adds one to it: two dinosaurs of
    // level 3 are reported as level 4.
    const int level = LevelOf(dragged.ID);
    const RuleOutcome done = rules_.Merge(from->PlaceID, onto.PlaceID);
    product = done.Kind;
    if (dragged.DinosaurRun != nullptr) {
        dragged.ShowAnimate(false);
        TakeOffTrack(dragged);
    }
    if (other->DinosaurRun != nullptr) {
        other->ShowAnimate(true);
        other->TransformDinosaurAnimate->SetLocalPosition({});
        TakeOffTrack(*other);
    }
    // Old links are cut before new ones are made: other lets go of its place, from is emptied, and
    // then dragged and onto are pointed at each other.
    other->SetPlace(nullptr);
    other->MoveOut();
    from->SetDinosaur(nullptr, true);
    // The product is what the board holds from now on (a save during the fuse animation
    // keeps it); the picture and the badge change when the animation ends.
    dragged.ID = product;
    dragged.SetPlace(&onto);
    onto.SetDinosaur(&dragged, false);
    // Saved at the frame's end, with what the events changed (the next price).
    Changed(done, true);
    if (values_ != nullptr) values_->ShowExpChange(done.LevelUp);

    const platform::Vec3 at = onto.transform().position();
    // Listeners hear of the merge first, then of a newly found kind, then of the level-up, and by
    // then the board links and the model are already up to date.
    Raise({.Type = GameEventType::DinosaursMerged,
           .DinosaurID = product,
           .Level = level + 1,
           .PlaceID = onto.PlaceID,
           .FromPlaceID = from->PlaceID,
           .Position = at});
    if (done.NewKind)
        Raise({.Type = GameEventType::NewDinosaurFound,
               .DinosaurID = product,
               .Level = LevelOf(product),
               .PlaceID = onto.PlaceID});
    if (done.LevelUp) {
        Raise({.Type = GameEventType::PlayerLevelUp,
               .Level = done.Level,
               .Amount = &done.LevelReward});
        // The board grows a little after the level-up shows.
        platform::Scheduler::Get().Timer(ValueSystem::AddPlaceDelay, [this] {
            // Runs after the delay, so board_ is read and tested at that time. The timer holds
            // this object by pointer, so the object must still exist when it fires.
            if (board_ != nullptr) board_->AddPlace();
        });
    }
    return true;
}

// Both places must hold a dinosaur, and a drop onto the same place is refused. The model is
// changed first, then the board objects.
bool GameActions::Swap(Place& from, Place& to) {
    const RuleOutcome asked = rules_.QuerySwap(from.PlaceID, to.PlaceID);
    if (from.Dinosaur == nullptr || to.Dinosaur == nullptr || &from == &to || !asked) {
        Log::Info("Swap of places {0} and {1} refused: both must hold a dinosaur", from.PlaceID,
                  to.PlaceID);
        return false;
    }
    Changed(rules_.Swap(from.PlaceID, to.PlaceID), true);
    to.Swap_Dinosaur_Dinosaur(from);
    // The kind is read after the swap, so it names the dinosaur that now stands on the target
    // place.
    Raise({.Type = GameEventType::DinosaursSwapped,
           .DinosaurID = to.Dinosaur->ID,
           .PlaceID = to.PlaceID,
           .FromPlaceID = from.PlaceID});
    return true;
}

bool GameActions::SwapWithBox(Place& from, Place& boxPlace) {
    const RuleOutcome asked = rules_.QuerySwapWithBox(from.PlaceID, boxPlace.PlaceID);
    if (from.Dinosaur == nullptr || boxPlace.Box == nullptr || !asked) {
        Log::Info("Swap of place {0} with the box on {1} refused: nothing to swap", from.PlaceID,
                  boxPlace.PlaceID);
        return false;
    }
    Changed(rules_.SwapWithBox(from.PlaceID, boxPlace.PlaceID), true);
    boxPlace.Swap_Dinosaur_Box(from);
    // Must follow the swap on the board: boxPlace held a box until then, and its Dinosaur is
    // dereferenced here.
    Raise({.Type = GameEventType::DinosaurSwappedWithBox,
           .DinosaurID = boxPlace.Dinosaur->ID,
           .PlaceID = boxPlace.PlaceID,
           .FromPlaceID = from.PlaceID});
    return true;
}

bool GameActions::Move(Place& from, Place& to) {
    const RuleOutcome asked = rules_.QueryMove(from.PlaceID, to.PlaceID);
    // Emptiness is tested on the live place as well as in the model, so either side can stop the
    // move.
    if (from.Dinosaur == nullptr || !to.IsEmpty() || !asked) {
        Log::Info("Move from place {0} to {1} refused: the target is not free", from.PlaceID,
                  to.PlaceID);
        return false;
    }
    Changed(rules_.Move(from.PlaceID, to.PlaceID), true);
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
    const bool stands = place != nullptr && place->Dinosaur == &dinosaur;
    const RuleOutcome asked = rules_.QuerySell(stands ? place->PlaceID : -1);
    if (!stands || !asked) {
        Log::Info("Sale of {0} refused: {1}", dinosaur.ID,
                  stands ? asked.Reason : "it stands on no place");
        return false;
    }
    // Both facts are taken before the dinosaur leaves: TakeOffTrack clears DinosaurRun, and the
    // event would then report each sale as one from the board.
    const bool fromTrack = dinosaur.DinosaurRun != nullptr;
    const bool inLesson = dinosaur.InLesson();
    TakeOffTrack(dinosaur);
    const RuleOutcome done = rules_.Sell(place->PlaceID);
    Changed(done, true);
    // The kind and the position are copied before MoveOut, so the event does not depend on what
    // state the dinosaur is left in.
    const std::string id = dinosaur.ID;
    const platform::Vec3 at = dinosaur.TransformDinosaurAnimate->position();
    place->SetDinosaur(nullptr, true);
    dinosaur.SetPlace(nullptr);
    dinosaur.MoveOut();
    Raise({.Type = GameEventType::DinosaurSold,
           .DinosaurID = id,
           .Level = LevelOf(id),
           .PlaceID = place->PlaceID,
           .Amount = &done.Earned,
           .Position = at,
           .InLesson = inLesson,
           .FromTrack = fromTrack});
    return true;
}

// Changes neither the model nor the board and asks for no save; it just tells listeners. A
// dinosaur without a place is reported with place -1.
void GameActions::PickUp(const Dinosaur& dinosaur) {
    Raise({.Type = GameEventType::DinosaurPickedUp,
           .DinosaurID = dinosaur.ID,
           .PlaceID = IdOf(dinosaur.Place)});
}

// ---- the track ----

bool GameActions::SendToTrack(Dinosaur& dinosaur, platform::Vec3 drop) {
    // A running dinosaur keeps its place; what marks it as running is DinosaurRun. That is how
    // RecordRunPoses finds runners through the places, and why CallBack needs no free place.
    if (runners_ == nullptr || dinosaur.Place == nullptr || dinosaur.DinosaurRun != nullptr) {
        Log::Info("Run of {0} refused: it is not on the board", dinosaur.ID);
        return false;
    }
    const RuleOutcome asked = rules_.QuerySendToTrack(dinosaur.Place->PlaceID);
    // The live track and the rules can each report a full track, and both lead to the same
    // message. Other refusals by the rules are logged below with their own reason.
    if (runners_->IsFull() || asked.Refusal == ActionRefusal::TrackFull) {
        Log::Info("Run of {0} refused: the track is full", dinosaur.ID);
        return false;
    }
    if (!asked) {
        Log::Info("Run of {0} refused: {1}", dinosaur.ID, asked.Reason);
        return false;
    }
    // The runner is made before the model changes, so a failure here leaves the dinosaur and the
    // model as they were.
    DinosaurRun* runner = runners_->MoveInDinosaur(dinosaur.ID, drop);
    if (runner == nullptr) {
        Log::Error("Place {0}: no runner could be made for {1}; it stays on its place",
                   dinosaur.Place->PlaceID, dinosaur.ID);
        return false;
    }
    dinosaur.DinosaurRun = runner;
    // The first pose is the drop point without its z, in state Ready. RecordRunPoses later
    // replaces it with the runner's real position, angle and state.
    DinosaurRunSaveState pose;
    pose.Pos = {drop.x, drop.y};
    pose.State = DinosaurRunState::Ready;
    Changed(rules_.SendToTrack(dinosaur.Place->PlaceID, pose), true);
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
    TakeOffTrack(dinosaur);
    // The scene leads here: the runner is already off the track, so a model that held none is
    // logged and the call-back still completes with its event.
    const RuleOutcome done = rules_.CallBack(IdOf(dinosaur.Place));
    if (!done)
        Log::Error("Call-back of {0}: the model held no runner on place {1}", dinosaur.ID,
                   IdOf(dinosaur.Place));
    Changed(done, false);
    Raise({.Type = GameEventType::DinosaurCalledBack,
           .DinosaurID = dinosaur.ID,
           .PlaceID = IdOf(dinosaur.Place)});
    return true;
}

void GameActions::TapRunner(const DinosaurRun& runner) {
    Raise({.Type = GameEventType::RunnerTapped, .DinosaurID = runner.ID});
}

// The returned reference points into rules_, and a later lap can change the value behind it. Copy
// it to keep it.
const BigNumber& GameActions::PayLap(const DinosaurRun& runner) {
    // Missing parts fall back to plain pay: without runners there is no bonus and the factor is
    // 1.0, and without boosts there is no 5X. The lap is paid either way.
    const RuleOutcome done = rules_.PayLap(
        runner.ID, {.IsBonusProfit = runners_ != nullptr && runners_->IsBonusProfit(),
                    .DecorationFactor = runners_ != nullptr ? runners_->Deco_Magnification() : 1.0f,
                    .IsProfit5X = boosts_ != nullptr && boosts_->profit5X().IsRunning()});
    Changed(done, false);
    Raise({.Type = GameEventType::LapPaid,
           .DinosaurID = runner.ID,
           .Amount = &rules_.LastLapAmount(),
           .Position = runner.transform().position()});
    return rules_.LastLapAmount();
}

// Copies where the runners are now into the model, place by place, skipping places without a
// running dinosaur. It neither marks nor saves, so the caller has to see to the save that should
// hold these poses.
void GameActions::RecordRunPoses() {
    if (board_ == nullptr) return;
    for (const Place* place : board_->Places) {
        const DinosaurRun* runner = place->Dinosaur ? place->Dinosaur->DinosaurRun : nullptr;
        if (runner == nullptr) continue;
        DinosaurRunSaveState pose;
        const platform::Vec3 pos = runner->transform().position();
        pose.Pos = {pos.x, pos.y};
        pose.Angle = runner->transform().eulerAngles();
        pose.State = runner->GetState();
        rules_.SetRunPose(place->PlaceID, pose);
    }
}

// ---- boxes ----

bool GameActions::DropBox(BoxType type, std::string_view id, Place* place) {
    if (!CanChangeBoard("Box drop")) return false;
    // A null place means "choose one for me". If none is free it stays null, the query gets -1,
    // and the null test below refuses the drop.
    if (place == nullptr && cloner_ != nullptr) place = cloner_->RandomEmptyPlace();
    const RuleOutcome asked = rules_.QueryDropBox(type, id, IdOf(place));
    if (place == nullptr || !place->IsEmpty() || !asked) {
        Log::Info("Box of {0} refused: {1}", id,
                  asked.Refusal == ActionRefusal::NoTable ? "no such dinosaur" : "no free place");
        return false;
    }
    // The box is made on the board first, so if that fails the model has not been touched.
    if (!place->CloneBox(type, id)) return false;
    // A box the player was given must survive a kill.
    Changed(rules_.DropBox(type, id, place->PlaceID), true);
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
    // If the model held no box, this is logged and the box on screen still opens, so the player
    // gets the dinosaur.
    const RuleOutcome done = rules_.OpenBox(place->PlaceID);
    if (!done)
        Log::Error("Box {0}: the model held no box on place {1}", box.DinosaurID, place->PlaceID);
    // Copied before the box is sent away, since the new dinosaur and the event both need them.
    const std::string id = box.DinosaurID;
    const BoxType type = box.BoxType;
    // The place lets go of the box before the dinosaur is put there; the box's own link is cut
    // after that.
    place->SetBox(nullptr);
    place->CloneDinosaur(id, false);
    box.SetPlace(nullptr);
    box.MoveOutGame();
    Changed(done, true);
    Raise({.Type = GameEventType::BoxOpened,
           .DinosaurID = id,
           .PlaceID = place->PlaceID,
           .Box = type});
    return true;
}

// ---- rewards ----

void GameActions::WatchAd(RewardKind kind, platform::Action<void()> onReward) {
    // Raised before a callback is asked for, so the request is reported even when no ad can be
    // shown.
    Raise({.Type = GameEventType::AdRequested, .Reward = kind});
    AdsSystem& ads = AdsSystem::Instance();
    auto callback = ads.NewAdsRewardVideoCallBack();
    // Without a callback onReward is dropped and never runs. Otherwise it becomes CloseEvent, and
    // it is up to the ad system to call it.
    if (!callback) return;
    callback->CloseEvent = std::move(onReward);
    ads.ShowRewardVideo(callback);
}

// The amount goes to the rules; kind and minutes change nothing in the model and serve the event
// alone.
void GameActions::CollectReward(RewardKind kind, const BigNumber& amount, int minutes) {
    // A reward the player watched or waited for must survive a kill.
    Changed(rules_.CollectReward(amount), true);
    Raise({.Type = GameEventType::RewardCollected,
           .Amount = &amount,
           .Reward = kind,
           .Minutes = minutes});
}

void GameActions::StartBoost(CoolDownType type) {
    if (boosts_ == nullptr) {
        Log::Error("Boost refused: the boosts are not set up");
        return;
    }
    // The two boosts are of different types, so both branches are cast to their shared base to
    // give the conditional one type.
    CoolDownSystem& boost = type == CoolDownType::SpeedUp
                                ? static_cast<CoolDownSystem&>(boosts_->speedUp())
                                : static_cast<CoolDownSystem&>(boosts_->profit5X());
    const CoolDownSystem::Reward added = boost.AddRewardTime();
    const RewardKind kind =
        type == CoolDownType::SpeedUp ? RewardKind::SpeedUp : RewardKind::Profit5X;
    // The sound and the report follow the paid video even when the table failed.
    Raise({.Type = GameEventType::RewardCollected, .Reward = kind});
    // Leaves before the save and BoostStarted, since no boost time came of it.
    if (added == CoolDownSystem::Reward::NoTable) return;
    // A boost the player watched a video for must survive a kill.
    if (data_ != nullptr) data_->SaveSoon();
    // FirstStart is true when AddRewardTime reports Started; another result that gets this far
    // gives false.
    Raise({.Type = GameEventType::BoostStarted,
           .Reward = kind,
           .Boost = type,
           .FirstStart = added == CoolDownSystem::Reward::Started});
}

// ---- the album ----

bool GameActions::ClaimGift(FeatureDeco decoration) {
    const RuleOutcome asked = rules_.QueryClaimGift(decoration);
    const int slot = DecorationGifts::SlotOf(decoration);
    // Sorts the refusals for the log. Just None goes on to the claim; a refusal without its own
    // case is reported as "no such gift".
    switch (asked.Refusal) {
        case ActionRefusal::None:
            break;
        case ActionRefusal::Locked:
            Log::Info("Gift {0} refused: its dinosaur of level {1} is not found yet", slot,
                      DecorationGifts::UnlockLevel(slot));
            return false;
        case ActionRefusal::AlreadyDone:
            Log::Info("Gift {0} refused: claimed already", slot);
            return false;
        default:
            Log::Info("Gift of decoration {0} refused: no such gift", static_cast<int>(decoration));
            return false;
    }
    // The outcome is not tested because the query above has just accepted the same claim. The
    // model must be changed before its Decorations are handed on, or the old set would be saved.
    rules_.ClaimGift(decoration);
    // Saves at once and tells the scene, which places the decoration.
    if (data_ != nullptr) data_->SetFeatureDeco(data_->Model().Decorations);
    Raise({.Type = GameEventType::DecorationClaimed, .Level = slot, .Decoration = decoration});
    return true;
}

// ---- presentation ----

void GameActions::PresentNewDinosaur(std::string_view id, PresentMoment moment) {
    Raise({.Type = GameEventType::NewDinosaurPresented, .DinosaurID = id, .Moment = moment});
}

void GameActions::Present(const GameEvent& event) {
    // Accepts the event types from ButtonPressed up to Count, so the order of the enum matters: a
    // new screen moment belongs in that range, and an event that reports a game move belongs
    // before it.
    if (event.Type < GameEventType::ButtonPressed || event.Type >= GameEventType::Count) {
        Log::Error("Presenting {} refused: it is no screen moment", ToString(event.Type));
        return;
    }
    Raise(event);
}

// Without a dinosaur table this answers 1, so events still carry a level.
int GameActions::LevelOf(std::string_view id) const {
    const DinosaurTable* table = rules_.tables().Dinosaurs;
    return table ? table->Level(id) : 1;
}

}  // namespace dino
