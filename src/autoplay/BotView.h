#pragma once
// What the bot sees of the game each time it decides: the places and what stands on
// them, the track, the buttons of the main screen, the topmost popup and the tutorial's
// lesson, with every target as a screen point. It only reads the game; it keeps
// fixed-size buffers so that looking costs no allocation.
#include <array>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "save/SaveEnums.h"
#include "simulation/BotSight.h"

namespace dino {
class CanvasMain;
class Dinosaur;
class DinosaurTable;
namespace platform {
class Button;
class Engine;
class GameObject;
}  // namespace platform
}  // namespace dino

namespace dino::autoplay {

struct PlaceView {
    platform::Vec2 screen;
    const Dinosaur* dinosaur = nullptr;
    std::string_view kind;  // the dinosaur's kind, empty without one
    int level = 0;
    bool canMerge = false;  // its kind has a next kind
    bool idle = false;      // stands on the board and takes a drag
    bool running = false;   // runs on the track and is at rest there
    bool box = false;       // a gift box that opens on a tap
    bool isMax = false;     // the highest kind: it cannot be sold
};

struct ButtonView {
    bool shown = false;  // active and interactable
    platform::Vec2 screen;
};

class BotView {
public:
    static constexpr int MaxPlaces = simulation::BotSight::MaxPlaces;
    // Popup buttons the bot presses, in order of preference; ads first when wanted.
    static constexpr std::array<std::string_view, 2> AdButtonWords{"Ads", "Watch"};
    static constexpr std::array<std::string_view, 6> CloseButtonWords{"ButtonX", "Close",   "OK",
                                                                      "Claim",   "Collect", "Get"};
    static constexpr std::array<std::string_view, 4> NeverPress{"Quit", "Share", "Rate", "Store"};

    explicit BotView(platform::Engine& engine);

    // False while the game scene has not finished its start-up.
    bool Refresh(bool wantAds);

    int placeCount = 0;
    std::array<PlaceView, MaxPlaces> places{};
    int runners = 0;
    int runnerSlots = 0;
    platform::Vec2 trackScreen;
    platform::Vec2 sellScreen;
    bool holding = false;  // a dinosaur is held or dragged
    bool settled = false;  // no dinosaur or box is moving between states
    ButtonView buy, speedUp;
    bool speedUpRunning = false;
    bool popupOpen = false;
    ButtonView popupButton;                // the button to press in the topmost popup
    bool adShowing = false;                // a rewarded break covers the screen
    ButtonView bonus;                      // the bonus runner, when it is on the track
    FeatureTip lesson = FeatureTip::None;  // the tutorial's current tip
    bool tutorialDone = false;
    const Dinosaur* toSell = nullptr;  // the dinosaur the sale lesson points at
    int saleLessonPlace = -1;

    bool BoardFull() const;
    // The same in the game's terms, for the shared choices.
    simulation::BotSight Sight() const;

private:
    platform::Vec2 Screen(platform::Vec3 world) const;
    ButtonView Look(const platform::Button* button);
    void LookAtPopup(bool wantAds);
    const platform::Button* PickPopupButton(bool wantAds) const;

    platform::Engine& engine_;
    CanvasMain* canvas_ = nullptr;
    const DinosaurTable* table_ = nullptr;
    std::vector<platform::Button*> buttons_;
};

}  // namespace dino::autoplay
