#pragma once
// What the tutorial lets the player try now. A dinosaur the tutorial is teaching is in
// the lesson (Dinosaur::InLesson); the board and track states ask these rules before
// they try a move, the game actions still validate whatever is tried, and the tips move
// on in the tutorial reactions.
namespace dino {

class Box;
class Dinosaur;
class Place;
class PlaceGroup;
class TutorialSystem;

class TutorialRules {
public:
    explicit TutorialRules(const TutorialSystem& tutorial) : tutorial_(tutorial) {}

    // ---- the buy lesson ----
    // The buy button buys the lesson's way until the second run is done.
    bool BuyButtonTeaches() const;
    // The lesson buys twice; then the button waits until the track is taught.
    bool LessonBuysNow() const;
    // Where the lesson's purchase lands: place 2, else place 1; null when both are taken.
    Place* LessonPurchasePlace(const PlaceGroup& board) const;

    // ---- a dinosaur held and dropped ----
    // Selling is not taught by dragging: the sell area stays quiet for a lesson dinosaur
    // picked up from the board (a picture dragged off the track gets its answer).
    bool SellAreaAnswers(const Dinosaur& held) const;
    // The track takes a lesson dinosaur only once the first merge is done.
    bool MaySendToTrack(const Dinosaur& dropped) const;
    // The lesson's only targets are places holding a dinosaur: no moves to empty places,
    // no swaps with boxes.
    bool MayDropOnEmptyOrBox(const Dinosaur& dropped) const;
    // An idle partner of another kind trades places only within its own side of the lesson.
    bool MaySwapWith(const Dinosaur& dropped, const Dinosaur& partner) const;
    // A partner of the same kind, idle or running, takes the merge: a lesson dinosaur from
    // the board merges only with lesson dinosaurs, and an idle lesson dinosaur takes
    // merges only from the lesson. fromTrack: dropped was dragged off the track.
    bool AcceptsMerge(const Dinosaur& dropped, const Dinosaur& partner, bool fromTrack) const;
    // The lesson's merge makes sure the product can be touched.
    bool MergeEnablesTouch(const Dinosaur& dragged) const;

    // ---- the track ----
    // A lesson runner comes back on a tap only once the gift box has come.
    bool MayCallBack(const Dinosaur& runner) const;
    // A called-back lesson dinosaur stays in the lesson while the sale is taught or the
    // second run is not yet done.
    bool StaysInLessonAfterRun(const Dinosaur& runner) const;

    // ---- the lessons that pick a dinosaur ----
    // While the sale is taught, a lesson dinosaur that stands idle or starts running makes
    // the lesson pick the dinosaur to sell again.
    bool RepicksDinosaurToSell(const Dinosaur& dinosaur) const;
    // The tutorial's gift box leaves its dinosaur in the lesson, until the tutorial is
    // over or a dinosaur swapped the box away.
    bool OpensIntoLesson(const Box& box) const;
    // A board restored before the second run is done comes back in the lesson.
    bool RestoresIntoLesson() const;

private:
    const TutorialSystem& tutorial_;
};

}  // namespace dino
