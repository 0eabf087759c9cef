#pragma once
// The full game's side of the bot's choices: the shared choices (simulation/BotChoices)
// made from what the bot sees on the screen, each move turned into the gesture that
// plays it: a tap on a place or a button, a drag between places, onto the track or the
// sell area, the Back key.
#include <cstdint>

#include "simulation/BotChoices.h"

namespace dino::autoplay {

class BotView;
class Finger;

using simulation::BotAction;
using simulation::BotActionName;

class BotBrain {
public:
    static constexpr int RestFrames = simulation::BotChoices::RestFrames;
    static constexpr int SpeedUpRestFrames = simulation::BotChoices::SpeedUpRestFrames;
    static constexpr int SellRestFrames = simulation::BotChoices::SellRestFrames;
    static constexpr int StuckPopupFrames = simulation::BotChoices::StuckPopupFrames;

    explicit BotBrain(bool watchAds) : choices_(watchAds) {}

    // Chooses one gesture and gives it to the finger; None when there is nothing to do.
    BotAction Decide(const BotView& view, Finger& finger);
    // Called once per frame.
    void Tick(int frames = 1) { choices_.Tick(frames); }
    // The last action did not change what the bot sees.
    void Rest(BotAction action, int frames = RestFrames) { choices_.Rest(action, frames); }
    bool watchAds() const { return choices_.watchAds(); }
    int64_t count(BotAction action) const { return choices_.count(action); }

private:
    simulation::BotChoices choices_;
};

}  // namespace dino::autoplay
