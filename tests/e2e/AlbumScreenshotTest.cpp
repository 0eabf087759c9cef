// Pictures of the album reached by play through the software renderer, in English and
// in Japanese: the album with owned entries and silhouettes and every kind of gift
// slot, the new decoration's reveal, the share popup, and the scene with three
// decorations placed.
#include <gtest/gtest.h>

#include <string>

#include "platform/World.h"
#include "platform/ui/Button.h"
#include "popups/ElementAlbum.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupNewItem.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "support/SavedGames.h"
#include "ui/CanvasBottomRight.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

struct ShotCase {
    const char* name;
    const char* language;
};
class AlbumScreenshot : public testing::TestWithParam<ShotCase> {
protected:
    // Levels 1 to 9 and 12 found, the track and the shed owned: the finish line's gift
    // waits, the gifts from level 16 on are locked.
    test::HarnessOptions Boot() const {
        test::SavedGame save;
        save.level = 6;
        save.Dinosaur(0, "Dinosaur1_9").Dinosaur(1, "Dinosaur1_12");
        for (int level = 1; level <= 8; ++level)
            save.have.push_back("Dinosaur1_" + std::to_string(level));
        save.decorations = FeatureDeco::TrackLand | FeatureDeco::Shed;
        test::HarnessOptions options;
        options.software = true;
        options.screen = {540, 960};
        options.language = GetParam().language;
        return test::BootWith(save, options);
    }
    std::string Name(const char* what) const {
        return std::string("album-") + what + "-" + GetParam().name;
    }
};

TEST_P(AlbumScreenshot, TheAlbumTheNewDecorationAndTheScene) {
    test::GameHarness game(Boot());
    ASSERT_TRUE(game.BootToGame());
    game.Frames(2);
    auto* button = platform::World::Get().FindObjectOfType<CanvasBottomRight>();
    game.Press(button->ButtonAlbum->gameObject());
    ASSERT_TRUE(game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Album); }, 30));
    game.Seconds(0.8);
    EXPECT_TRUE(test::ScreenMatchesReference(game, Name("book")));

    auto* album = UIStation::Instance().Canvas<PopupAlbum>();
    game.Press(album->GiftIcons[1]->gameObject());
    game.Seconds(1.2);
    EXPECT_TRUE(test::ScreenMatchesReference(game, Name("newitem")));

    game.Press(UIStation::Instance().Canvas<PopupNewItem>()->ButtonX->gameObject());
    game.Seconds(1);
    EXPECT_TRUE(test::ScreenMatchesReference(game, Name("scene")));
}

TEST_P(AlbumScreenshot, TheSharePopup) {
    test::GameHarness game(Boot());
    ASSERT_TRUE(game.BootToGame());
    auto* album = UIStation::Instance().Show<PopupAlbum>();
    game.Seconds(0.6);
    game.Press(album->ElementAlbums[8]->ButtonShare->gameObject());
    game.Seconds(0.8);
    EXPECT_TRUE(test::ScreenMatchesReference(game, Name("share")));
}

INSTANTIATE_TEST_SUITE_P(Popup, AlbumScreenshot,
                         testing::Values(ShotCase{"En", "EN"}, ShotCase{"Jp", "JP"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
