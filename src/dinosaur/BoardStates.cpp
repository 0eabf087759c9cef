#include "dinosaur/BoardStates.h"

#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "economy/Prices.h"
#include "economy/ValueSystem.h"
#include "platform/Transform.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using namespace dinosaur_scene;

// ---- Idle ----

void DinosaurStateIdle::StateStart() {
    Dinosaur.ChangeSpriteAlpha(0);
}

void DinosaurStateIdle::OnPointerDown(platform::PointerEventData& e) {
    GameSystem& game = GameSystem::Instance();
    if (game.IsDragDinosaur) return;
    Dinosaur.MathMouseSpacing(e);
    Dinosaur.ChangeSpriteAlpha(0.5f);
    game.IsDragDinosaur = true;
    Dinosaur.SetState(DinosaurState::Drag);
}

// ---- CheckPlace ----

bool DinosaurStateCheckPlace::CheckToRun() {
    DinosaurRunGroup* runners = Runners();
    if (runners == nullptr || Dinosaur.Place == nullptr) return false;
    if (!runners->IsOnPlace(*Dinosaur.BoxCollider2DCheckRange)) return false;
    if (runners->NowRunPlaceCount() >= runners->CanRunPlaceCount()) return false;
    const platform::Vec3 drop = Dinosaur.TransformDinosaurAnimate->position();
    DinosaurRunSaveState pose;
    pose.Pos = {drop.x, drop.y};
    pose.State = DinosaurRunState::Ready;
    PlayerDataSystem::Instance().SetPlaceStateRun(Dinosaur.Place->PlaceID, Dinosaur.ID, pose, true);
    Dinosaur.SetState(DinosaurState::StartRun);
    return true;
}

bool DinosaurStateCheckPlace::CheckSell() {
    SellGroup* sell = Sell();
    if (sell == nullptr || !sell->IsOnSell(*Dinosaur.BoxCollider2DCheckRange)) return false;
    if (Dinosaur.IsMaxDinosaur()) return false;
    Dinosaur.SetState(DinosaurState::Sell);
    return true;
}

void DinosaurStateCheckPlace::CheckPlace() {
    ::dino::Place* own = Dinosaur.Place;
    PlaceGroup* board = Board();
    ::dino::Place* target = board ? board->GetOnPlace(*Dinosaur.BoxCollider2DCheckRange,
                                                      Dinosaur.TransformDinosaurAnimate->position())
                                  : nullptr;
    if (target == nullptr || target == own || own == nullptr) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
    } else if (target->HasBox()) {
        Dinosaur.SetState(DinosaurState::CheckBox, *target);
    } else if (target->HasDinosaur()) {
        Dinosaur.SetState(DinosaurState::CheckDinosaur, *target);
    } else {
        target->DinosaurMoveEmpty(*own);
        Dinosaur.SetState(DinosaurState::MoveToPlace);
    }
}

// ---- CheckBox ----

void DinosaurStateCheckBox::StateStart() {
    ::dino::Box* box = Place.Box;
    ::dino::Place* own = Dinosaur.Place;
    if (box == nullptr || own == nullptr) {
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    Place.Swap_Dinosaur_Box(*own);
    Dinosaur.SetState(DinosaurState::MoveToPlace);
    box->SetState(BoxState::MoveToPlace);
}

// ---- Sell ----

void DinosaurStateSell::Sell(::dino::Dinosaur& dinosaur) {
    ValueSystem::Instance().AddMoney(SalePrice(dinosaur.ID));
    ::dino::Place* place = dinosaur.Place;
    if (place) PlayerDataSystem::Instance().SetPlaceStateEmpty(place->PlaceID, true);
    PlayParticle("ParticleRemove", dinosaur.TransformDinosaurAnimate->position());
    if (SellGroup* sell = dinosaur_scene::Sell()) sell->IdleRemoveBucket();
    if (place) place->SetDinosaur(nullptr, true);
    dinosaur.SetPlace(nullptr);
    dinosaur.MoveOut();
}

}  // namespace dino
