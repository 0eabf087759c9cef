/*
 * Turns game events into named records and hands them to one of two sinks. Every event method
 * builds a small function that takes a sink; SendAnalytics or SendSecondaryAnalytics decides
 * whether it runs, after checking the cheat mode and preparing the back-end on first use. The
 * state lives in the singleton instance, which the static methods reach through Instance().
 */
#include "services/AnalyticsSystem.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "save/DataFolder.h"
#include "services/AnalyticsUserId.h"
#include "services/JsonLinesAnalyticsSink.h"

namespace dino {

using platform::Log;

// The file paths are built here from the data folder of that moment, so the folder has to be
// settled before the instance is first used.
AnalyticsSystem::AnalyticsSystem()
    : engine_(std::make_unique<JsonLinesAnalyticsSink>(EngineBackend,
                                                       DataFolder::Get() / EngineFileName)),
      secondary_(std::make_unique<JsonLinesAnalyticsSink>(SecondaryBackend,
                                                          DataFolder::Get() / SecondaryFileName)) {}

void AnalyticsSystem::SetCheatMode(std::function<bool()> source) {
    Instance().cheatMode_ = std::move(source);
}

bool AnalyticsSystem::CheatMode() {
    const auto& source = Instance().cheatMode_;
    // An unset source counts as cheat mode off. The source is asked anew for each event, so a
    // switch during play takes effect at once.
    return source && source();
}

void AnalyticsSystem::Init() {
    AnalyticsSystem& self = Instance();
    if (self.IsInit) return;
    // The id is set before IsInit, and SendAnalytics calls Init before sending, so the first event
    // already carries it.
    self.engine_->SetUserId(AnalyticsUserId::LoadOrCreate(DataFolder::Get()));
    self.IsInit = true;
}

void AnalyticsSystem::SendAnalytics(const Send& send) {
    // Checked before Init, so an event dropped by the cheat mode does not load or create a user
    // id.
    if (CheatMode()) return;
    Init();
    send(*Instance().engine_);
}

bool AnalyticsSystem::SecondaryInit() {
    AnalyticsSystem& self = Instance();
    if (self.IsSecondaryInit) return true;
    // Runs again on every attempt until it succeeds once; each failure is logged and costs only
    // the event at hand.
    const DependencyStatus status = self.secondary_->CheckDependencies();
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all analytics dependencies: {0}", ToString(status));
        return false;
    }
    self.IsSecondaryInit = true;
    return true;
}

void AnalyticsSystem::SendSecondaryAnalytics(const Send& send) {
    if (CheatMode()) return;
    if (SecondaryInit()) send(*Instance().secondary_);
}

void AnalyticsSystem::Named(const char* name) {
    // The null second argument means an event without parameters.
    SendAnalytics([name](IAnalyticsSink& sink) { sink.Send(name, nullptr); });
}

void AnalyticsSystem::Rate(const char* name, bool isRate) {
    SendAnalytics([name, isRate](IAnalyticsSink& sink) { sink.Send(name, {{"IsRate", isRate}}); });
}

void AnalyticsSystem::LevelUp(int level) {
    // The level is part of the event name: level 7 is sent as "LevelUp_7", with no parameter.
    SendAnalytics(
        [level](IAnalyticsSink& sink) { sink.Send(fmt::format("LevelUp_{0}", level), nullptr); });
}

void AnalyticsSystem::NewDinosaur(int dinosaurLevel) {
    SendAnalytics([dinosaurLevel](IAnalyticsSink& sink) {
        sink.Send(fmt::format("NewDinosaur_{0}", dinosaurLevel), nullptr);
    });
}

void AnalyticsSystem::NewDinosaurSecondary(int dinosaurLevel) {
    // Level 12 is still sent, 13 is not. Returning here also spares the dependency check for
    // levels that would not be reported.
    if (dinosaurLevel > LevelSendAnalytics) return;
    SendSecondaryAnalytics([dinosaurLevel](IAnalyticsSink& sink) {
        sink.Send(fmt::format("NewDinosaur_{0}", dinosaurLevel), nullptr);
    });
}

void AnalyticsSystem::ShareNewDinosaur(int dinosaurLevel) {
    SendAnalytics([dinosaurLevel](IAnalyticsSink& sink) {
        sink.Send(fmt::format("ShareNewDinosaur_{0}", dinosaurLevel), nullptr);
    });
}

void AnalyticsSystem::FinishTips(FeatureTip featureTip) {
    SendAnalytics([featureTip](IAnalyticsSink& sink) {
        // One tip gives a name such as "FinishTips_OpenBox"; a set of several would put them all
        // in one name, as in "FinishTips_ClickBuy1st, NewBox".
        sink.Send("FinishTips_" + ToString(featureTip), nullptr);
    });
}

void AnalyticsSystem::Rate1(bool isRate) {
    Rate("Rate1", isRate);
}
void AnalyticsSystem::Rate2(bool isRate) {
    Rate("Rate2", isRate);
}
void AnalyticsSystem::Rate3(bool isRate) {
    Rate("Rate3", isRate);
}

// The watch and finish events below are independent: nothing here checks that a finish follows a
// watch, so the callers keep the pairs in step.
void AnalyticsSystem::WatchAds_SpeedUp() {
    Named("WatchAds_SpeedUp");
}
void AnalyticsSystem::FinishAds_SpeedUp() {
    Named("FinishAds_SpeedUp");
}
void AnalyticsSystem::WatchAds_Profit5X() {
    Named("WatchAds_Profit5X");
}
void AnalyticsSystem::FinishAds_Profit5X() {
    Named("FinishAds_Profit5X");
}
void AnalyticsSystem::WatchAds_Discount() {
    Named("WatchAds_Discount");
}
void AnalyticsSystem::FinishAds_Discount() {
    Named("FinishAds_Discount");
}
void AnalyticsSystem::WatchAds_Free() {
    Named("WatchAds_Free");
}
void AnalyticsSystem::FinishAds_Free() {
    Named("FinishAds_Free");
}
void AnalyticsSystem::WatchAds_Upgrade() {
    Named("WatchAds_Upgrade");
}
void AnalyticsSystem::FinishAds_Upgrade() {
    Named("FinishAds_Upgrade");
}
void AnalyticsSystem::WatchAds_LevelUp2X() {
    Named("WatchAds_LevelUp2X");
}
void AnalyticsSystem::FinishAds_LevelUp2X() {
    Named("FinishAds_LevelUp2X");
}
void AnalyticsSystem::WatchAds_Offline2X() {
    Named("WatchAds_Offline2X");
}
void AnalyticsSystem::FinishAds_Offline2X() {
    Named("FinishAds_Offline2X");
}

void AnalyticsSystem::ClickOptionCrossPromoAds() {
    // Sent even in the cheat mode.
    Init();
    // Goes to the engine sink directly, because SendAnalytics would drop it in the cheat mode;
    // that is why Init is called by hand first.
    Instance().engine_->Send("ClickOptionCrossPromoAds", nullptr);
}

}  // namespace dino
