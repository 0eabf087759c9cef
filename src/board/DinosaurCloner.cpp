/*
 * Chooses where new boxes go and passes the drops on to the game actions, while a state context
 * runs the automatic timer. Board has to be set before Init, which reads the tutorial through it
 * to choose the first state.
 */
#include "board/DinosaurCloner.h"

#include "actions/GameActions.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "dinosaur/SceneContext.h"
#include "platform/Random.h"
#include "tutorial/TutorialRules.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

void DinosaurCloner::Init() {
    // The new context starts in Wait; the SetState below then replaces that with Tutorial as long
    // as the DragToTrack2 tip is still outstanding, or begins a fresh Wait.
    DinosaurClonerStateContext = std::make_unique<::dino::DinosaurClonerStateContext>(*this);
    SetState(Board->Context->Tutorial->HadTip(FeatureTip::DragToTrack2)
                 ? DinosaurClonerState::Wait
                 : DinosaurClonerState::Tutorial);
}

void DinosaurCloner::SetState(DinosaurClonerState state) {
    // Before Init there is no context, and the request is dropped.
    if (DinosaurClonerStateContext) DinosaurClonerStateContext->SetState(state);
}

DinosaurClonerState DinosaurCloner::StateNow() const {
    return DinosaurClonerStateContext ? DinosaurClonerStateContext->StateNow()
                                      : DinosaurClonerState::None;
}

Place* DinosaurCloner::RandomEmptyPlace() {
    PlaceGroup* board = Board;
    if (board == nullptr) return nullptr;
    board->ListEmptyPlace(emptyPlaces_);
    // Has to come before the draw: with a count of 0 the upper limit below would be -1.
    if (emptyPlaces_.empty()) return nullptr;
    const int count = static_cast<int>(emptyPlaces_.size());
    // With 3 free places the clamp keeps the index within 0 to 2, even if the draw returned its
    // upper bound.
    const int index = Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
    return emptyPlaces_[static_cast<size_t>(index)];
}

void DinosaurCloner::CloneBox(BoxType boxType, std::string_view id) {
    // Passes no place, in contrast to TutorialCloneBox, which names one.
    Board->Context->Actions->DropBox(boxType, id, nullptr);
}

Place* DinosaurCloner::LessonPurchasePlace() {
    PlaceGroup* board = Board;
    if (board == nullptr) return nullptr;
    return TutorialRules(*board->Context->Tutorial).LessonPurchasePlace(*board);
}

void DinosaurCloner::TutorialCloneBox(BoxType boxType, std::string_view id, int placeIdx) {
    PlaceGroup* board = Board;
    // placeIdx counts from 0; an index outside the board drops nothing.
    if (board == nullptr || placeIdx < 0 || placeIdx >= static_cast<int>(board->Places.size()))
        return;
    board->Context->Actions->DropBox(boxType, id, board->Places[static_cast<size_t>(placeIdx)]);
}

}  // namespace dino
