#pragma once
// Earnings for the time the game was away: on start and on every return from pause,
// money for the minutes since the player last left (up to a limit) and one gift box
// per fixed number of minutes onto free places of the board. The money is paid at
// once; the offline popup shows it and offers to pay it again.
#include <string_view>

#include "core/BigNumber.h"
#include "platform/Action.h"
#include "save/SaveEnums.h"

namespace dino {

class ValueTable;

class OfflineSystem {
public:
    // Drops a gift box of a dinosaur kind onto a free place; set by the board.
    platform::Action<void(BoxType, std::string_view)> DropBox;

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
    static int PlaceCount();

    void Init();
    // Copies the limits from the value table, loaded once; without it the values stay.
    void SetOfflineValue();
    // Money, then boxes; nothing until the tutorial has sent a dinosaur onto the track.
    void MathOffline();

private:
    void OfflineMoney();
    void ShowOffline(int totalMin);
    void OfflineBox();

    const ::dino::ValueTable* ValueTable = nullptr;
};

}  // namespace dino
