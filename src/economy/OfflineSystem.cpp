/*
 * Pays for the time between the saved leave time and now. Init copies the limits from the value
 * table and then runs MathOffline, which measures the minutes away, works out money and boxes from
 * them, and hands both to the owner's Pay and DropBox callbacks before saving. Bind must come
 * first, since the saved game, the tables and the level are all reached through the pointers it
 * sets.
 */
#include "economy/OfflineSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ValueTable.h"
#include "economy/ValueSystem.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Log;

namespace {
constexpr int PlacesOverLevel = 3;
}  // namespace

bool OfflineSystem::IsEnough() const {
    // A clock set back to before the leave time fails this test, so MathOffline never works with
    // negative time.
    return Common::Now() > data_->GetLeaveStageTime();
}

int OfflineSystem::OfflineMinutes() const {
    const double seconds = Common::Now().SecondsSince(data_->GetLeaveStageTime());
    // Years apart on a clock that was moved: more minutes than an int holds.
    return Common::ClampToInt(std::floor(seconds / Common::SECONDS_PER_MINUTE));
}

int OfflineSystem::PlaceCount() const {
    // Level 1 has 4 places; each further level adds one until MaxPlaceCount.
    return std::min(values_->Level() + PlacesOverLevel, MaxPlaceCount);
}

void OfflineSystem::Init() {
    SetOfflineValue();
    MathOffline();
}

void OfflineSystem::SetOfflineValue() {
    // A table once found is reused; after a failed load the pointer is still null, so the next
    // call tries again.
    SetOfflineValue(ValueTable ? ValueTable : resources_->LoadJson<::dino::ValueTable>());
}

void OfflineSystem::SetOfflineValue(const ::dino::ValueTable* table) {
    ValueTable = table;
    if (ValueTable == nullptr) {
        Log::Warning("OfflineSystem: the value table is unavailable; the built-in limits apply");
        return;
    }
    OFFLINE_TIME_MIN = ValueTable->OfflineMin_Min();
    OFFLINE_TIME_LIMIT = ValueTable->OfflineMax_Min();
    OFFLINE_TIME_ADD_2X = ValueTable->OfflineTimeAdd2X_Min();
    OFFLINE_TIME_ADD_4X = ValueTable->OfflineTimeAdd4X_Min();
    OFFLINE_TIME_ADD_8X = ValueTable->OfflineTimeAdd8X_Min();
    CLONE_BOX_NEED_MIN = ValueTable->OfflineCloneBox_Min();
}

void OfflineSystem::MathOffline() {
    if (Due && !Due()) return;
    if (!IsEnough()) return;
    const int minutes = OfflineMinutes();
    // Only the money is capped by TimeLimit(); the boxes below are worked out from the full
    // minutes and limited by the free places instead.
    const int paidMinutes = std::min(minutes, TimeLimit());
    const BigNumber amount = Payment(data_->GetMoneyPer(), minutes);
    const int boxes = OfflineBoxes(minutes);
    // Returning here leaves the leave time where it was, so minutes too few to pay for are not
    // used up by this call.
    if (amount == 0 && boxes == 0) return;

    // These minutes are paid now. The one save that stores the money and the boxes also
    // moves the leave time, so a kill at any moment after it never pays them again, and
    // a kill before it leaves nothing of the payment behind.
    PlayerDataSystem& data = *data_;
    data.SetLeaveStageTime(Common::Now());
    if (amount != 0 && Pay) Pay(amount, paidMinutes);
    DropBoxes(boxes);
    data.Save();
}

BigNumber OfflineSystem::Payment(const BigNumber& moneyPer, int minutes) const {
    if (minutes < OFFLINE_TIME_MIN) return BigNumber();
    // Each minute away pays one second's worth of the runners' income.
    return (moneyPer * std::min(minutes, TimeLimit())).Round();
}

int OfflineSystem::Boxes(int minutes, int freePlaces) const {
    // Only full periods count: 100 minutes at 31 per box make 3 boxes, or 2 if just 2 places are
    // free. A period of zero or less brings none and avoids the division.
    const int due = CLONE_BOX_NEED_MIN > 0 ? minutes / CLONE_BOX_NEED_MIN : 0;
    return std::max(0, std::min(due, freePlaces));
}

int OfflineSystem::OfflineBoxes(int minutes) const {
    const PlayerDataSystem& data = *data_;
    int free = 0;
    for (int id = 0; id < PlaceCount(); ++id) {
        // A place is free only with neither a dinosaur nor a box on it; a missing id and an empty
        // one both mean no dinosaur.
        const PlaceSaveState& place = data.GetPlaceState(id);
        if (place.DinosaurID.value_or("").empty() && place.BoxType == BoxType::None) ++free;
    }
    return Boxes(minutes, free);
}

void OfflineSystem::DropBoxes(int boxes) {
    if (boxes <= 0) return;
    ResourceStation& station = *resources_;
    const auto* dinosaurs = station.LoadJson<DinosaurTable>();
    const auto* clone = station.LoadJson<CloneTable>();
    if (dinosaurs == nullptr || clone == nullptr || !DropBox) {
        Log::Error("OfflineSystem: no boxes dropped: the tables or the cloner are unavailable");
        return;
    }
    const PlayerDataSystem& data = *data_;
    const std::string maxDinosaur = data.GetMaxDinosaur();
    // Before any dinosaur is recorded as the highest, the boxes are drawn from the row for level
    // 1.
    const int maxLevel = maxDinosaur.empty() ? 1 : dinosaurs->Level(maxDinosaur);
    const std::string key = std::to_string(maxLevel);
    const int min = clone->Min(key);
    const int max = clone->Max(key);
    for (int i = 0; i < boxes; ++i) {
        // The level is drawn anew for each box, so one payment can bring different dinosaurs; a
        // level the stage lacks costs only that box.
        const int level = Common::CheckValid_Int(platform::Random::Range(min, max + 1), min, max);
        if (const auto id = dinosaurs->LevelToID(data.NowScene(), level))
            DropBox(*id);
        else
            Log::Error("OfflineSystem: stage {0} has no dinosaur of level {1}", data.NowScene(),
                       level);
    }
}

}  // namespace dino
