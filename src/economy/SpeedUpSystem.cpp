/*
 * Supplies the speed-up's side of a shared cooldown: the end time lives in the player's save, the
 * time to add comes from the value table, and a start from idle also queues a confirmation popup.
 */
#include "economy/SpeedUpSystem.h"

#include "assets/ResourceStation.h"
#include "data/ValueTable.h"
#include "popups/PopupSpeedUp.h"
#include "save/PlayerDataSystem.h"
#include "services/AnalyticsSystem.h"
#include "ui/UIStation.h"

namespace dino {

platform::DateTime SpeedUpSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetSpeedUpEndTime();
}

void SpeedUpSystem::SetEndTime(const platform::DateTime& end) {
    PlayerDataSystem::Instance().SetSpeedUpEndTime(end);
}

// An empty result, unlike a zero, tells the caller that the table could not be loaded.
std::optional<int> SpeedUpSystem::AddTime() const {
    const auto* table = ResourceStation::Instance().LoadJson<ValueTable>();
    if (table == nullptr) return std::nullopt;
    return table->SpeedUp_Second();
}

void SpeedUpSystem::ReportWatch() {
    AnalyticsSystem::WatchAds_SpeedUp();
}

void SpeedUpSystem::ReportFinish() {
    AnalyticsSystem::FinishAds_SpeedUp();
}

void SpeedUpSystem::StartFromIdle() {
    UIStation::Instance().AddToLine(UI::SpeedUp, {PopupSpeedUp::PopShow, {}});
    SetState(CoolDownStateNow::Running);
}

}  // namespace dino
