#pragma once
// One touch gesture at a time, played as a player's finger would: a tap is a press
// and a release on the next frame; a drag presses, moves over several frames and
// releases. One pointer event per frame, from a fixed buffer.
#include <array>

#include "platform/IPlatform.h"
#include "platform/Math.h"
#include "simulation/SteadyBot.h"

namespace dino::autoplay {

class BotInput;

class Finger {
public:
    // A drag is a press, its moves and a release, one a frame: the simulated bot's drag.
    static constexpr int DragMoves = simulation::SteadyBot::DragFrames - 2;

    void Tap(platform::Vec2 at);
    void Drag(platform::Vec2 from, platform::Vec2 to, int moves = DragMoves);
    void Key(platform::Key key);
    bool Busy() const { return next_ < count_; }
    // Pushes this frame's event of the gesture, if one is left.
    void Step(BotInput& input);

private:
    static constexpr int MaxSteps = DragMoves + 4;
    void Add(platform::InputEvent e);

    std::array<platform::InputEvent, MaxSteps> steps_{};
    int count_ = 0;
    int next_ = 0;
};

}  // namespace dino::autoplay
