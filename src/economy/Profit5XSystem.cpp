/*
 * Supplies the profit boost's side of a shared cooldown through overridden hooks. The end time is
 * read from and written to the player's save, with no copy held here, and the time to add comes
 * from the value table. The remaining hooks send the analytics reports and close the offer popup.
 */
#include "economy/Profit5XSystem.h"

#include "assets/ResourceStation.h"
#include "data/ValueTable.h"
#include "popups/PopupAdsProfit5X.h"
#include "save/PlayerDataSystem.h"
#include "services/AnalyticsSystem.h"
#include "ui/UIStation.h"

namespace dino {

platform::DateTime Profit5XSystem::EndTime() const {
    return PlayerDataSystem::Instance().GetProfit5XEndTime();
}

void Profit5XSystem::SetEndTime(const platform::DateTime& end) {
    PlayerDataSystem::Instance().SetProfit5XEndTime(end);
}

std::optional<int> Profit5XSystem::AddTime() const {
    const auto* table = ResourceStation::Instance().LoadJson<ValueTable>();
    if (table == nullptr) return std::nullopt;
    return table->Profit5X_Second();
}

void Profit5XSystem::ReportWatch() {
    AnalyticsSystem::WatchAds_Profit5X();
}

void Profit5XSystem::ReportFinish() {
    AnalyticsSystem::FinishAds_Profit5X();
}

void Profit5XSystem::AfterReward() {
    UIStation& station = UIStation::Instance();
    // The offer may already be closed when the reward arrives; then there is nothing to hide.
    if (!station.IsOpen(UI::AdsProfit5X)) return;
    if (auto* popup = station.Canvas<PopupAdsProfit5X>()) popup->Hide();
}

}  // namespace dino
