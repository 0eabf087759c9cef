#pragma once
// The bot as a whole: before every frame it plays the next event of its current
// gesture, or, once the last one has had time to settle, looks at the game and
// decides the next. It reads the game and touches it only through the input queue.
#include <cstdint>

#include "autoplay/BotBrain.h"
#include "autoplay/BotView.h"
#include "autoplay/Finger.h"
#include "simulation/SteadyBot.h"

namespace dino::platform {
class Engine;
}

namespace dino::autoplay {

class BotInput;

class Bot {
public:
    // The rhythm the simulated bot keeps too.
    static constexpr int SettleFrames = simulation::SteadyBot::SettleFrames;  // after a gesture
    static constexpr int IdleFrames = simulation::SteadyBot::IdleFrames;      // nothing to do

    Bot(platform::Engine& engine, BotInput& input, bool watchAds);

    void BeforeFrame();
    // In the middle of a gesture.
    bool Busy() const { return finger_.Busy(); }
    const BotBrain& brain() const { return brain_; }
    const BotView& view() const { return view_; }

private:
    uint64_t Signature() const;

    BotInput& input_;
    BotView view_;
    BotBrain brain_;
    Finger finger_;
    int wait_ = 0;
    BotAction pending_ = BotAction::None;
    uint64_t before_ = 0;
};

}  // namespace dino::autoplay
