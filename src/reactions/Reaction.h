#pragma once
// One row of a reaction table: what a concern does when an event of a kind is raised.
#include <span>

#include "actions/GameEvent.h"

namespace dino {

struct Reaction {
    GameEventType Type;
    void (*React)(const GameEvent& event);
};

// Each concern's table, in the order its rows run.
std::span<const Reaction> SoundReactions();
std::span<const Reaction> ParticleReactions();
std::span<const Reaction> AnalyticsReactions();
std::span<const Reaction> PopupReactions();
std::span<const Reaction> TutorialReactions();

}  // namespace dino
