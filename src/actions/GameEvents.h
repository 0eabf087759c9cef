#pragma once
// The game's event bus: each concern subscribes a handler per event kind once, at the
// scene's start; raising walks the kind's handlers in subscription order and allocates
// nothing.
#include <array>
#include <vector>

#include "actions/GameEvent.h"
#include "platform/Action.h"

namespace dino {

class GameEvents {
public:
    using Handler = platform::Action<void(const GameEvent&)>;

    // Returns a ticket for Unsubscribe.
    int Subscribe(GameEventType type, Handler handler);
    void Unsubscribe(int ticket);
    void Raise(const GameEvent& event);

private:
    struct Entry {
        int Ticket;
        Handler Call;
    };
    std::array<std::vector<Entry>, static_cast<size_t>(GameEventType::Count)> handlers_;
    int nextTicket_ = 1;
    int raising_ = 0;
};

}  // namespace dino
