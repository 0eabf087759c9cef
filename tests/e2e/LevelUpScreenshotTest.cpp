// Pictures of the level-up popup reached by play through the software renderer: two
// merges raise the level and the popup opens with its reward and offer, in the four
// languages, against their references.
#include <gtest/gtest.h>

#include <string>

#include "dinosaur/DinosaurPlay.h"
#include "support/ReferencePicture.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

struct ShotCase {
    const char* name;
    const char* language;
};
class LevelUpScreenshot : public testing::TestWithParam<ShotCase> {};

TEST_P(LevelUpScreenshot, ThePopupAfterTwoMerges) {
    const ShotCase c = GetParam();
    test::SavedGame save;
    save.level = 3;
    save.exp = 8;  // level 3 needs 14: two merges of level-3 kinds
    save.Dinosaur(0, "Dinosaur1_3").Dinosaur(1, "Dinosaur1_3");
    save.Dinosaur(2, "Dinosaur1_3").Dinosaur(3, "Dinosaur1_3");
    save.have = {"Dinosaur1_4"};
    save.maxDinosaur = "Dinosaur1_4";
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    options.language = c.language;
    test::DinosaurPlay play(save, options);

    play.DragPlaceToPlace(0, 1);
    play.game.Seconds(1);
    play.DragPlaceToPlace(2, 3);
    ASSERT_TRUE(play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::LevelUp); }, 120));
    play.game.Seconds(1.6);  // the opening has shown the buttons
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "levelup-" + std::string(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Popup, LevelUpScreenshot,
                         testing::Values(ShotCase{"En", "EN"}, ShotCase{"Jp", "JP"},
                                         ShotCase{"ZhTw", "ZH_TW"}, ShotCase{"ZhCh", "ZH_CH"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
