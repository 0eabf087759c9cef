#pragma once
// The scene objects the dinosaur states talk to, reached through the game root.
#include <string_view>

#include "actions/GameActions.h"
#include "core/GameSystem.h"
#include "platform/Math.h"

namespace dino {

class DinosaurRunGroup;
class PlaceGroup;
class SellGroup;

namespace dinosaur_scene {

inline PlaceGroup* Board() {
    return GameSystem::Instance().PlaceGroup;
}
inline SellGroup* Sell() {
    return GameSystem::Instance().SellGroup;
}
inline DinosaurRunGroup* Runners() {
    return GameSystem::Instance().DinosaurRunGroup;
}
// Every change a dinosaur's drop decides goes through the game actions.
inline GameActions& Actions() {
    return GameActions::Instance();
}

// A pooled particle effect at a world position; it gives itself back when it stops.
void PlayParticle(std::string_view name, platform::Vec3 position);

}  // namespace dinosaur_scene
}  // namespace dino
