#pragma once
// The game's truth: what stands on every place, what was bought, the money, the level
// and the boosts' ends, as plain data. The actions change it (actions/GameRules), the
// saved game is written from it (save/PlayerDataSystem), the views read it. No engine
// object is in it, so the rules can run on it alone.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "model/BoardTypes.h"
#include "platform/WallClock.h"

namespace dino {

// One place of the board: empty, a dinosaur (standing or on the track) or a gift box
// that opens into a dinosaur.
struct PlaceModel {
    // The dinosaur, or the box's dinosaur; empty for an empty place.
    std::string Kind;
    BoxType Box = BoxType::None;
    // A dinosaur on the track; its pose is where its runner was last told to be.
    bool IsRun = false;
    DinosaurRunSaveState RunPose;

    bool IsEmpty() const { return Kind.empty(); }
    bool HasBox() const { return !Kind.empty() && Box != BoxType::None; }
    bool HasDinosaur() const { return !Kind.empty() && Box == BoxType::None; }
    void Clear() { *this = PlaceModel{}; }
    bool operator==(const PlaceModel&) const = default;
};

struct GameModel {
    // The places in board order; only the first PlaceCount() are on the board (a record
    // further on waits there until the board grows to it).
    std::array<PlaceModel, MaxPlaceCount> Places{};
    std::map<std::string, DinosaurBuyState, std::less<>> Purchases;

    BigNumber Money{2000};
    // Money per second of the runners, as the screen shows it and the offline pay reads.
    BigNumber MoneyPer;
    int Exp = 0;
    int Level = 1;
    platform::DateTime SpeedUpEnd;
    platform::DateTime Profit5XEnd;
    // When the player last left the stage (the offline pay starts there).
    platform::DateTime LeaveTime;

    // The kinds found by merging, in the order found.
    std::vector<std::string> Discovered;
    // The highest kind found; "" before the first merge.
    std::string Highest;
    FeatureDeco Decorations = FeatureDeco::None;

    // The places a board of level has (4 at level 1, one more per level up to 15).
    static int PlaceCountFor(int level);
    // Runners the track takes at level.
    static int RunnerCapacityFor(int level);

    int PlaceCount() const { return PlaceCountFor(Level); }
    bool IsOnBoard(int place) const { return place >= 0 && place < PlaceCount(); }
    PlaceModel& Place(int place) { return Places[static_cast<size_t>(place)]; }
    const PlaceModel& Place(int place) const { return Places[static_cast<size_t>(place)]; }
    // The first empty place of the board; -1 when it is full.
    int FirstEmptyPlace() const;
    bool BoardFull() const { return FirstEmptyPlace() < 0; }
    int RunnerCount() const;
    bool TrackFull() const { return RunnerCount() >= RunnerCapacityFor(Level); }

    bool HasDiscovered(std::string_view kind) const;
    // Adds kind once; true when it was new.
    bool Discover(std::string_view kind);
    bool HasDecoration(FeatureDeco decoration) const {
        return decoration != FeatureDeco::None && (Decorations & decoration) == decoration;
    }

    // The record of kind; a kind never bought has none (all zero).
    DinosaurBuyState PurchaseOf(std::string_view kind) const;
    DinosaurBuyState& PurchaseRecordOf(std::string_view kind);

    bool operator==(const GameModel&) const = default;
};

}  // namespace dino
