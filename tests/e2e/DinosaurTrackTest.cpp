// A player sends dinosaurs onto the track and back: a drop on the track starts a
// runner, a tap on the place calls it back, a runner's picture dragged onto an equal
// dinosaur merges both, and saved runners that cannot continue still come back.
#include <gtest/gtest.h>

#include "board/Place.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {
namespace {

using test::DinosaurPlay;

TEST(DinosaurTrack, ADropOnTheTrackRunsAndATapOnThePlaceCallsTheRunnerBack) {
    test::SavedGame save;
    save.level = 2;
    save.Dinosaur(0, "Dinosaur1_3");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* dinosaur = play.Place(0).Dinosaur;

    const platform::Vec3 drop = play.TrackPos();
    play.game.Drag(play.PlacePos(0), drop);
    // Checked with no wait in between: the run starts with the drop itself. The ASSERTs stop the
    // test before the runner pointer is followed.
    ASSERT_EQ(dinosaur->GetNowState(), DinosaurState::Running);
    ASSERT_NE(dinosaur->DinosaurRun, nullptr);
    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 1);
    EXPECT_EQ(dinosaur->DinosaurRun->ID, "Dinosaur1_3");
    // The run pose is saved at once, at the drop point.
    EXPECT_TRUE(play.Saved(0).IsRun);
    // A fresh run is saved as Ready, not yet as one of the track's pieces.
    EXPECT_EQ(play.Saved(0).DinosaurRunSaveState.State, DinosaurRunState::Ready);
    EXPECT_NEAR(play.Saved(0).DinosaurRunSaveState.Pos.y,
                dinosaur->DinosaurRun->transform().position().y, 0.5f);
    // The place keeps a half-transparent picture; the figure runs as the runner.
    EXPECT_FLOAT_EQ(dinosaur->SpriteRendererDinosaurL->color().a, 0.5f);
    // The figure on the place is switched off while its runner is out, otherwise the same dinosaur
    // would show twice.
    EXPECT_FALSE(dinosaur->TransformDinosaurAnimate->gameObject().activeSelf());
    // The place keeps its dinosaur during the run, which is what gives the later tap something to
    // call back.
    EXPECT_EQ(play.Place(0).Dinosaur, dinosaur);

    play.game.Seconds(1);
    play.game.Tap(play.PlacePos(0));
    // The runner is gone as soon as the tap is handled; only the return to Idle needs the 0.3
    // seconds that follow.
    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 0);
    EXPECT_EQ(dinosaur->DinosaurRun, nullptr);
    play.game.Seconds(0.3);
    EXPECT_EQ(dinosaur->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(dinosaur->TransformDinosaurAnimate->localPosition(), platform::Vec3{});
    // The half-transparent picture has to vanish again, or it would stay behind the figure that is
    // back on its place.
    EXPECT_FLOAT_EQ(dinosaur->SpriteRendererDinosaurL->color().a, 0.0f);
}

TEST(DinosaurTrack, AFullTrackTurnsADropIntoAPlaceDrop) {
    test::SavedGame save;  // level 1: one runner place
    // This saved runner takes the only runner place, so the drop of the second dinosaur finds the
    // track full.
    save.Runner(0, "Dinosaur1_1", {4.4f, 0}, DinosaurRunState::StraightUp)
        .Dinosaur(1, "Dinosaur1_2");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* second = play.Place(1).Dinosaur;

    play.game.Drag(play.PlacePos(1), play.TrackPos());
    // Looked at right after the drop as well as at the end: a run that started and was then
    // cancelled would pass the later checks on state and count.
    EXPECT_NE(second->GetNowState(), DinosaurState::Running);
    play.game.Seconds(0.5);
    EXPECT_EQ(second->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 1);
    EXPECT_FALSE(play.Saved(1).IsRun);
}

TEST(DinosaurTrack, ARunnersPictureDraggedOntoAnEqualRunnerMergesBothIntoOneIdleProduct) {
    test::SavedGame save;
    save.level = 3;
    save.Runner(0, "Dinosaur1_2", {4.4f, 0}, DinosaurRunState::StraightUp)
        .Runner(1, "Dinosaur1_2", {-4.4f, 0}, DinosaurRunState::StraightDown, 180);
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    // Without two runners at the start, the count of zero after the merge would prove nothing.
    ASSERT_EQ(play.Runners().NowRunPlaceCount(), 2);
    Dinosaur* dragged = play.Place(0).Dinosaur;
    ASSERT_EQ(dragged->GetNowState(), DinosaurState::Running);

    // The drag begins at the place, so it grabs the picture left there and not the runner out on
    // the track.
    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);

    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 0);
    // Both runners must leave the list, the target's as well as the dragged one's; a leftover
    // would keep running for a dinosaur that was merged away.
    EXPECT_TRUE(play.Runners().DinosaurRuns.empty());
    EXPECT_EQ(play.Place(0).Dinosaur, nullptr);
    // The dragged object itself becomes the product: it moves to place 1 and changes its ID from
    // Dinosaur1_2 to Dinosaur1_3.
    ASSERT_EQ(play.Place(1).Dinosaur, dragged);
    EXPECT_EQ(dragged->ID, "Dinosaur1_3");
    EXPECT_EQ(dragged->GetNowState(), DinosaurState::Idle);
    EXPECT_EQ(dragged->DinosaurRun, nullptr);
    EXPECT_EQ(ValueSystem::Instance().Exp(), 2);
    EXPECT_EQ(play.SavedId(0), "");
    EXPECT_EQ(play.SavedId(1), "Dinosaur1_3");
    // Left set, this flag would describe the idle product as a runner in the saved game.
    EXPECT_FALSE(play.Saved(1).IsRun);
}

TEST(DinosaurTrack, ARunnersPictureDroppedOnAnEmptyPlaceOrAnotherKindFliesBackAndKeepsRunning) {
    test::SavedGame save;
    save.level = 2;
    save.Runner(0, "Dinosaur1_2", {4.4f, 0}, DinosaurRunState::StraightUp)
        .Dinosaur(1, "Dinosaur1_1");
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    Dinosaur* runner = play.Place(0).Dinosaur;
    Dinosaur* other = play.Place(1).Dinosaur;

    // Place 1 holds another kind and place 3 is empty. An idle dinosaur would swap with the first
    // and move to the second; a running one must do neither. The second round also shows that the
    // first return left the picture ready to be dragged again.
    for (int target : {1, 3}) {
        play.DragPlaceToPlace(0, target);
        play.game.Seconds(0.5);
        EXPECT_EQ(runner->GetNowState(), DinosaurState::Running) << "dropped on place " << target;
        EXPECT_EQ(play.Place(0).Dinosaur, runner);
        EXPECT_NE(runner->DinosaurRun, nullptr);
        EXPECT_FALSE(runner->TransformDinosaurAnimate->gameObject().activeSelf());
    }
    EXPECT_EQ(play.Place(1).Dinosaur, other);
    EXPECT_EQ(play.Place(3).Dinosaur, nullptr);
    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 1);
}

TEST(DinosaurTrack, SavedRunnersComeBackEvenWhenTheirPoseCannotContinue) {
    // A restored runner resumes its piece; one saved in an impossible state or far off
    // the track starts again from its place, and every one can be tapped back.
    test::SavedGame save;  // level 1 allows one runner: restoring ignores the limit
    save.Runner(0, "Dinosaur1_1", {4.4f, 1.0f}, DinosaurRunState::StraightUp);
    PlaceSaveState badState;
    badState.DinosaurID = "Dinosaur1_2";
    badState.IsRun = true;
    badState.DinosaurRunSaveState.State = static_cast<DinosaurRunState>(9);
    save.Raw(1, badState);
    // Copies the ID and the run flag, then replaces the impossible state with a real one, so the
    // position is the only thing wrong with this runner.
    PlaceSaveState farOff = badState;
    farOff.DinosaurRunSaveState.State = DinosaurRunState::UpperCircle;
    farOff.DinosaurRunSaveState.Pos = {500, -500};
    save.Raw(2, farOff);
    DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());

    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 3);
    for (int place : {0, 1, 2}) {
        Dinosaur* d = play.Place(place).Dinosaur;
        ASSERT_NE(d, nullptr) << "place " << place;
        EXPECT_EQ(d->GetNowState(), DinosaurState::Running) << "place " << place;
        ASSERT_NE(d->DinosaurRun, nullptr) << "place " << place;
    }
    // The usable pose is the control case: it keeps its saved state, while the two bad ones below
    // fall back to Ready, the state a fresh drop starts in.
    EXPECT_EQ(play.Place(0).Dinosaur->DinosaurRun->GetState(), DinosaurRunState::StraightUp);
    for (int place : {1, 2}) {
        EXPECT_EQ(play.Place(place).Dinosaur->DinosaurRun->GetState(), DinosaurRunState::Ready);
        // Each fallback must leave a log line naming its own place, such as "Place 1: the saved
        // run", so one message cannot stand for both.
        EXPECT_TRUE(platform::Log::Contains(fmt::format("Place {0}: the saved run", place)));
    }

    // All three taps come before the wait, so calling one runner back must not block the next, and
    // the 0.3 seconds cover every flight home.
    for (int place : {0, 1, 2}) play.game.Tap(play.PlacePos(place));
    play.game.Seconds(0.3);
    EXPECT_EQ(play.Runners().NowRunPlaceCount(), 0);
    for (int place : {0, 1, 2})
        EXPECT_EQ(play.Place(place).Dinosaur->GetNowState(), DinosaurState::Idle);
}

}  // namespace
}  // namespace dino
