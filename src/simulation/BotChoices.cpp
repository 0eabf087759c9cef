/*
 * Picks at most one move per call by going down a fixed order of priorities and returning at the
 * first that applies. Tick lowers the rest timers and counts the frames since the last decision;
 * Decide reads both, and Rest sets a timer so that an action is passed over for a while. The Try
 * methods only fill in a move and report whether there is one. Decide passes what it chooses
 * through Did, so the counts are of moves chosen, whether or not they worked.
 */
#include "simulation/BotChoices.h"

namespace dino::simulation {

namespace {

// In the order of BotAction, whose value is the index; a name left out would shift the later ones
// and leave a null pointer at the end.
constexpr std::array<const char*, static_cast<size_t>(BotAction::Count)> Names{
    "none",  "popup",   "back",   "bonus", "openBox", "saleLesson",
    "merge", "toTrack", "recall", "buy",   "speedUp", "sell"};

bool Movable(const PlaceSight& p) {
    return p.idle || p.running;
}

}  // namespace

const char* BotActionName(BotAction action) {
    return Names[static_cast<size_t>(action)];
}

void BotChoices::Tick(int frames) {
    for (int& r : rest_) r -= frames;
    sinceDecision_ += frames;
}

void BotChoices::Rest(BotAction action, int frames) {
    if (action != BotAction::None) rest_[static_cast<size_t>(action)] = frames;
}

BotMove BotChoices::Did(BotMove move) {
    ++counts_[static_cast<size_t>(move.action)];
    return move;
}

BotMove BotChoices::Decide(const BotSight& sight) {
    // Taken and cleared before any return, so a popup's wait grows only by the frames since the
    // previous call.
    const int elapsed = sinceDecision_;
    sinceDecision_ = 0;
    if (sight.adShowing || sight.holding) return {};  // the break closes by itself
    if (sight.popupOpen) {
        if (sight.popupButton && Ready(BotAction::Popup)) {
            popupFrames_ = 0;
            return Did({BotAction::Popup});
        }
        // Counts while the popup has no button or its button is resting. With a decision every 60
        // frames, the 15th in a row reaches 900 and presses back.
        popupFrames_ += elapsed;
        if (popupFrames_ < StuckPopupFrames) return {};
        popupFrames_ = 0;
        return Did({BotAction::Back});  // the back key closes the topmost popup
    }
    popupFrames_ = 0;
    if (sight.bonusShown && Ready(BotAction::Bonus)) return Did({BotAction::Bonus});
    // The moves below name places on the board, so they wait until nothing is moving between
    // states; popups and the bonus do not.
    if (!sight.settled) return {};

    BotMove move;
    if (TryLesson(sight, move)) return Did(move);

    if (Ready(BotAction::OpenBox))
        for (int i = 0; i < sight.placeCount; ++i)
            if (sight.At(i).box) return Did({BotAction::OpenBox, i});
    if (Ready(BotAction::Merge) && TryMerge(sight, move)) return Did(move);
    if (Ready(BotAction::ToTrack) && TryToTrack(sight, move)) return Did(move);
    if (Ready(BotAction::Recall) && TryRecall(sight, move)) return Did(move);
    if (Ready(BotAction::Buy) && sight.buyOffered && !sight.BoardFull())
        return Did({BotAction::Buy});
    if (watchAds_ && Ready(BotAction::SpeedUp) && sight.speedUpOffered && !sight.speedUpRunning) {
        // Rested as soon as it is chosen, whatever comes of it, so the next offer is at least 3600
        // frames away.
        Rest(BotAction::SpeedUp, SpeedUpRestFrames);
        return Did({BotAction::SpeedUp});
    }
    if (Ready(BotAction::Sell) && TrySell(sight, move)) {
        Rest(BotAction::Sell, SellRestFrames);
        return Did(move);
    }
    return {};
}

// The tutorial asks for one move at a time; the move it asks for comes first.
bool BotChoices::TryLesson(const BotSight& sight, BotMove& move) {
    if (sight.saleLessonPlace >= 0 && Ready(BotAction::SaleLesson)) {
        move = {BotAction::SaleLesson, sight.saleLessonPlace};
        return true;
    }
    switch (sight.lesson) {
        case FeatureTip::ClickBuy1st:
        case FeatureTip::ClickBuy2nd:
            // False lets Decide go on to the ordinary moves, so a lesson that cannot be followed
            // yet does not stop the bot.
            if (!Ready(BotAction::Buy) || !sight.buyOffered) return false;
            move = {BotAction::Buy};
            return true;
        case FeatureTip::DragToTrack1:
        case FeatureTip::DragToTrack2:
            return Ready(BotAction::ToTrack) && TryToTrack(sight, move);
        default:
            return false;
    }
}

bool BotChoices::TryMerge(const BotSight& sight, BotMove& move) {
    int from = -1, to = -1, best = 0;
    for (int i = 0; i < sight.placeCount; ++i) {
        const PlaceSight& a = sight.At(i);
        if (!a.canMerge || !Movable(a)) continue;
        for (int j = i + 1; j < sight.placeCount; ++j) {
            const PlaceSight& b = sight.At(j);
            // A pair must beat the best level so far, so among equal levels the first pair found
            // stays, and level 0 is never merged.
            if (!Movable(b) || b.kind != a.kind || a.level <= best) continue;
            best = a.level;
            // The dragged one is the later place (the lesson drags place 2 onto place 1),
            // and an idle one rather than a runner's picture.
            const bool dragLater = b.idle || !a.idle;
            // With equals at places 2 and 5, 5 is dragged onto 2; only when 5 runs and 2 is idle
            // is 2 dragged onto 5.
            from = dragLater ? j : i;
            to = dragLater ? i : j;
        }
    }
    if (from < 0) return false;
    move = {BotAction::Merge, from, to};
    return true;
}

bool BotChoices::TryToTrack(const BotSight& sight, BotMove& move) {
    if (sight.runners >= sight.runnerSlots) return false;
    int pick = -1;
    for (int i = 0; i < sight.placeCount; ++i)
        if (sight.At(i).idle && (pick < 0 || sight.At(i).level > sight.At(pick).level)) pick = i;
    if (pick < 0) return false;
    move = {BotAction::ToTrack, pick};
    return true;
}

// A full track makes room for a better dinosaur: the weakest runner is called back.
bool BotChoices::TryRecall(const BotSight& sight, BotMove& move) {
    // Without the second test, a track with no slots would count as full.
    if (sight.runners < sight.runnerSlots || sight.runnerSlots == 0) return false;
    int weakest = -1, bestIdle = 0;
    for (int i = 0; i < sight.placeCount; ++i) {
        const PlaceSight& p = sight.At(i);
        if (p.idle && p.level > bestIdle) bestIdle = p.level;
        if (p.running && (weakest < 0 || p.level < sight.At(weakest).level)) weakest = i;
    }
    // With an idle 5 and a weakest runner of 3, the runner is called back, and the free slot lets
    // TryToTrack send the 5 at a later decision. Equal levels do not count, or two alike could
    // change places without end.
    if (weakest < 0 || bestIdle <= sight.At(weakest).level) return false;
    move = {BotAction::Recall, weakest};
    return true;
}

// Only when the board is full and nothing else helps: the weakest dinosaur that may be
// sold makes room for the next purchase.
bool BotChoices::TrySell(const BotSight& sight, BotMove& move) {
    if (!sight.tutorialDone || !sight.BoardFull()) return false;
    int pick = -1;
    for (int i = 0; i < sight.placeCount; ++i) {
        const PlaceSight& p = sight.At(i);
        // A box can still turn into something useful, so nothing is sold while one stands, even if
        // OpenBox is resting.
        if (p.box) return false;
        if (p.idle && !p.isMax && (pick < 0 || p.level < sight.At(pick).level)) pick = i;
    }
    if (pick < 0) return false;
    move = {BotAction::Sell, pick};
    return true;
}

}  // namespace dino::simulation
