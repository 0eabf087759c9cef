#include "dinosaur/SceneRefs.h"

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/PlaceGroup.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/IDinosaurState.h"
#include "dinosaur/SceneContext.h"
#include "platform/GameObject.h"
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

SceneContext& dinosaur_scene::Context(const Dinosaur& dinosaur) {
    return *dinosaur.Scene();
}

GameActions& IDinosaurState::Actions() const {
    return *dinosaur_scene::Context(Dinosaur).Actions;
}

TutorialSystem& IDinosaurState::Tutorial() const {
    return *dinosaur_scene::Context(Dinosaur).Tutorial;
}

TutorialRules IDinosaurState::Rules() const {
    return TutorialRules(Tutorial());
}

std::string_view IDinosaurState::NextKind(std::string_view id) const {
    const DinosaurTable* table =
        dinosaur_scene::Context(Dinosaur).Resources->LoadJson<DinosaurTable>();
    return table ? table->NextKind(id) : std::string_view();
}

void IDinosaurState::PlayParticle(std::string_view name, platform::Vec3 position) const {
    platform::GameObject* effect = dinosaur_scene::Context(Dinosaur).Pool->GetInstance(
        Bundle::Particle, name, FileExtension::Template, nullptr);
    if (effect) effect->transform().SetPosition(position);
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
