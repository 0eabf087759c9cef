#pragma once
// Earnings for the time the game was away: on start and on every return from pause,
// money for the minutes since the player last left (up to a limit) and one gift box
// per fixed number of minutes onto free places of the board. The owner pays them.
#include <string_view>

#include "core/BigNumber.h"
#include "platform/Action.h"

namespace dino {

class PlayerDataSystem;
class ResourceStation;
class ValueSystem;
class ValueTable;

class OfflineSystem {
public:
    // Set by the owner: how the money for minutes away is paid and a box dropped (without
    // a save of its own: the payment is stored whole, in one save).
    platform::Action<void(const BigNumber& amount, int minutes)> Pay;
    platform::Action<void(std::string_view id)> DropBox;
    // Whether time away is paid yet (the owner asks the lessons); unset, it always is.
    platform::Action<bool()> Due;

    // The saved game it pays into, the tables, the level (how many places the board has);
    // handed over with the scene before Init.
    void Bind(PlayerDataSystem& data, ResourceStation& resources, const ValueSystem& values) {
        data_ = &data;
        resources_ = &resources;
        values_ = &values;
    }

    int OFFLINE_TIME_MIN = 3;
    int OFFLINE_TIME_LIMIT = 240;
    int OFFLINE_TIME_ADD_2X = 120;
    int OFFLINE_TIME_ADD_4X = 240;
    int OFFLINE_TIME_ADD_8X = 480;
    int CLONE_BOX_NEED_MIN = 31;

    // The most minutes that are paid.
    int TimeLimit() const {
        return OFFLINE_TIME_LIMIT + OFFLINE_TIME_ADD_2X + OFFLINE_TIME_ADD_4X + OFFLINE_TIME_ADD_8X;
    }
    // The clock is later than the saved leave time.
    bool IsEnough() const;
    // Whole minutes since the saved leave time.
    int OfflineMinutes() const;
    // Board places at the current level.
    int PlaceCount() const;

    // The rules of the payment, over plain values (a game without the scene asks them
    // too): what minutes away pay at moneyPer, the runners' money per second (nothing
    // under OFFLINE_TIME_MIN, at most TimeLimit() minutes), and the boxes they bring onto
    // freePlaces free places.
    BigNumber Payment(const BigNumber& moneyPer, int minutes) const;
    int Boxes(int minutes, int freePlaces) const;

    void Init();
    // Copies the limits from the value table, loaded once; without it the values stay.
    void SetOfflineValue();
    // The same from a table at hand (a game without the scene).
    void SetOfflineValue(const ::dino::ValueTable* table);
    // Money, then boxes, stored in one save with the leave time moved to now; nothing
    // until the tutorial has sent a dinosaur onto the track.
    void MathOffline();

private:
    // The boxes due for the minutes that fit on the board's free places.
    int OfflineBoxes(int minutes) const;
    void DropBoxes(int boxes);

    const ::dino::ValueTable* ValueTable = nullptr;
    PlayerDataSystem* data_ = nullptr;
    ResourceStation* resources_ = nullptr;
    const ValueSystem* values_ = nullptr;
};

}  // namespace dino
