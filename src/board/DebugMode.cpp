#include "board/DebugMode.h"

#include <string>

#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

void DebugMode::Start() {
    if (ButtonAddMoney == nullptr) return;
    ButtonAddMoney->gameObject().SetActive(cancheat);
    if (cancheat) ButtonAddMoney->AddListener([this] { AddMoney(); });
}

void DebugMode::AddMoney() {
    if (cancheat) ValueSystem::Instance().AddMoney(CheatMoney);
}

void DebugMode::CloneAllDifferent() {
    PlaceGroup* board = Board;
    if (board == nullptr) return;
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    for (Place* place : board->Places) {
        if (Box* box = place->Box) {
            place->SetBox(nullptr);
            box->SetPlace(nullptr);
            box->MoveOutGame();
        }
        if (Dinosaur* dinosaur = place->Dinosaur) {
            if (dinosaur->DinosaurRun && board->Runners) {
                board->Runners->MoveOutDinosaur(dinosaur->DinosaurRun);
                dinosaur->DinosaurRun = nullptr;
            }
            place->SetDinosaur(nullptr, true);
            dinosaur->SetPlace(nullptr);
            dinosaur->MoveOut();
        }
        data.SetPlaceStateEmpty(place->PlaceID, false);
    }
    for (size_t i = 0; i < board->Places.size(); ++i)
        board->Places[i]->CloneDinosaur("Dinosaur1_" + std::to_string(i + 1), false, false);
    data.Save();
}

}  // namespace dino
