/*
 * Adds up a checkpoint's purchases over all kinds and decides which game events belong in a log.
 */
#include "simulation/PlayLog.h"

namespace dino::simulation {

int Checkpoint::Purchases() const {
    int n = 0;
    // Two of one kind and three of another give 5; an empty map gives 0.
    for (const auto& [kind, times] : purchases) n += times;
    return n;
}

bool PlayLog::Keeps(GameEventType type) {
    switch (type) {
        case GameEventType::DinosaurBought:
        case GameEventType::DinosaurMoved:
        case GameEventType::DinosaursSwapped:
        case GameEventType::DinosaurSwappedWithBox:
        case GameEventType::DinosaursMerged:
        case GameEventType::DinosaurSold:
        case GameEventType::DinosaurSentToTrack:
        case GameEventType::DinosaurCalledBack:
        case GameEventType::BoxLanded:
        case GameEventType::BoxOpened:
        case GameEventType::DiscountGranted:
        case GameEventType::RewardCollected:
        case GameEventType::BoostStarted:
        case GameEventType::DecorationClaimed:
            return true;
        // A newly added event type is left out until it is listed above.
        default:
            return false;
    }
}

}  // namespace dino::simulation
