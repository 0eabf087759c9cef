// Which popups each event lines up or closes.
#include "economy/ValueSystem.h"
#include "platform/Routine.h"
#include "popups/PopupAdsProfit5X.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupOffline.h"
#include "popups/PopupSpeedUp.h"
#include "reactions/Reaction.h"
#include "ui/UIStation.h"

namespace dino {

namespace {

UIStation& Station() {
    return UIStation::Instance();
}

constexpr Reaction Table[] = {
    {GameEventType::BuyRefused,
     [](const GameEvent& e) {
         if (e.Refusal != ActionRefusal::NoSpace) return;
         // Over the shop the notice opens at once: the shop holds the queue's entry.
         if (e.Buy == BuySource::Shop)
             Station().Show<PopupNoSpace>();
         else
             Station().AddToLine(UI::NoSpace, {&PopupNoSpace::PopShow, {}});
     }},
    {GameEventType::NewDinosaurFound,
     [](const GameEvent& e) {
         Station().AddToLine(UI::NewDinosaur,
                             {&PopupNewDinosaur::PopShow, {PopupArg{std::string(e.DinosaurID)}}});
     }},
    // The queue opens a new-dinosaur popup of the same merge (a lower id) first.
    {GameEventType::PlayerLevelUp,
     [](const GameEvent& e) {
         platform::Scheduler::Get().Timer(
             ValueSystem::LevelUpPopupDelay, [level = e.Level, reward = *e.Amount] {
                 Station().AddToLine(UI::LevelUp,
                                     {&PopupLevelUp::PopShow, {PopupArg{level}, PopupArg{reward}}});
             });
     }},
    {GameEventType::RewardCollected,
     [](const GameEvent& e) {
         if (e.Reward == RewardKind::Offline)
             Station().AddToLine(UI::Offline, {PopupOffline::PopShow, {*e.Amount, e.Minutes}});
     }},
    {GameEventType::BoostStarted,
     [](const GameEvent& e) {
         if (e.Boost == CoolDownType::SpeedUp) {
             if (e.FirstStart) Station().AddToLine(UI::SpeedUp, {PopupSpeedUp::PopShow, {}});
         } else if (Station().IsOpen(UI::AdsProfit5X)) {
             if (auto* popup = Station().Canvas<PopupAdsProfit5X>()) popup->Hide();
         }
     }},
    // Over the album that gave the gift, at once: it is no popup the game raises itself.
    {GameEventType::DecorationClaimed,
     [](const GameEvent& e) {
         if (auto* popup = Station().Canvas<PopupNewItem>()) popup->Show(e.Deco, true);
     }},
};

}  // namespace

std::span<const Reaction> PopupReactions() {
    return Table;
}

}  // namespace dino
