#pragma once
// Writes the full game's moves into a play log as the game actions raise them, each
// with the session's frame, and a checkpoint of the progress when asked.
#include <array>
#include <cstdint>

#include "actions/GameEvent.h"
#include "simulation/PlayLog.h"

namespace dino {
class GameEvents;
}

namespace dino::autoplay {

class PlayRecorder {
public:
    PlayRecorder(simulation::PlayLog& log, const int64_t& frame) : log_(log), frame_(frame) {}
    ~PlayRecorder() { Detach(); }
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // Listens to the game scene's actions (again after each boot).
    void Attach(GameEvents& events);
    void Detach();
    // The progress now, at the session's frame.
    void Checkpoint();

private:
    void Record(const GameEvent& e);

    simulation::PlayLog& log_;
    const int64_t& frame_;
    GameEvents* events_ = nullptr;
    std::array<int, static_cast<size_t>(GameEventType::Count)> tickets_{};
    int64_t laps_ = 0;
};

}  // namespace dino::autoplay
