#pragma once
// The one place where progress changes. Every change a player (or the tutorial, the bot
// or a popup) asks for comes here: the action asks its rule's query (actions/GameRules)
// and the view's own conditions (a dinosaur being dragged, a partner still moving), runs
// the rule's execute on the model, then updates the views, asks for a save at the
// moments the game needs, and raises one event. Refusals are logged with the reason; no
// caller can get around them. View states only animate what an action decided.
#include <string>
#include <string_view>

#include "actions/GameEvents.h"
#include "actions/GameRules.h"
#include "core/BigNumber.h"
#include "core/SceneSingleton.h"
#include "platform/Action.h"
#include "platform/Math.h"

namespace dino {

class Boosts;
class Box;
class Dinosaur;
class DinosaurCloner;
class DinosaurRunGroup;
class DinosaurRun;
class PlaceGroup;
class Place;
class PlayerDataSystem;
class ValueSystem;

class GameActions : public SceneSingleton<GameActions> {
public:
    // The board pieces the actions change and the saved game whose model they change;
    // set once by the scene builder.
    void Bind(PlaceGroup& board, DinosaurCloner& cloner, DinosaurRunGroup& runners, Boosts& boosts,
              PlayerDataSystem& data, ValueSystem& values);
    // The tables the rules read; set by the start-up once they are loaded.
    void SetTables(const GameTables& tables) { rules_.SetTables(tables); }

    GameEvents& events() { return events_; }
    const GameRules& Rules() const { return rules_; }

    // ---- buying ----
    // The kind the buy button buys now (the cheapest of the line for the highest kind
    // owned); empty when the tables cannot say.
    std::string DEFAULT_BUY_DINOSAUR() const;
    // No free place for a purchase or a box (also when no board is bound).
    bool BoardFull() const;
    // What a purchase of the kind from the source costs now, as its button shows it: a
    // discount won in the shop belongs to the kind's shop row, so the buy button and the
    // lesson pay the grown price. 0 when the tables cannot price the kind.
    BigNumber Price(std::string_view id, BuySource source) const {
        return rules_.Price(id, source);
    }
    // Whether Buy(id, source) would buy now and at what price: what a buy button shows
    // and enables itself from.
    RuleOutcome QueryBuy(std::string_view id, BuySource source) const;
    // The shop must not sell id yet.
    bool IsLocked(std::string_view id) const { return rules_.IsLocked(id); }
    // Pays Price(id, source) (a shop purchase uses up the kind's pending discount) and
    // puts the kind on a free place (the tutorial's fixed places for Tutorial). effectAt:
    // where the purchase effect shows. bought, when given, receives the dinosaur on success.
    ActionRefusal Buy(std::string_view id, BuySource source, platform::Vec3 effectAt,
                      Dinosaur** bought = nullptr);
    // An advertisement won a discount on the next paid purchase of id.
    bool GrantDiscount(std::string_view id);
    // An advertisement won a free id: a yellow box of it lands on a free place.
    bool GrantFree(std::string_view id);
    // An advertisement upgraded the dinosaur just bought: it leaves the board and a yellow
    // box of the next kind lands on a free place.
    bool Upgrade(Dinosaur& dinosaur);

    // ---- the board ----
    // The dragged dinosaur merges with the one standing on onto; the product stands on
    // onto. On success product is the new kind.
    bool Merge(Dinosaur& dragged, Place& onto, std::string& product);
    bool Swap(Place& from, Place& to);
    bool SwapWithBox(Place& from, Place& boxPlace);
    bool Move(Place& from, Place& to);
    bool Sell(Dinosaur& dinosaur);
    // Picked up: only the voice and the tutorial hear of it.
    void PickUp(const Dinosaur& dinosaur);

    // ---- the track ----
    // A runner of the dinosaur starts where it was dropped.
    bool SendToTrack(Dinosaur& dinosaur, platform::Vec3 drop);
    bool CallBack(Dinosaur& dinosaur);
    void TapRunner(const DinosaurRun& runner);
    // Pays one lap of runner; returns what it paid, kept until the next lap.
    const BigNumber& PayLap(const DinosaurRun& runner);

    // Where every runner is now goes into the model, for the save about to be written.
    void RecordRunPoses();

    // ---- boxes ----
    // A box of kind id lands on place (a random free one when null).
    bool DropBox(BoxType type, std::string_view id, Place* place);
    bool OpenBox(Box& box);

    // ---- rewards ----
    // Asks for a rewarded video for kind; onReward runs only once the player earned it.
    void WatchAd(RewardKind kind, platform::Action<void()> onReward);
    // Pays a money reward (nothing to pay: amount 0) and saves soon; minutes: the time
    // away the offline earnings pay for.
    void CollectReward(RewardKind kind, const BigNumber& amount, int minutes = 0);
    // A boost's advertisement paid: the boost runs longer and is saved.
    void StartBoost(CoolDownType type);

    // ---- the album ----
    // The gift of decoration, only while its slot is available (its dinosaur found, the
    // decoration not yet owned): the decoration is added and saved; the scene places it
    // and the lap profit rises.
    bool ClaimGift(FeatureDeco decoration);

    // ---- presentation ----
    // The new-dinosaur popup reached a moment of its show: only its fanfare hears of it.
    void PresentNewDinosaur(std::string_view id, PresentMoment moment);
    // A screen moment that changes no progress (a click, a popup's opening, an offer, a
    // report): only the reaction tables hear of it. Refused for a progress kind.
    void Present(const GameEvent& event);
    void PressButton(ButtonKind kind) {
        Present({.Type = GameEventType::ButtonPressed, .Button = kind});
    }
    void PresentPopup(PopupKind popup, PresentMoment moment, std::string_view id = {}) {
        Present({.Type = GameEventType::PopupPresented,
                 .DinosaurID = id,
                 .Moment = moment,
                 .Popup = popup});
    }
    void RequestPopup(PopupKind popup) {
        Present({.Type = GameEventType::PopupRequested, .Popup = popup});
    }

private:
    bool CanChangeBoard(std::string_view action) const;
    int LevelOf(std::string_view id) const;
    void Raise(GameEvent event) { events_.Raise(event); }
    // The model changed: the money, experience and level shown follow, the autosave
    // writes it (at the frame's end when soon).
    void Changed(const RuleOutcome& outcome, bool soon);
    // Takes a dinosaur's runner off the track (its view), if it runs.
    void TakeOffTrack(Dinosaur& dinosaur);

    PlaceGroup* board_ = nullptr;
    DinosaurCloner* cloner_ = nullptr;
    DinosaurRunGroup* runners_ = nullptr;
    Boosts* boosts_ = nullptr;
    PlayerDataSystem* data_ = nullptr;
    ValueSystem* values_ = nullptr;
    // Stands in before Bind: every action is then refused.
    GameModel unbound_;
    GameRules rules_{unbound_, {}};
    GameEvents events_;
};

}  // namespace dino
