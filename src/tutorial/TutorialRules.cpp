/*
 * Answers questions about moves from two sources: whether a dinosaur is in the lesson, and which
 * tips the tutorial has recorded. It keeps nothing but a reference to the tutorial, so answers
 * change as soon as a tip is completed, and the TutorialSystem must outlive this object.
 * DragToTrack2 is the tip that ends the lesson's way of buying and stops boxes and restored boards
 * from leading into the lesson.
 */
#include "tutorial/TutorialRules.h"

#include "board/Box.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

namespace {

// The two places of the buy lesson, in the order they fill; the merge lesson's finger
// drags from the first to the second.
constexpr int LessonPlaces[] = {TutorialSystem::PLACE_1st_IDX, TutorialSystem::PLACE_2nd_IDX};

}  // namespace

bool TutorialRules::BuyButtonTeaches() const {
    return !tutorial_.HadTip(FeatureTip::DragToTrack2);
}

bool TutorialRules::LessonBuysNow() const {
    return !tutorial_.HadTip(FeatureTip::ClickBuy2nd);
}

Place* TutorialRules::LessonPurchasePlace(const PlaceGroup& board) const {
    for (const int index : LessonPlaces) {
        // A board with too few places skips the index instead of reading past the end.
        if (static_cast<int>(board.Places.size()) <= index) continue;
        Place* place = board.Places[static_cast<size_t>(index)];
        if (!place->HasDinosaur()) return place;
    }
    return nullptr;
}

bool TutorialRules::SellAreaAnswers(const Dinosaur& held) const {
    return !held.InLesson();
}

bool TutorialRules::MaySendToTrack(const Dinosaur& dropped) const {
    return !dropped.InLesson() || tutorial_.HadTip(FeatureTip::DragToMerge1);
}

bool TutorialRules::MayDropOnEmptyOrBox(const Dinosaur& dropped) const {
    return !dropped.InLesson();
}

bool TutorialRules::MaySwapWith(const Dinosaur& dropped, const Dinosaur& partner) const {
    // The pair must be both in the lesson or both outside it; a mixed pair is refused.
    return partner.GetNowState() == DinosaurState::Idle && partner.InLesson() == dropped.InLesson();
}

bool TutorialRules::AcceptsMerge(const Dinosaur& dropped, const Dinosaur& partner,
                                 bool fromTrack) const {
    const DinosaurState state = partner.GetNowState();
    if (state != DinosaurState::Idle && state != DinosaurState::Running) return false;
    // fromTrack lifts this bar alone: a lesson dinosaur dragged off the track may merge with a
    // partner outside the lesson.
    if (dropped.InLesson() && !fromTrack && !partner.InLesson()) return false;
    // An outsider is refused by an idle lesson partner but accepted by a running one, which is why
    // the state is tested again.
    return !(state == DinosaurState::Idle && partner.InLesson() && !dropped.InLesson());
}

bool TutorialRules::MergeEnablesTouch(const Dinosaur& dragged) const {
    return dragged.InLesson();
}

bool TutorialRules::MayCallBack(const Dinosaur& runner) const {
    return !runner.InLesson() || tutorial_.HadTip(FeatureTip::NewBox);
}

bool TutorialRules::StaysInLessonAfterRun(const Dinosaur& runner) const {
    return runner.InLesson() &&
           (tutorial_.IsTeachingSale() || !tutorial_.HadTip(FeatureTip::DragToTrack2));
}

bool TutorialRules::RepicksDinosaurToSell(const Dinosaur& dinosaur) const {
    return dinosaur.InLesson() && tutorial_.IsTeachingSale();
}

bool TutorialRules::OpensIntoLesson(const Box& box) const {
    // Once the tutorial is over, or a dinosaur swapped it away, it is an ordinary box.
    return box.BoxType == BoxType::Tutorial && !box.Swapped &&
           !tutorial_.HadTip(FeatureTip::DragToTrack2);
}

bool TutorialRules::RestoresIntoLesson() const {
    return !tutorial_.HadTip(FeatureTip::DragToTrack2);
}

}  // namespace dino
