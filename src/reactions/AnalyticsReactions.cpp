// What the analytics hear of each event.
#include "reactions/Reaction.h"
#include "services/AnalyticsSystem.h"

namespace dino {

namespace {

// Reports that an ad was asked for; ReportFinish is its counterpart once the reward is collected.
// A kind without a case, such as RewardKind::Offline, reports nothing. Each case returns a void
// call, so no break is needed.
void ReportWatch(RewardKind kind) {
    switch (kind) {
        case RewardKind::SpeedUp:
            return AnalyticsSystem::WatchAds_SpeedUp();
        case RewardKind::Profit5X:
            return AnalyticsSystem::WatchAds_Profit5X();
        case RewardKind::Discount:
            return AnalyticsSystem::WatchAds_Discount();
        case RewardKind::Free:
            return AnalyticsSystem::WatchAds_Free();
        case RewardKind::Upgrade:
            return AnalyticsSystem::WatchAds_Upgrade();
        case RewardKind::LevelUp2X:
            return AnalyticsSystem::WatchAds_LevelUp2X();
        case RewardKind::Offline2X:
            return AnalyticsSystem::WatchAds_Offline2X();
        default:
            return;
    }
}

// Covers the same seven kinds as ReportWatch. A kind added to only one of the two switches would
// have its requests counted without its rewards, or the other way round.
void ReportFinish(RewardKind kind) {
    switch (kind) {
        case RewardKind::SpeedUp:
            return AnalyticsSystem::FinishAds_SpeedUp();
        case RewardKind::Profit5X:
            return AnalyticsSystem::FinishAds_Profit5X();
        case RewardKind::Discount:
            return AnalyticsSystem::FinishAds_Discount();
        case RewardKind::Free:
            return AnalyticsSystem::FinishAds_Free();
        case RewardKind::Upgrade:
            return AnalyticsSystem::FinishAds_Upgrade();
        case RewardKind::LevelUp2X:
            return AnalyticsSystem::FinishAds_LevelUp2X();
        case RewardKind::Offline2X:
            return AnalyticsSystem::FinishAds_Offline2X();
        default:
            return;
    }
}

// Pairs each event type with its handler. The handlers capture nothing, so whatever they report
// has to come with the event. For RateAnswered the level is that of the player's highest dinosaur:
// 8 or less counts for the first prompt, 9 for the second and 12 for the third, while an answer at
// 10, 11 or above 12 is not reported.
constexpr Reaction Table[] = {
    {GameEventType::NewDinosaurFound,
     [](const GameEvent& e) {
         AnalyticsSystem::NewDinosaur(e.Level);
         AnalyticsSystem::NewDinosaurSecondary(e.Level);
     }},
    {GameEventType::PlayerLevelUp, [](const GameEvent& e) { AnalyticsSystem::LevelUp(e.Level); }},
    {GameEventType::AdRequested, [](const GameEvent& e) { ReportWatch(e.Reward); }},
    {GameEventType::RewardCollected, [](const GameEvent& e) { ReportFinish(e.Reward); }},
    {GameEventType::RateAnswered,
     [](const GameEvent& e) {
         // Each of the three prompts is counted on its own.
         if (e.Level <= 8)
             AnalyticsSystem::Rate1(e.Accepted);
         else if (e.Level == 9)
             AnalyticsSystem::Rate2(e.Accepted);
         else if (e.Level == 12)
             AnalyticsSystem::Rate3(e.Accepted);
     }},
    {GameEventType::CrossPromoOpened,
     [](const GameEvent&) { AnalyticsSystem::ClickOptionCrossPromoAds(); }},
    {GameEventType::NewDinosaurShared,
     [](const GameEvent& e) { AnalyticsSystem::ShareNewDinosaur(e.Level); }},
};

}  // namespace

// The span points into the constant Table, which lives as long as the program, so callers may keep
// it. Table is in the unnamed namespace and does not clash with the tables of the same name in the
// other reaction files.
std::span<const Reaction> AnalyticsReactions() {
    return Table;
}

}  // namespace dino
