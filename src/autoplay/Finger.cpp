/*
 * Fills a step buffer with one gesture and hands it out one event per Step; starting a new gesture
 * discards whatever is left of the old one, so check Busy first.
 */
#include "autoplay/Finger.h"

#include <algorithm>

#include "autoplay/BotInput.h"

namespace dino::autoplay {

using platform::InputEvent;

void Finger::Add(InputEvent e) {
    if (count_ < MaxSteps) steps_[static_cast<size_t>(count_++)] = e;
}

void Finger::Tap(platform::Vec2 at) {
    count_ = next_ = 0;
    Add({InputEvent::Type::PointerDown, at});
    Add({InputEvent::Type::PointerUp, at});
}

void Finger::Drag(platform::Vec2 from, platform::Vec2 to, int moves) {
    count_ = next_ = 0;
    moves = std::clamp(moves, 1, DragMoves);
    Add({InputEvent::Type::PointerDown, from});
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves from x 0 to 120, the points are 30, 60, 90 and 120, so the pointer reaches
        // the target before the release.
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        Add({InputEvent::Type::PointerMove, from + (to - from) * t});
    }
    Add({InputEvent::Type::PointerUp, to});
}

void Finger::Key(platform::Key key) {
    count_ = next_ = 0;
    Add({InputEvent::Type::KeyDown, {}, key});
    Add({InputEvent::Type::KeyUp, {}, key});
}

void Finger::Step(BotInput& input) {
    if (Busy()) input.Push(steps_[static_cast<size_t>(next_++)]);
}

}  // namespace dino::autoplay
