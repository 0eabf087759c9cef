/*
 * Adds cheat money and refills the board for trying things out. Refilling clears the scene objects
 * and the model place by place, then clones one dinosaur per place and records it in both, so the
 * two have to be changed together.
 */
#include "board/DebugMode.h"

#include <string>

#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "economy/ValueSystem.h"
#include "model/GameModel.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

void DebugMode::Start() {
    if (ButtonAddMoney == nullptr) return;
    ButtonAddMoney->gameObject().SetActive(cancheat);
    // Without the flag the button is hidden and gets no listener; AddMoney checks the flag again
    // for direct callers.
    if (cancheat) ButtonAddMoney->AddListener([this] { AddMoney(); });
}

void DebugMode::AddMoney() {
    if (cancheat && Board) Board->Context->Values->AddMoney(CheatMoney);
}

void DebugMode::CloneAllDifferent() {
    PlaceGroup* board = Board;
    if (board == nullptr) return;
    if (board->Model == nullptr) return;
    GameModel& model = *board->Model;
    for (Place* place : board->Places) {
        if (Box* box = place->Box) {
            // The link is cut on both sides before the box returns to the pool, so neither points
            // at the other afterwards.
            place->SetBox(nullptr);
            box->SetPlace(nullptr);
            box->MoveOutGame();
        }
        if (Dinosaur* dinosaur = place->Dinosaur) {
            if (dinosaur->DinosaurRun && board->Runners) {
                // A dinosaur out on the track has its runner removed before it leaves the board.
                board->Runners->MoveOutDinosaur(dinosaur->DinosaurRun);
                dinosaur->DinosaurRun = nullptr;
            }
            place->SetDinosaur(nullptr, true);
            dinosaur->SetPlace(nullptr);
            dinosaur->MoveOut();
        }
        model.Place(place->PlaceID).Clear();
    }
    for (size_t i = 0; i < board->Places.size(); ++i) {
        const std::string kind = "Dinosaur1_" + std::to_string(i + 1);
        // The index counts from 0 and the kind from 1: place 0 gets "Dinosaur1_1", place 11
        // "Dinosaur1_12". A failed clone leaves the model's place empty.
        if (board->Places[i]->CloneDinosaur(kind, false)) {
            model.Place(static_cast<int>(i)).Kind = kind;
            model.Discover(kind);
        }
    }
    board->Context->Data->Save();
}

}  // namespace dino
