// A mid-game picture through the software renderer: a grown board with a box, five
// runners on the track with their trails and a lap's floating money, against its
// reference.
#include <gtest/gtest.h>

#include "dinosaur/DinosaurPlay.h"
#include "support/ReferencePicture.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"
#include "track/MoneyEarn.h"
#include "track/TrackPlay.h"

namespace dino {
namespace {

TEST(TrackScreenshot, MidGameBoardWithRunnersTrailsAndFloatingMoney) {
    test::SavedGame save;
    save.level = 8;
    save.money = "123456";
    const char* kinds[] = {"Dinosaur1_5", "Dinosaur1_3", "Dinosaur1_6", "Dinosaur1_2",
                           "Dinosaur1_4"};
    for (int i = 0; i < 5; ++i)
        save.Runner(i, kinds[i], {4.4f, -3.0f + 1.4f * static_cast<float>(i)},
                    DinosaurRunState::StraightUp);
    save.Dinosaur(5, "Dinosaur1_1")
        .Dinosaur(6, "Dinosaur1_2")
        .Box(7, BoxType::Common, "Dinosaur1_1");
    save.Dinosaur(8, "Dinosaur1_3").Dinosaur(9, "Dinosaur1_7");
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    test::DinosaurPlay play(save, test::WithoutBoosts(options));
    DinosaurRunGroup& group = play.Runners();
    ASSERT_EQ(group.DinosaurRunTotalCount(), 5);

    // Until a lap has just been paid, then a tap on every runner for its trail.
    std::vector<MoneyEarn*> shown;
    ASSERT_TRUE(play.game.RunUntil(
        [&] {
            shown.clear();
            group.gameObject().GetComponentsInChildren(shown);
            return !shown.empty();
        },
        60 * 20));
    platform::PointerEventData press;
    for (DinosaurRun* runner : group.DinosaurRuns) runner->OnPointerDown(press);
    play.game.Frames(12);
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "track-midgame"));
}

}  // namespace
}  // namespace dino
