#pragma once
// The object templates of the dinosaurs: "Dinosaur" of the Game bundle (the board
// dinosaur) and one animated figure per dinosaur picture in the DinosaurAnimate bundle.
namespace dino {

void RegisterDinosaurTemplates();

}  // namespace dino
