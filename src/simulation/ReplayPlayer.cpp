/*
 * Hands the log's steps to the simulation in order and answers with the frame of the next look.
 */
#include "simulation/ReplayPlayer.h"

#include <limits>

#include "platform/Log.h"
#include "simulation/Simulation.h"

namespace dino::simulation {

int64_t ReplayPlayer::Look(Simulation& game) {
    const int64_t now = game.frame();
    while (next_ < log_.steps.size() && log_.steps[next_].frame <= now) {
        const PlayStep& step = log_.steps[next_];
        if (!game.Replay(step)) {
            if (waitingSince_ < 0) waitingSince_ = now;
            // The wait starts at the first refusal, not at the step's own frame: refused at 1000,
            // it is tried through 1599 and left out if refused again at 1600.
            if (now - waitingSince_ < MaxDelayFrames) return now + 1;
            platform::Log::Warning("Replay: {} of {} at frame {} never allowed; left out",
                                   ToString(step.type), step.kind, step.frame);
            ++dropped_;
        } else if (waitingSince_ >= 0) {
            ++delayed_;
            delayFrames_ += now - step.frame;
        }
        waitingSince_ = -1;
        ++next_;
    }
    // With no steps left, it asks for no further look.
    return next_ < log_.steps.size() ? log_.steps[next_].frame
                                     : std::numeric_limits<int64_t>::max();
}

}  // namespace dino::simulation
