#pragma once
// The one way new dinosaurs and gift boxes reach the board: the purchases of the buy
// button and the shop, the boxes of the offline earnings and the shop's offers, the
// fixed places of the tutorial, and a timer that drops boxes or sends the bonus runner.
#include <memory>
#include <string_view>
#include <vector>

#include "board/DinosaurClonerStates.h"
#include "platform/Component.h"
#include "save/SaveEnums.h"

namespace dino {

class Dinosaur;
class Place;
class PlaceGroup;

class DinosaurCloner : public platform::Behaviour {
public:
    // A scene setting: while true the automatic timer stands still.
    bool IsStopRunTime = false;
    // Set by the scene.
    PlaceGroup* Board = nullptr;
    std::unique_ptr<::dino::DinosaurClonerStateContext> DinosaurClonerStateContext;

    void Init();
    void SetState(DinosaurClonerState state);
    DinosaurClonerState StateNow() const;

    Place* RandomEmptyPlace();
    // A bought dinosaur drops from the buy button onto a free place; the place, or null.
    Place* BuyLvMinDinosaur(std::string_view id);
    Dinosaur* BuyDinosaur(std::string_view id);
    void CloneDinosaur(std::string_view id);
    void CloneBox(BoxType boxType, std::string_view id);
    // The tutorial's purchases stand on its fixed places; the place, or null.
    Place* TutorialCloneDinosaur(std::string_view id);
    void TutorialCloneBox(BoxType boxType, std::string_view id, int placeIdx);

private:
    std::vector<Place*> emptyPlaces_;
};

}  // namespace dino
