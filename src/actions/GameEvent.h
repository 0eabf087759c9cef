#pragma once
// What happened in the game, told once by the action that did it. Subscribers (sounds,
// particles, analytics, popups, tutorial progress) read only the fields their kind fills.
#include <cstdint>
#include <string_view>

#include "core/BigNumber.h"
#include "economy/CoolDownObservers.h"
#include "platform/Math.h"
#include "save/SaveEnums.h"

namespace dino {

class Dinosaur;

enum class GameEventType : std::uint8_t {
    DinosaurBought,          // DinosaurID, Level, PlaceID, Amount = price paid, Buy, Position
    BuyRefused,              // Refusal, Buy
    DinosaurPickedUp,        // DinosaurID, PlaceID
    DinosaurMoved,           // DinosaurID, FromPlaceID -> PlaceID
    DinosaursSwapped,        // FromPlaceID <-> PlaceID
    DinosaurSwappedWithBox,  // the dinosaur of FromPlaceID now on PlaceID, the box the other way
    DinosaursMerged,   // DinosaurID = product, Level = its level, PlaceID, FromPlaceID, Position
    NewDinosaurFound,  // DinosaurID, Level (after DinosaursMerged of the same merge)
    PlayerLevelUp,     // Level = new player level, Amount = the level's reward (paid)
    DinosaurSold,      // DinosaurID, Level, PlaceID, Amount = paid, Position, InLesson, FromTrack
    DinosaurSentToTrack,   // DinosaurID, PlaceID
    DinosaurCalledBack,    // DinosaurID, PlaceID
    RunnerTapped,          // DinosaurID
    LapPaid,               // DinosaurID, Amount, Position
    BoxLanded,             // Box, DinosaurID, PlaceID, FromPlaceID (an upgrade: the bought one's)
    BoxOpened,             // Box, DinosaurID, PlaceID
    DiscountGranted,       // DinosaurID
    AdRequested,           // Reward
    RewardCollected,       // Reward, Amount (money rewards) or none (boosts)
    BoostStarted,          // Boost
    DecorationClaimed,     // Decoration, Level = the gift's slot
    NewDinosaurPresented,  // DinosaurID, Moment: the new-dinosaur popup's opening, reveal, close
    // From here on: screen moments that change no progress, the only kinds
    // GameActions::Present raises.
    ButtonPressed,      // Button
    PopupPresented,     // Popup, Moment (Opened, Tapped, Closed), DinosaurID (Share: whose voice)
    PopupRequested,     // Popup; UpgradeOffer: DinosaurID, Subject; Share: DinosaurID; NewItem:
                        // Decoration
    BonusRunnerShown,   // the bonus runner came onto the track
    DinosaurPlaced,     // DinosaurID, PlaceID: a dinosaur was set on a place
    TwoRunnersOnTrack,  // a second runner joined the track
    DinosaurTouched,    // a finger went down on a dinosaur
    BinShown,           // the main screen shows the bin: the track lesson is done
    LessonDinosaurSettled,  // Subject: a dinosaur of the sale lesson stood still or ran
    RateAnswered,           // Level = the highest dinosaur's level, Accepted
    CrossPromoOpened,       // the options' other-games button
    NewDinosaurShared,      // Level
    GameStarted,            // the scene is up and the lessons may go on
    Count
};

// Why an action was refused.
enum class ActionRefusal : std::uint8_t {
    None,
    NoSpace,  // no free place (a purchase, a box)
    NotEnoughMoney,
    NoTable,       // no such kind, no price, no board
    Locked,        // the shop's row is still locked
    WrongMoment,   // a dinosaur is being dragged, a partner is not ready
    NothingThere,  // the place holds nothing the action takes
    Mismatch,      // two kinds that do not merge, a target that is taken
    LastKind,      // the kind has no next one
    HighestKind,   // the highest kind found is never sold
    TrackFull,
    AlreadyDone  // a gift claimed before, a runner already running
};

// The moments of a popup's show that its sounds follow (Revealed: the new dinosaur's;
// Tapped: the shown dinosaur's).
enum class PresentMoment : std::uint8_t { Opened, Revealed, Tapped, Closed };

// The two answers a button gives, heard as its click.
enum class ButtonKind : std::uint8_t { Yes, No };

// The popups a screen moment opens or presents.
enum class PopupKind : std::uint8_t {
    Shop,
    Album,
    Options,
    Export,
    Import,
    Rate,
    NoSpace,
    Profit5XOffer,
    UpgradeOffer,
    LevelUp,
    Offline,
    Share,
    NewDinosaur,
    NewItem,    // an owned decoration shown again: Decoration
    BringBack,  // the game the last import replaced, offered back
};

// Where a purchase came from.
enum class BuySource : std::uint8_t { Button, Shop, Tutorial };

// The rewards a player can collect; the ad ones are also reported when asked for.
enum class RewardKind : std::uint8_t {
    None,
    SpeedUp,
    Profit5X,
    Discount,
    Free,
    Upgrade,
    LevelUp2X,
    Offline,
    Offline2X,
    BonusRunner,
};

struct GameEvent {
    GameEventType Type = GameEventType::Count;
    std::string_view DinosaurID;
    int Level = 0;
    int PlaceID = -1;
    int FromPlaceID = -1;
    const BigNumber* Amount = nullptr;
    platform::Vec3 Position{};
    BuySource Buy = BuySource::Button;
    ActionRefusal Refusal = ActionRefusal::None;
    ::dino::BoxType Box = ::dino::BoxType::None;
    RewardKind Reward = RewardKind::None;
    CoolDownType Boost = CoolDownType::SpeedUp;
    FeatureDeco Decoration = FeatureDeco::None;
    PresentMoment Moment = PresentMoment::Opened;
    ButtonKind Button = ButtonKind::Yes;
    PopupKind Popup = PopupKind::Shop;
    // The dinosaur on screen: the one just bought (PopupRequested of the upgrade offer), the
    // one that settled (LessonDinosaurSettled).
    Dinosaur* Subject = nullptr;
    // RateAnswered: the player chose to rate.
    bool Accepted = false;
    // BoostStarted: the boost was idle before this reward.
    bool FirstStart = false;
    // RewardCollected of the offline earnings: the minutes paid for.
    int Minutes = 0;
    // DinosaurSold: the dinosaur was in the tutorial's lesson; its picture was dragged off
    // the track.
    bool InLesson = false;
    bool FromTrack = false;
};

std::string_view ToString(GameEventType type);

}  // namespace dino
