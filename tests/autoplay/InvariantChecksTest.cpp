// The invariant checks of the soak find each kind of broken board, track, money and
// stored game, and stay quiet on a sound one.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/GameSystem.h"
#include "autoplay/InvariantChecks.h"
#include "board/Box.h"
#include "board/Place.h"
#include "core/Common.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino {
namespace {

using autoplay::InvariantChecks;

// One kind of damage to a running game. breakIt harms the game it is given and hands back the
// closure that undoes the harm, so one game can serve the cases in turn.
struct BrokenCase {
    const char* kind;  // what the check must name
    bool everyMinute;
    std::function<std::function<void()>(test::DinosaurPlay&)> breakIt;  // returns the repair
};

// Looks only at the start of a message: rfind with position 0 can match nowhere else. A kind that
// appears in the middle of another check's message therefore does not count.
bool Names(const InvariantChecks& checks, const std::string& kind) {
    for (const std::string& m : checks.messages())
        if (m.rfind(kind, 0) == 0) return true;
    return false;
}

TEST(InvariantChecks, EachBrokenPromiseIsFoundAndASoundGamePasses) {
    test::SavedGame save;
    save.level = 3;
    save.Dinosaur(0, "Dinosaur1_2").Box(1, BoxType::Common, "Dinosaur1_1");
    save.Runner(2, "Dinosaur1_3", {4.4f, 0}, DinosaurRunState::StraightUp);
    test::DinosaurPlay play(save);
    ASSERT_TRUE(play.ready());
    play.game.Seconds(1);

    // The untouched game must pass first. Otherwise a message found later could stem from the
    // setup and not from the damage.
    InvariantChecks sound;
    sound.EveryFrame();
    sound.EveryMinute();
    EXPECT_EQ(sound.failures(), 0) << (sound.messages().empty() ? "" : sound.messages().front());
    EXPECT_EQ(sound.peak().runners, 1);
    // The standing dinosaur and the runner make two; the lower bound leaves open whether the box
    // on place 1 counts as well.
    EXPECT_GE(sound.peak().dinosaurs, 2);

    const BrokenCase cases[] = {
        {"dinosaur and box", false,
         [](test::DinosaurPlay& p) {
             // Place 0 already has a dinosaur, so lending it the box of place 1 makes one place
             // hold both. The repair clears only the borrowed pointer.
             p.Place(0).Box = p.Place(1).Box;
             return std::function<void()>([&p] { p.Place(0).Box = nullptr; });
         }},
        {"dinosaur link", false,
         [](test::DinosaurPlay& p) {
             // Two places now point at the same dinosaur.
             p.Place(3).Dinosaur = p.Place(0).Dinosaur;
             return std::function<void()>([&p] { p.Place(3).Dinosaur = nullptr; });
         }},
        {"money", false,
         [](test::DinosaurPlay&) {
             // Captured by value in the repair, because this local is gone by the time the repair
             // runs.
             const BigNumber before = ValueSystem::Instance().Money();
             ValueSystem::Instance().SetMoney(BigNumber(-1));
             return std::function<void()>([before] { ValueSystem::Instance().SetMoney(before); });
         }},
        {"runner count", true,
         [](test::DinosaurPlay& p) {
             // One more than the runners on the board. The repair counts down again instead of
             // restoring a stored number.
             p.Runners().SetNowRunPlaceCount(p.Runners().NowRunPlaceCount() + 1);
             return std::function<void()>(
                 [&p] { p.Runners().SetNowRunPlaceCount(p.Runners().NowRunPlaceCount() - 1); });
         }},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh object per case, so that a message from an earlier case cannot satisfy this one.
        InvariantChecks checks;
        const std::function<void()> repair = c.breakIt(play);
        c.everyMinute ? checks.EveryMinute() : checks.EveryFrame();
        // Repairs before judging, so the next case starts from a sound board even when this one
        // fails.
        repair();
        EXPECT_TRUE(Names(checks, c.kind));
    }
}

TEST(InvariantChecks, AStoredGameTheBoardCannotShowIsRefused) {
    test::DinosaurPlay play(test::SavedGame{});
    ASSERT_TRUE(play.ready());
    struct Case {
        const char* name;
        PlaceSaveState place;
        const char* money;
    };
    PlaceSaveState unknown;
    unknown.DinosaurID = "Dinosaur9_99";
    PlaceSaveState runningBox;
    runningBox.DinosaurID = "Dinosaur1_1";
    runningBox.BoxType = BoxType::Common;
    runningBox.IsRun = true;
    PlaceSaveState emptyRunner;
    emptyRunner.IsRun = true;
    const Case cases[] = {
        {"unknown kind", unknown, "10"},
        {"a box that runs", runningBox, "10"},
        {"runner without a kind", emptyRunner, "10"},
        {"negative money", PlaceSaveState{}, "-5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own local data, taken anew from the system. The check reads what it
        // is passed, so the live game need not change.
        PlayerData data = PlayerDataSystem::Instance().Data();
        SceneData& scene = data.SceneDatas[Common::NowStage()];
        scene.Money = c.money;
        scene.PlaceState[0] = c.place;
        InvariantChecks checks;
        checks.CheckStoredGame(data);
        // Exactly one: the other stored values are sound, and one fault must not be reported
        // twice.
        EXPECT_EQ(checks.failures(), 1);
    }
    InvariantChecks sound;
    sound.CheckStoredGame(PlayerDataSystem::Instance().Data());
    EXPECT_EQ(sound.failures(), 0);
}

}  // namespace
}  // namespace dino
