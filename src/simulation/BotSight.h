#pragma once
// What a bot needs to know of the game to choose its next move, in the game's own
// terms: the places and what stands on them, the track, what the buttons offer, an
// open popup, the lesson. The full game's bot reads it off the scene (with the screen
// points its finger needs beside it), the simulation off the model, and one brain
// chooses from it in both, so that the two make the same choices from the same state.
#include <array>
#include <string_view>

#include "save/SaveEnums.h"

namespace dino::simulation {

struct PlaceSight {
    std::string_view kind;  // the dinosaur's kind, empty without one
    int level = 0;
    bool dinosaur = false;  // a dinosaur stands or runs from here
    bool canMerge = false;  // its kind has a next kind
    bool idle = false;      // stands on the board and takes a drag
    bool running = false;   // runs on the track and is at rest there
    bool box = false;       // a gift box that opens on a tap
    bool isMax = false;     // the highest kind: it cannot be sold
};

struct BotSight {
    static constexpr int MaxPlaces = 16;

    int placeCount = 0;
    std::array<PlaceSight, MaxPlaces> places{};
    int runners = 0;
    int runnerSlots = 0;
    bool holding = false;  // a dinosaur is held or dragged
    bool settled = false;  // no dinosaur or box is moving between states
    bool buyOffered = false;
    bool speedUpOffered = false;
    bool speedUpRunning = false;
    bool popupOpen = false;
    bool popupButton = false;  // the topmost popup has a button the bot presses
    bool adShowing = false;    // a rewarded break covers the screen
    bool bonusShown = false;   // the bonus runner is on the track
    FeatureTip lesson = FeatureTip::None;
    bool tutorialDone = false;
    int saleLessonPlace = -1;  // the place of the dinosaur the sale lesson points at

    const PlaceSight& At(int i) const { return places[static_cast<size_t>(i)]; }
    bool BoardFull() const;
};

}  // namespace dino::simulation
