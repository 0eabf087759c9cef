// The new dinosaur's fanfare as a player hears it: a merge finds a kind never owned, its
// popup opens with "NewDinosaur2", the reveal after the fusion plays "NewDinosaur1" and
// the close button "ButtonNo", in this order. Before, the popup opened in silence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dinosaur/DinosaurPlay.h"
#include "platform/NullAudio.h"
#include "platform/ui/Button.h"
#include "popups/PopupNewDinosaur.h"
#include "support/ReferencePicture.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using test::DinosaurPlay;

// The clips of the fanfare played so far, by name, in order.
std::vector<std::string> Fanfare(test::GameHarness& game) {
    auto& audio = static_cast<platform::NullAudio&>(game.engine().audio());
    std::vector<std::string> names;
    for (const auto& play : audio.played()) {
        std::string path = audio.PathOf(play.clip);
        path = path.substr(path.find_last_of('/') + 1);
        path = path.substr(0, path.find('.'));
        if (path.starts_with("NewDinosaur") || path == "ButtonNo") names.push_back(path);
    }
    return names;
}

test::SavedGame TwoOfAKind() {
    test::SavedGame save;
    save.level = 4;
    save.Dinosaur(0, "Dinosaur1_4").Dinosaur(1, "Dinosaur1_4");
    return save;
}

TEST(NewDinosaurScreenshot, OpeningRevealAndCloseEachPlayTheirSoundInOrder) {
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    DinosaurPlay play(TwoOfAKind(), options);
    ASSERT_TRUE(play.ready());
    UIStation& station = UIStation::Instance();

    play.DragPlaceToPlace(0, 1);
    ASSERT_TRUE(play.game.RunUntil([&] { return station.IsOpen(UI::NewDinosaur); }, 120));
    play.game.Frames(1);
    EXPECT_EQ(Fanfare(play.game), std::vector<std::string>{"NewDinosaur2"})
        << "the opening plays before the fusion ends";

    play.game.Seconds(1.5);
    EXPECT_EQ(Fanfare(play.game), (std::vector<std::string>{"NewDinosaur2", "NewDinosaur1"}));
    auto* popup = station.Canvas<PopupNewDinosaur>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ID, "Dinosaur1_5");
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "newdinosaur-reveal"));

    play.game.Press(popup->ButtonX->gameObject());
    EXPECT_FALSE(station.IsOpen(UI::NewDinosaur));
    EXPECT_EQ(Fanfare(play.game),
              (std::vector<std::string>{"NewDinosaur2", "NewDinosaur1", "ButtonNo"}));
}

}  // namespace
}  // namespace dino
