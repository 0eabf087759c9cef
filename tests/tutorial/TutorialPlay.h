#pragma once
// A booted game played the way a new player is taught: wait for the finger, then tap
// where it points or drag along the path it shows.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameSystem.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "dinosaur/Dinosaur.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "popups/PopupNewDinosaur.h"
#include "save/PlayerDataSystem.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "tutorial/FingerClick.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/UIStation.h"

namespace dino::test {

struct FingerPath {
    platform::Vec3 from, to;
};

class TutorialPlay {
public:
    // A new game: no saved game in the data folder.
    explicit TutorialPlay(HarnessOptions options = {})
        : game_(std::make_unique<GameHarness>(std::move(options))) {
        EXPECT_TRUE(game().BootToGame());
    }
    explicit TutorialPlay(const SavedGame& save, HarnessOptions options = {})
        : game_(std::make_unique<GameHarness>(BootWith(save, std::move(options)))) {
        EXPECT_TRUE(game().BootToGame());
    }

    GameHarness& game() { return *game_; }
    TutorialSystem& tutorial() { return TutorialSystem::Instance(); }
    PlaceGroup& board() { return *GameSystem::Instance().scene().board; }
    ::dino::Place& Place(int id) { return *board().Places.at(static_cast<size_t>(id)); }
    platform::Vec3 PlacePos(int id) { return Place(id).transform().position(); }
    ::dino::Dinosaur* DinosaurAt(int id) { return Place(id).Dinosaur; }
    DinosaurState StateAt(int id) {
        return DinosaurAt(id) ? DinosaurAt(id)->GetNowState() : DinosaurState::None;
    }
    // The state of the dinosaur on place id while the tutorial teaches it; None otherwise.
    DinosaurState LessonStateAt(int id) {
        const ::dino::Dinosaur* dinosaur = DinosaurAt(id);
        return dinosaur && dinosaur->InLesson() ? dinosaur->GetNowState() : DinosaurState::None;
    }
    std::string SavedGameId(int id) {
        return PlayerDataSystem::Instance().GetPlaceState(id).DinosaurID.value_or("");
    }
    bool SavedGameRun(int id) { return PlayerDataSystem::Instance().GetPlaceState(id).IsRun; }
    CanvasBottom& bottom() { return *platform::World::Get().FindObjectOfType<CanvasBottom>(); }

    bool FingerShown() {
        FingerClick* finger = tutorial().Finger();
        return finger && finger->gameObject().activeSelf();
    }
    bool FingerDragging() {
        if (!FingerShown()) return false;
        const platform::Animator* hand = tutorial().Finger()->AnimatorHand;
        return hand->IsInState("Drag") || hand->IsInState("DragMove");
    }
    platform::Vec3 FingerTip() { return tutorial().Finger()->TipPosition(); }

    // The finger shows, standing still: where its tip points.
    bool WaitForTapTip(platform::Vec3& tip, int maxFrames = 600) {
        if (!game().RunUntil([&] { return FingerShown() && !FingerDragging(); }, maxFrames))
            return false;
        tip = FingerTip();
        return true;
    }
    // The finger shows a drag: where its tip starts and where it stops.
    bool WaitForDragPath(FingerPath& path, int maxFrames = 600) {
        if (!game().RunUntil([&] { return FingerDragging(); }, maxFrames)) return false;
        path.from = FingerTip();
        platform::Vec3 last = path.from;
        return game().RunUntil(
            [&] {
                const platform::Vec3 now = FingerTip();
                const bool stopped = now == last && !(now == path.from);
                last = now;
                if (stopped) path.to = now;
                return stopped;
            },
            maxFrames);
    }
    void TapTheFinger(platform::Vec3 tip) { game().Tap(tip); }
    void DragAlong(const FingerPath& path) { game().Drag(path.from, path.to, 20); }

    // The new-dinosaur popup of a merge, closed with its button once it has shown.
    bool CloseNewDinosaurPopup() {
        UIStation& station = UIStation::Instance();
        if (!game().RunUntil([&] { return station.IsOpen(UI::NewDinosaur); }, 120)) return false;
        game().Seconds(1.5);
        game().Press(station.Canvas<PopupNewDinosaur>()->ButtonX->gameObject());
        return !station.IsOpen(UI::NewDinosaur);
    }

private:
    std::unique_ptr<GameHarness> game_;
};

}  // namespace dino::test
