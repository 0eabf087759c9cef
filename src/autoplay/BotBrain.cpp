/*
 * Picks at most one gesture per look, trying the possible actions in a fixed order of priority.
 * Decide tests whether an action is rested, a Try helper searches the board and loads the finger,
 * and Did counts the choice. Rest times and popup time are in frames, so Tick must run every frame
 * even when no decision is made. A helper that returns false has left the finger alone, and the
 * next choice gets its turn.
 */
#include "autoplay/BotBrain.h"

#include "autoplay/BotView.h"
#include "autoplay/Finger.h"
#include "platform/IPlatform.h"

namespace dino::autoplay {

namespace {

// Indexed by the BotAction value, so the order must follow the enum. These texts are also the keys
// of the action counts in the session's summary.
constexpr std::array<const char*, static_cast<size_t>(BotAction::Count)> Names{
    "none",  "popup",   "back",   "bonus", "openBox", "saleLesson",
    "merge", "toTrack", "recall", "buy",   "speedUp", "sell"};

const PlaceView& At(const BotView& view, int i) {
    return view.places[static_cast<size_t>(i)];
}

bool Movable(const PlaceView& p) {
    return p.idle || p.running;
}

}  // namespace

const char* BotActionName(BotAction action) {
    return Names[static_cast<size_t>(action)];
}

void BotBrain::Tick(int frames) {
    // Values may fall below zero; Ready accepts anything not above 0.
    for (int& r : rest_) r -= frames;
    sinceDecision_ += frames;
}

void BotBrain::Rest(BotAction action, int frames) {
    // Sets the time rather than adding to it, so the latest call wins. None is skipped, as it is
    // not an action that can rest.
    if (action != BotAction::None) rest_[static_cast<size_t>(action)] = frames;
}

BotAction BotBrain::Did(BotAction action) {
    ++counts_[static_cast<size_t>(action)];
    return action;
}

// The order of the tests is the priority: breaks and popups, the bonus, the tutorial, then
// ordinary play from opening boxes down to selling. Each branch that acts returns at once, because
// the finger takes one gesture per decision.
BotAction BotBrain::Decide(const BotView& view, Finger& finger) {
    // Decide is not called on every frame, so the frames since the last look are kept to measure
    // how long a popup has stood.
    const int elapsed = sinceDecision_;
    sinceDecision_ = 0;
    if (view.adShowing || view.holding) return BotAction::None;  // the break closes by itself
    if (view.popupOpen) {
        if (view.popupButton.shown && Ready(BotAction::Popup)) {
            popupFrames_ = 0;
            finger.Tap(view.popupButton.screen);
            return Did(BotAction::Popup);
        }
        // Also reached when the button is known but resting after a tap without effect, so such a
        // popup still gets the back key after 900 frames.
        popupFrames_ += elapsed;
        if (popupFrames_ < StuckPopupFrames) return BotAction::None;
        popupFrames_ = 0;
        finger.Key(platform::Key::Escape);  // the back key closes the topmost popup
        return Did(BotAction::Back);
    }
    popupFrames_ = 0;
    if (view.bonus.shown && Ready(BotAction::Bonus)) {
        finger.Tap(view.bonus.screen);
        return Did(BotAction::Bonus);
    }
    // Popups and the bonus are handled before this point; everything that follows depends on
    // places on the board and waits until it has settled.
    if (!view.settled) return BotAction::None;

    BotAction lesson = BotAction::None;
    // When the lesson's move is impossible or resting, ordinary play goes on below instead of
    // stalling.
    if (TryLesson(view, finger, lesson)) return Did(lesson);

    if (Ready(BotAction::OpenBox))
        for (int i = 0; i < view.placeCount; ++i)
            if (At(view, i).box) {
                finger.Tap(At(view, i).screen);
                return Did(BotAction::OpenBox);
            }
    // Merging comes before sending to the track, so a pair is joined before one half of it is sent
    // running.
    if (Ready(BotAction::Merge) && TryMerge(view, finger)) return Did(BotAction::Merge);
    if (Ready(BotAction::ToTrack) && TryToTrack(view, finger)) return Did(BotAction::ToTrack);
    if (Ready(BotAction::Recall) && TryRecall(view, finger)) return Did(BotAction::Recall);
    // A full board rules out buying even when the button is shown; room has to come from a merge
    // or a sale.
    if (Ready(BotAction::Buy) && view.buy.shown && !view.BoardFull()) {
        finger.Tap(view.buy.screen);
        return Did(BotAction::Buy);
    }
    // The only ordinary move that depends on watchAds_, and it is not repeated while a speed-up is
    // running.
    if (watchAds_ && Ready(BotAction::SpeedUp) && view.speedUp.shown && !view.speedUpRunning) {
        finger.Tap(view.speedUp.screen);
        Rest(BotAction::SpeedUp, SpeedUpRestFrames);
        return Did(BotAction::SpeedUp);
    }
    if (Ready(BotAction::Sell) && TrySell(view, finger)) {
        Rest(BotAction::Sell, SellRestFrames);
        return Did(BotAction::Sell);
    }
    return BotAction::None;
}

// The tutorial asks for one move at a time; the move it asks for comes first.
bool BotBrain::TryLesson(const BotView& view, Finger& finger, BotAction& done) {
    // A pending sale lesson goes ahead of the other lessons.
    if (view.saleLessonPlace >= 0 && Ready(BotAction::SaleLesson)) {
        finger.Drag(At(view, view.saleLessonPlace).screen, view.sellScreen);
        done = BotAction::SaleLesson;
        return true;
    }
    switch (view.lesson) {
        case FeatureTip::ClickBuy1st:
        case FeatureTip::ClickBuy2nd:
            // Shares its rest time with ordinary buying, so a tap that did nothing holds back
            // both.
            if (!Ready(BotAction::Buy) || !view.buy.shown) return false;
            finger.Tap(view.buy.screen);
            done = BotAction::Buy;
            return true;
        case FeatureTip::DragToTrack1:
        case FeatureTip::DragToTrack2:
            if (!Ready(BotAction::ToTrack) || !TryToTrack(view, finger)) return false;
            done = BotAction::ToTrack;
            return true;
        default:
            return false;
    }
}

// Finds the equal pair of the highest level. With levels 2, 3, 2, 3 of matching kinds on places 0
// to 3, the pair 0 and 2 is found first, then replaced by 1 and 3, and place 3 is dragged onto
// place 1.
bool BotBrain::TryMerge(const BotView& view, Finger& finger) {
    int from = -1, to = -1, best = 0;
    for (int i = 0; i < view.placeCount; ++i) {
        const PlaceView& a = At(view, i);
        if (!a.canMerge || !Movable(a)) continue;
        for (int j = i + 1; j < view.placeCount; ++j) {
            const PlaceView& b = At(view, j);
            // A pair must beat the best level so far, so among equals the first one found stays.
            // As best starts at 0, a level of 0 is never merged.
            if (!Movable(b) || b.kind != a.kind || a.level <= best) continue;
            best = a.level;
            // The dragged one is the later place (the lesson drags place 2 onto place 1),
            // and an idle one rather than a runner's picture.
            const bool dragLater = b.idle || !a.idle;
            // If the earlier place is idle and the later one running, the earlier is dragged; in
            // the other cases it is the later.
            from = dragLater ? j : i;
            to = dragLater ? i : j;
        }
    }
    if (from < 0) return false;
    finger.Drag(At(view, from).screen, At(view, to).screen);
    return true;
}

bool BotBrain::TryToTrack(const BotView& view, Finger& finger) {
    if (view.runners >= view.runnerSlots) return false;
    int pick = -1;
    // Only a strictly higher level replaces the pick, so the lowest place wins a tie.
    for (int i = 0; i < view.placeCount; ++i)
        if (At(view, i).idle && (pick < 0 || At(view, i).level > At(view, pick).level)) pick = i;
    if (pick < 0) return false;
    finger.Drag(At(view, pick).screen, view.trackScreen);
    return true;
}

// A full track makes room for a better dinosaur: the weakest runner is called back.
bool BotBrain::TryRecall(const BotView& view, Finger& finger) {
    // With no slots the first test cannot hold, as 0 runners are not fewer than 0, so that case is
    // ruled out separately.
    if (view.runners < view.runnerSlots || view.runnerSlots == 0) return false;
    int weakest = -1, bestIdle = 0;
    for (int i = 0; i < view.placeCount; ++i) {
        const PlaceView& p = At(view, i);
        if (p.idle && p.level > bestIdle) bestIdle = p.level;
        if (p.running && (weakest < 0 || p.level < At(view, weakest).level)) weakest = i;
    }
    // The idle one must be strictly better, or equals would be swapped back and forth. With
    // runners of 3 and 5 and an idle 4, the 3 is tapped; once its slot is free, TryToTrack can
    // send the 4.
    if (weakest < 0 || bestIdle <= At(view, weakest).level) return false;
    finger.Tap(At(view, weakest).screen);
    return true;
}

// Only when the board is full and nothing else helps: the weakest dinosaur that may be
// sold makes room for the next purchase.
bool BotBrain::TrySell(const BotView& view, Finger& finger) {
    if (!view.tutorialDone || !view.BoardFull()) return false;
    int pick = -1;
    for (int i = 0; i < view.placeCount; ++i) {
        const PlaceView& p = At(view, i);
        // An unopened box means the board still has a move to offer, so nothing is sold.
        if (p.box) return false;
        // Runners and dinosaurs marked isMax are not candidates; if no others exist, pick stays -1
        // and there is no sale.
        if (p.idle && !p.isMax && (pick < 0 || p.level < At(view, pick).level)) pick = i;
    }
    if (pick < 0) return false;
    finger.Drag(At(view, pick).screen, view.sellScreen);
    return true;
}

}  // namespace dino::autoplay
