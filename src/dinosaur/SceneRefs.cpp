/*
 * Finds the scene objects for the dinosaur states by following the dinosaur's board pointer, and
 * reaches the tutorial and the kind table through their singletons. The IDinosaurState lookups
 * forward to the free functions, and a dinosaur without a board yields null.
 */
#include "dinosaur/SceneRefs.h"

#include "assets/ResourceStation.h"
#include "board/PlaceGroup.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/IDinosaurState.h"
#include "tutorial/TutorialSystem.h"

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

TutorialRules dinosaur_scene::Rules() {
    return TutorialRules(TutorialSystem::Instance());
}

std::string_view dinosaur_scene::NextKind(std::string_view id) {
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (table == nullptr) return {};
    // Kept as a reference so that the returned view does not point into a local copy.
    const std::string& next = table->Next(id);
    return next == DinosaurTable::NoNext ? std::string_view() : std::string_view(next);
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
// The flag lives on the board, so its dinosaurs share it; without a board nothing counts as
// dragged and SetDragging does nothing.
bool IDinosaurState::IsDragging() const {
    return Dinosaur.Board && Dinosaur.Board->IsDragDinosaur;
}
void IDinosaurState::SetDragging(bool dragging) {
    if (Dinosaur.Board) Dinosaur.Board->IsDragDinosaur = dragging;
}

}  // namespace dino
