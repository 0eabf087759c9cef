/*
 * Keeps one list of handlers for each event kind and calls them, in the order they subscribed,
 * whenever an event of that kind is raised. Subscribe appends to a list and hands out a ticket,
 * and Unsubscribe finds the handler again by that ticket alone. The counter raising_ ties the
 * methods together: while it is above zero a Raise is still walking a list, so Unsubscribe only
 * empties entries and leaves the lists at their length.
 */
#include "actions/GameEvents.h"

#include <algorithm>

namespace dino {

// The switch has no default, so a compiler with switch warnings on can point at a kind added
// without a name. Count, or a value outside the enum, ends at the "?" below.
std::string_view ToString(GameEventType type) {
    switch (type) {
        case GameEventType::DinosaurBought:
            return "DinosaurBought";
        case GameEventType::BuyRefused:
            return "BuyRefused";
        case GameEventType::DinosaurPickedUp:
            return "DinosaurPickedUp";
        case GameEventType::DinosaurMoved:
            return "DinosaurMoved";
        case GameEventType::DinosaursSwapped:
            return "DinosaursSwapped";
        case GameEventType::DinosaurSwappedWithBox:
            return "DinosaurSwappedWithBox";
        case GameEventType::DinosaursMerged:
            return "DinosaursMerged";
        case GameEventType::NewDinosaurFound:
            return "NewDinosaurFound";
        case GameEventType::PlayerLevelUp:
            return "PlayerLevelUp";
        case GameEventType::DinosaurSold:
            return "DinosaurSold";
        case GameEventType::DinosaurSentToTrack:
            return "DinosaurSentToTrack";
        case GameEventType::DinosaurCalledBack:
            return "DinosaurCalledBack";
        case GameEventType::RunnerTapped:
            return "RunnerTapped";
        case GameEventType::LapPaid:
            return "LapPaid";
        case GameEventType::BoxLanded:
            return "BoxLanded";
        case GameEventType::BoxOpened:
            return "BoxOpened";
        case GameEventType::DiscountGranted:
            return "DiscountGranted";
        case GameEventType::AdRequested:
            return "AdRequested";
        case GameEventType::RewardCollected:
            return "RewardCollected";
        case GameEventType::BoostStarted:
            return "BoostStarted";
        case GameEventType::DecorationClaimed:
            return "DecorationClaimed";
        case GameEventType::NewDinosaurPresented:
            return "NewDinosaurPresented";
        case GameEventType::ButtonPressed:
            return "ButtonPressed";
        case GameEventType::PopupPresented:
            return "PopupPresented";
        case GameEventType::PopupRequested:
            return "PopupRequested";
        case GameEventType::BonusRunnerShown:
            return "BonusRunnerShown";
        case GameEventType::DinosaurPlaced:
            return "DinosaurPlaced";
        case GameEventType::TwoRunnersOnTrack:
            return "TwoRunnersOnTrack";
        case GameEventType::BinShown:
            return "BinShown";
        case GameEventType::DinosaurTouched:
            return "DinosaurTouched";
        case GameEventType::LessonDinosaurSettled:
            return "LessonDinosaurSettled";
        case GameEventType::RateAnswered:
            return "RateAnswered";
        case GameEventType::CrossPromoOpened:
            return "CrossPromoOpened";
        case GameEventType::NewDinosaurShared:
            return "NewDinosaurShared";
        case GameEventType::GameStarted:
            return "GameStarted";
        case GameEventType::Count:
            break;
    }
    return "?";
}

// Tickets are counted across all kinds, which is why Unsubscribe needs no kind. The type must be a
// real one: the array has no list for Count.
int GameEvents::Subscribe(GameEventType type, Handler handler) {
    const int ticket = nextTicket_++;
    handlers_[static_cast<size_t>(type)].push_back({ticket, std::move(handler)});
    return ticket;
}

void GameEvents::Unsubscribe(int ticket) {
    for (auto& list : handlers_)
        for (Entry& entry : list)
            if (entry.Ticket == ticket) entry.Call.Clear();
    // Erasing now would shift the entries under the index of a running Raise, which would then
    // skip a handler. The emptied entry stays behind until a later Unsubscribe outside a raise.
    if (raising_ > 0) return;
    // Sweeps every list, so entries emptied during earlier raises go too.
    for (auto& list : handlers_)
        std::erase_if(list, [](const Entry& entry) { return !entry.Call; });
}

void GameEvents::Raise(const GameEvent& event) {
    auto& list = handlers_[static_cast<size_t>(event.Type)];
    // A count and not a flag, because a handler may raise another event: the inner Raise takes it
    // from 2 back to 1, and the outer walk stays protected.
    ++raising_;
    // By index: a handler may subscribe more (they hear the next event, not this one).
    const size_t count = list.size();
    // With three handlers, one of which subscribes a fourth, count stays 3. An entry emptied by an
    // earlier handler in the same walk is passed over.
    for (size_t i = 0; i < count; ++i)
        if (list[i].Call) list[i].Call(event);
    --raising_;
}

}  // namespace dino
