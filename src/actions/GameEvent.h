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
    DecorationClaimed,     // Deco, Level = the gift's slot
    NewDinosaurPresented,  // DinosaurID, Moment: the new-dinosaur popup's opening, reveal, close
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

// The moments of the new-dinosaur popup that its fanfare follows.
enum class PresentMoment : std::uint8_t { Opened, Revealed, Closed };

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
    FeatureDeco Deco = FeatureDeco::None;
    PresentMoment Moment = PresentMoment::Opened;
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
