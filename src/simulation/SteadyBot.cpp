/*
 * Splits each move over two calls of Look: the first chooses it and returns its gesture's last
 * frame, the second, made on that frame, plays it.
 */
#include "simulation/SteadyBot.h"

#include "simulation/Simulation.h"

namespace dino::simulation {

int SteadyBot::GestureFrames(BotAction action) {
    switch (action) {
        case BotAction::SaleLesson:
        case BotAction::Merge:
        case BotAction::ToTrack:
        case BotAction::Sell:
            return DragFrames;
        default:
            return TapFrames;
    }
}

int64_t SteadyBot::Look(Simulation& game) {
    const int64_t now = game.frame();
    // Tested for equality, so the caller must come back on exactly the returned frame.
    if (pendingAt_ == now) {
        if (!game.Play(pending_)) refused_ = pending_.action;
        pendingAt_ = -1;
        return now + 1 + SettleFrames;
    }
    choices_.Tick(lastLook_ < 0 ? 1 : static_cast<int>(now - lastLook_));
    lastLook_ = now;
    if (refused_ != BotAction::None) choices_.Rest(std::exchange(refused_, BotAction::None));
    const BotMove move = choices_.Decide(game.Sight());
    if (move.action == BotAction::None) return now + 1 + IdleFrames;
    pending_ = move;
    // Chosen on frame 100, a tap plays on 101, a drag on 113.
    pendingAt_ = now + GestureFrames(move.action) - 1;
    return pendingAt_;
}

}  // namespace dino::simulation
