#pragma once
// The full game's bot as a simulated player: the same choices (BotChoices) from the
// same sight, on the full game bot's rhythm: a look every IdleFrames while there is
// nothing to do; a move takes the frames of its gesture (a tap two, a drag a press,
// its moves and a release), happens on the gesture's last frame, and is followed by
// SettleFrames before the next look. A move the rules refuse rests, as one that changed
// nothing on the screen does.
#include "simulation/BotChoices.h"
#include "simulation/Player.h"

namespace dino::simulation {

class SteadyBot : public Player {
public:
    static constexpr int SettleFrames = 24;
    static constexpr int IdleFrames = 12;
    static constexpr int TapFrames = 2;
    static constexpr int DragFrames = 14;

    explicit SteadyBot(bool watchAds) : choices_(watchAds) {}

    int64_t Look(Simulation& game) override;
    const BotChoices& choices() const { return choices_; }
    static int GestureFrames(BotAction action);

private:
    BotChoices choices_;
    int64_t lastLook_ = -1;
    // A move waits for the last frame of its gesture.
    BotMove pending_;
    int64_t pendingAt_ = -1;
    // The last move was refused: it rests from the next look on.
    BotAction refused_ = BotAction::None;
};

}  // namespace dino::simulation
