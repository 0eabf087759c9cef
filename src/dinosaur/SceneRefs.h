#pragma once
// The scene objects the dinosaur states talk to, reached through the dinosaur's board:
// its runners and sell area, and the context it was handed.
namespace dino {

class Dinosaur;
class DinosaurRunGroup;
class PlaceGroup;
class SellGroup;
struct SceneContext;

namespace dinosaur_scene {

PlaceGroup* Board(const Dinosaur& dinosaur);
SellGroup* Sell(const Dinosaur& dinosaur);
DinosaurRunGroup* Runners(const Dinosaur& dinosaur);
// What the board was handed by the scene builder.
SceneContext& Context(const Dinosaur& dinosaur);

}  // namespace dinosaur_scene
}  // namespace dino
