#include "dinosaur/SceneRefs.h"

#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/IDinosaurState.h"

namespace dino {

PlaceGroup* dinosaur_scene::Board(const Dinosaur& dinosaur) {
    return dinosaur.Board;
}
SellGroup* dinosaur_scene::Sell(const Dinosaur& dinosaur) {
    return dinosaur.Board ? dinosaur.Board->Sell : nullptr;
}
DinosaurRunGroup* dinosaur_scene::Runners(const Dinosaur& dinosaur) {
    return dinosaur.Board ? dinosaur.Board->Runners : nullptr;
}

PlaceGroup* IDinosaurState::Board() const {
    return dinosaur_scene::Board(Dinosaur);
}
SellGroup* IDinosaurState::Sell() const {
    return dinosaur_scene::Sell(Dinosaur);
}
DinosaurRunGroup* IDinosaurState::Runners() const {
    return dinosaur_scene::Runners(Dinosaur);
}
bool IDinosaurState::IsDragging() const {
    return Dinosaur.Board && Dinosaur.Board->IsDragDinosaur;
}
void IDinosaurState::SetDragging(bool dragging) {
    if (Dinosaur.Board) Dinosaur.Board->IsDragDinosaur = dragging;
}

}  // namespace dino
