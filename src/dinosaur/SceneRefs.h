#pragma once
// The scene objects the dinosaur states talk to, reached through the dinosaur's board.
#include <string_view>

#include "actions/GameActions.h"
#include "platform/Math.h"
#include "tutorial/TutorialRules.h"

namespace dino {

class Dinosaur;
class DinosaurRunGroup;
class PlaceGroup;
class SellGroup;

namespace dinosaur_scene {

PlaceGroup* Board(const Dinosaur& dinosaur);
SellGroup* Sell(const Dinosaur& dinosaur);
DinosaurRunGroup* Runners(const Dinosaur& dinosaur);
// Every change a dinosaur's drop decides goes through the game actions.
inline GameActions& Actions() {
    return GameActions::Instance();
}

// The kind a merge of id produces; empty when id is the last of its line or unknown.
std::string_view NextKind(std::string_view id);
// What the tutorial lets the player try now.
TutorialRules Rules();

// A pooled particle effect at a world position; it gives itself back when it stops.
void PlayParticle(std::string_view name, platform::Vec3 position);

}  // namespace dinosaur_scene
}  // namespace dino
