// Which popups each event lines up or closes.
#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "economy/ValueSystem.h"
#include "platform/Routine.h"
#include "platform/World.h"
#include "popups/PopupAdsProfit5X.h"
#include "popups/PopupAdsUpgrade.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupExport.h"
#include "popups/PopupImport.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupOffline.h"
#include "popups/PopupOption.h"
#include "popups/PopupRate.h"
#include "popups/PopupShare.h"
#include "popups/PopupShop.h"
#include "popups/PopupSpeedUp.h"
#include "reactions/Reaction.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "services/StoreLink.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomRight.h"
#include "ui/UIStation.h"

namespace dino {

namespace {

UIStation& Station() {
    return UIStation::Instance();
}

// Opens the popup an event asks for in one of two ways: AddToLine puts it in the queue under its
// UI entry, while Show and Canvas reach the popup directly and leave the queue alone. Kinds
// without a case do nothing here; PopupKind::Rate, for one, is lined up by FollowNewDinosaur.
void Request(const GameEvent& e) {
    UIStation& station = Station();
    switch (e.Popup) {
        case PopupKind::Shop:
            return station.AddToLine(UI::Shop, {&PopupShop::PopShow, {}});
        case PopupKind::Album:
            return station.AddToLine(UI::Album, {&PopupAlbum::PopShow, {}});
        case PopupKind::Options:
            return station.AddToLine(UI::Option, {&PopupOption::PopShow, {}});
        case PopupKind::Profit5XOffer:
            return station.AddToLine(UI::AdsProfit5X, {PopupAdsProfit5X::PopShow, {}});
        // Over the options or the shop that asked, at once: they hold the queue's entry.
        case PopupKind::Export:
            station.Show<PopupExport>();
            return;
        case PopupKind::Import:
            station.Show<PopupImport>();
            return;
        case PopupKind::NoSpace:
            station.Show<PopupNoSpace>();
            return;
        case PopupKind::BringBack:
            // The import popup serves two requests: Import opens it with the plain Show, this one
            // with ShowReplaced.
            if (auto* popup = station.Canvas<PopupImport>()) popup->ShowReplaced();
            return;
        // Over the album that asked.
        case PopupKind::NewItem:
            // The flag is false for a decoration that is only being looked at; DecorationClaimed
            // opens the same popup with true.
            if (auto* popup = station.Canvas<PopupNewItem>()) popup->Show(e.Decoration, false);
            return;
        case PopupKind::Share:
            // This is the Show that also sets up the dinosaur; the plain one would open the popup
            // without choosing any.
            if (auto* popup = station.Canvas<PopupShare>()) popup->Show(std::string(e.DinosaurID));
            return;
        case PopupKind::UpgradeOffer:
            // Without a subject there is no dinosaur to upgrade, so no offer opens.
            if (e.Subject == nullptr) return;
            // The callback captures nothing and gets the dinosaur back as an argument. It upgrades
            // only when the offer was accepted and the pointer is not null.
            if (auto* offer = station.Canvas<PopupAdsUpgrade>())
                offer->Show(std::string(e.DinosaurID), e.Subject,
                            [](const std::string&, bool isUpgrade, Dinosaur* dinosaur) {
                                if (isUpgrade && dinosaur)
                                    GameActions::Instance().Upgrade(*dinosaur);
                            });
            return;
        default:
            return;
    }
}

// A new kind may open the shop's and the album's hints and, at some levels, the rating.
void FollowNewDinosaur() {
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!table) return;
    // The level is that of the highest dinosaur the player has, which need not be the one in the
    // popup that just closed.
    const int level = table->Level(PlayerDataSystem::Instance().GetMaxDinosaur());
    platform::World& world = platform::World::Get();
    if (level >= PopupNewDinosaur::SHOP_LEVEL)
        if (auto* bottom = world.FindObjectOfType<CanvasBottom>()) bottom->ShowTip(true);
    // Only multiples of the interval show this hint: with an interval of 3 it would be levels 3,
    // 6, 9 and so on.
    if (level % PopupNewDinosaur::INTERVAL_Furniture == 0)
        if (auto* bottomRight = world.FindObjectOfType<CanvasBottomRight>()) bottomRight->ShowTip();
    // The rating needs a listed level, no earlier choice to rate and a store page that can be
    // opened. Closing the prompt does not set IsRate, so the next listed level asks again.
    if (PopupNewDinosaur::IsRateLevel(level) && !PreferenceSystem::IsRate() && StoreLink::CanRate())
        Station().AddToLine(UI::Rate, {&PopupRate::PopShow, {}});
}

// Each handler works from its event alone, as none captures anything. What a popup needs later is
// copied into the queue's arguments or into a timer's callback, because the event is only a
// reference during the call.
constexpr Reaction Table[] = {
    {GameEventType::BuyRefused,
     [](const GameEvent& e) {
         // Refusals for other reasons open no popup here.
         if (e.Refusal != ActionRefusal::NoSpace) return;
         // Over the shop the notice opens at once: the shop holds the queue's entry.
         if (e.Buy == BuySource::Shop)
             Station().Show<PopupNoSpace>();
         else
             Station().AddToLine(UI::NoSpace, {&PopupNoSpace::PopShow, {}});
     }},
    {GameEventType::NewDinosaurFound,
     [](const GameEvent& e) {
         // The id becomes a string of its own, so the queue can open the popup after the event is
         // gone.
         Station().AddToLine(UI::NewDinosaur,
                             {&PopupNewDinosaur::PopShow, {PopupArg{std::string(e.DinosaurID)}}});
     }},
    // The queue opens a new-dinosaur popup of the same merge (a lower id) first.
    {GameEventType::PlayerLevelUp,
     [](const GameEvent& e) {
         // The level and the amount are copied into the callback because the event no longer
         // exists when the timer fires. The amount is read without a check, so a PlayerLevelUp
         // event must carry one.
         platform::Scheduler::Get().Timer(
             ValueSystem::LevelUpPopupDelay, [level = e.Level, reward = *e.Amount] {
                 Station().AddToLine(UI::LevelUp,
                                     {&PopupLevelUp::PopShow, {PopupArg{level}, PopupArg{reward}}});
             });
     }},
    {GameEventType::RewardCollected,
     [](const GameEvent& e) {
         // Offline2X and the other kinds open nothing here. The amount is read only after this
         // test, so just the Offline kind has to carry one.
         if (e.Reward == RewardKind::Offline)
             Station().AddToLine(UI::Offline, {PopupOffline::PopShow, {*e.Amount, e.Minutes}});
     }},
    {GameEventType::BoostStarted,
     [](const GameEvent& e) {
         // Two boost cases share this handler: SpeedUp shows its confirmation on a first start
         // only, and any other boost closes the profit offer if it is open.
         if (e.Boost == CoolDownType::SpeedUp) {
             if (e.FirstStart) Station().AddToLine(UI::SpeedUp, {PopupSpeedUp::PopShow, {}});
         } else if (Station().IsOpen(UI::AdsProfit5X)) {
             // Reached only while the offer is open, so a closed one is not fetched just to be
             // hidden.
             if (auto* popup = Station().Canvas<PopupAdsProfit5X>()) popup->Hide();
         }
     }},
    // Over the album that gave the gift, at once: it is no popup the game raises itself.
    {GameEventType::DecorationClaimed,
     [](const GameEvent& e) {
         if (auto* popup = Station().Canvas<PopupNewItem>()) popup->Show(e.Decoration, true);
     }},
    {GameEventType::PopupRequested, Request},
    {GameEventType::PopupPresented,
     [](const GameEvent& e) {
         // The hints and the rating wait for the new-dinosaur popup to close; its other moments
         // start nothing.
         if (e.Popup == PopupKind::NewDinosaur && e.Moment == PresentMoment::Closed)
             FollowNewDinosaur();
     }},
};

}  // namespace

// The span refers to the constant Table and copies nothing, so it stays valid after the call.
std::span<const Reaction> PopupReactions() {
    return Table;
}

}  // namespace dino
