// The bot's choices on boards it is shown: what it presses first and where its
// finger goes.
#include <gtest/gtest.h>

#include <vector>

#include "autoplay/BotBrain.h"
#include "autoplay/BotInput.h"
#include "autoplay/BotView.h"
#include "autoplay/Finger.h"
#include "support/EngineFixture.h"

namespace dino {
namespace {

using autoplay::BotAction;
using autoplay::BotBrain;
using autoplay::BotView;
using autoplay::PlaceView;
using platform::InputEvent;
using platform::Vec2;

// Shows the brain a board written by hand. A test fills the view, asks Decide for one action, then
// plays the finger's gesture to see where it goes. The view does not change by itself, so the
// dinosaurs stay where they were put after a gesture.
class BotBrainTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        view = std::make_unique<BotView>(*engine);
        // The defaults describe a calm board after the tutorial with two track places and a
        // working buy button. Tests take away what they do not want chosen.
        view->settled = true;
        view->tutorialDone = true;
        view->runnerSlots = 2;
        view->trackScreen = {500, 300};
        view->sellScreen = {900, 1500};
        view->buy = {true, {540, 1800}};
    }
    // Place i at (100 i, 1000) with the given kind and level.
    PlaceView& Put(int i, std::string_view kind, int level, bool running = false) {
        // The board grows to reach the highest place used, so a first Put at place 3 gives four
        // places.
        view->placeCount = std::max(view->placeCount, i + 1);
        PlaceView& p = view->places[static_cast<size_t>(i)];
        // Clears what an earlier call left in this place. The runner count is only ever raised
        // here, so a running place should be put once.
        p = PlaceView{};
        p.screen = {100.0f * static_cast<float>(i), 1000};
        // Being non-null marks the place as taken. The address of the fixture serves for that, as
        // there is no real dinosaur behind it.
        p.dinosaur = reinterpret_cast<const Dinosaur*>(this);  // never read
        p.kind = kind;
        p.level = level;
        p.canMerge = true;
        p.idle = !running;
        p.running = running;
        if (running) ++view->runners;
        return p;
    }
    PlaceView& Empty(int i) {
        view->placeCount = std::max(view->placeCount, i + 1);
        // Only the screen position is given, so the place counts as part of the board but holds no
        // dinosaur.
        return view->places[static_cast<size_t>(i)] =
                   PlaceView{{100.0f * static_cast<float>(i), 1000}};
    }
    // The gesture the brain chose, as the engine would receive it.
    std::vector<InputEvent> Gesture() {
        autoplay::BotInput input(std::make_unique<platform::ScriptedPlatform>());
        std::vector<InputEvent> events, all;
        std::vector<platform::AppEvent> app;
        // Steps the finger until its gesture is over and gathers the events of each step in order.
        // Afterwards the finger is free, so tests also call this just to finish a gesture before
        // the next Decide.
        while (finger.Busy()) {
            finger.Step(input);
            events.clear();
            input.PollEvents(events, app);
            all.insert(all.end(), events.begin(), events.end());
        }
        return all;
    }

    std::unique_ptr<BotView> view;
    autoplay::Finger finger;
    BotBrain brain{true};
};

TEST_F(BotBrainTest, AnOpenPopupIsAnsweredBeforeAnythingElseAndAStuckOneGetsTheBackKey) {
    // This pair could merge, so choosing the popup shows that it goes first.
    Put(0, "A", 3);
    Put(1, "A", 3);
    view->popupOpen = true;
    view->popupButton = {true, {300, 700}};
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Popup);
    const auto tap = Gesture();
    // A tap is two events, finger down and finger up.
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(tap[0].position, (Vec2{300, 700}));

    view->popupButton = {};
    // With no button to press, the brain waits. One frame short of the limit it still does
    // nothing, and the next frame brings the back key.
    brain.Tick(BotBrain::StuckPopupFrames - 1);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::None);
    brain.Tick(1);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Back);
    const auto key = Gesture();
    ASSERT_EQ(key.size(), 2u);
    EXPECT_EQ(key[0].key, platform::Key::Escape);
}

TEST_F(BotBrainTest, TheHighestEqualPairMergesAndTheIdleOneIsDraggedOntoTheRunner) {
    // There are two pairs, level 2 at places 1 and 2 and level 5 at places 0 and 3. The higher
    // pair wins, and the drag goes from (300, 1000), the idle one, to (0, 1000), the runner.
    Put(0, "B", 5, true);
    Put(1, "A", 2);
    Put(2, "A", 2);
    Put(3, "B", 5);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Merge);
    const auto drag = Gesture();
    ASSERT_GE(drag.size(), 3u);
    EXPECT_EQ(drag.front().position, view->places[3].screen);
    EXPECT_EQ(drag.back().type, InputEvent::Type::PointerUp);
    EXPECT_EQ(drag.back().position, view->places[0].screen);
}

TEST_F(BotBrainTest, AFreeTrackPlaceTakesTheBestIdleDinosaurAndAFullTrackTradesUp) {
    // One of two track places is taken. The best idle dinosaur is level 6 at place 1, so the drag
    // starts at (100, 1000) and ends at the track.
    Put(0, "A", 2);
    Put(1, "C", 6);
    Put(2, "B", 4, true);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::ToTrack);
    auto drag = Gesture();
    EXPECT_EQ(drag.front().position, view->places[1].screen);
    EXPECT_EQ(drag.back().position, view->trackScreen);

    Put(3, "D", 3, true);  // the track is full now: its weakest runner is called back
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Recall);
    drag = Gesture();
    // Calling back is a tap on the runner's place, not a drag. Level 3 is the weakest runner and
    // an idle level 6 is waiting to replace it.
    ASSERT_EQ(drag.size(), 2u);
    EXPECT_EQ(drag.front().position, view->places[3].screen);
}

TEST_F(BotBrainTest, AFullBoardWithNothingToDoSellsTheWeakestThatMayBeSold) {
    // The lowest level on the board is marked as max and may not be sold, so the sale falls on
    // level 2 at place 1.
    Put(0, "A", 1).isMax = true;
    Put(1, "B", 2);
    Put(2, "C", 3);
    // Without track places, a buy button or an equal pair, selling is the one move left.
    view->runnerSlots = 0;
    view->buy = {};
    view->tutorialDone = false;
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::None)
        << "no selling before the sell area opens";
    view->tutorialDone = true;
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Sell);
    const auto drag = Gesture();
    EXPECT_EQ(drag.front().position, view->places[1].screen);
    EXPECT_EQ(drag.back().position, view->sellScreen);
    // With a free place the next purchase comes first, and a sale waits its turn.
    Empty(2);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::None);
}

TEST_F(BotBrainTest, AnActionThatChangedNothingRestsAndTheNextChoiceIsTaken) {
    Put(0, "A", 2);
    Empty(1);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::ToTrack);
    Gesture();
    // The view is unchanged, so without the rest the brain would choose the same move again.
    // Resting passes over that action alone and lets the next best through.
    brain.Rest(BotAction::ToTrack);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Buy);
    Gesture();
    // Once the full rest time has passed, the first choice is open again.
    brain.Tick(BotBrain::RestFrames);
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::ToTrack);
}

TEST_F(BotBrainTest, TheBuyLessonIsFollowedEvenWhenAnotherMoveWouldBeBetter) {
    Put(0, "A", 2);
    Empty(1);
    view->tutorialDone = false;
    // On this same board the test above moves the dinosaur to the track first. The lesson puts
    // buying ahead of that.
    view->lesson = FeatureTip::ClickBuy2nd;
    EXPECT_EQ(brain.Decide(*view, finger), BotAction::Buy);
}

}  // namespace
}  // namespace dino
