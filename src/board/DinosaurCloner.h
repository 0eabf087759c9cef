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

    // Where a purchase or a box lands: a free place at random, null when none.
    Place* RandomEmptyPlace();
    // The tutorial's purchases stand on its fixed places; the place, or null.
    Place* LessonPurchasePlace();
    void CloneBox(BoxType boxType, std::string_view id);
    void TutorialCloneBox(BoxType boxType, std::string_view id, int placeIdx);

private:
    std::vector<Place*> emptyPlaces_;
};

}  // namespace dino
