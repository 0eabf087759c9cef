#pragma once
// The object templates of the dinosaurs: "Dinosaur" of the Game bundle (the board
// dinosaur) and two animated figures per dinosaur picture in the DinosaurAnimate bundle:
// one for the world and one for the UI.
namespace dino {

void RegisterDinosaurTemplates();

}  // namespace dino
