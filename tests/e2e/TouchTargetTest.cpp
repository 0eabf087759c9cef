// Every button a player can press is at least a finger wide on a phone: on the canvas a
// 390x844 phone page gets (887x1920 pixels for 844 points), each popup opened in turn
// and the main screen are measured as the browser's page measures them, and every target
// a press reaches must be 44x44 points or more. (The speed-up's notice has no button: it
// goes by itself.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/UiLayout.h"
#include "platform/UiTargets.h"
#include "platform/ui/Button.h"
#include "popups/PopupAdsProfit5X.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupExport.h"
#include "popups/PopupImport.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupOffline.h"
#include "popups/PopupOption.h"
#include "popups/PopupQuit.h"
#include "popups/PopupRate.h"
#include "popups/PopupShare.h"
#include "popups/PopupShop.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

constexpr platform::Vec2 PhoneCanvas{887, 1920};
constexpr float PixelsPerPoint = 1920.0f / 844.0f;
constexpr float FingerPoints = 44;

// A game far enough on that every button of the main screen shows and the options
// have their level-9 layout.
test::HarnessOptions MidGame() {
    test::SavedGame save;
    save.level = 10;
    save.money = "100000000";
    save.Dinosaur(0, "Dinosaur1_9").Dinosaur(1, "Dinosaur1_5").Dinosaur(2, "Dinosaur1_3");
    for (int level = 1; level <= 8; ++level)
        save.have.push_back("Dinosaur1_" + std::to_string(level));
    test::HarnessOptions options;
    options.screen = PhoneCanvas;
    return test::BootWith(save, options);
}

template <class T>
GUIBase* Open() {
    return UIStation::Instance().Show<T>();
}

struct Screen {
    const char* name;
    std::function<GUIBase*()> open;  // null: the main screen
};

TEST(TouchTargets, EveryPopupsButtonsAreAFingerWideOnAPhone) {
    test::GameHarness game(MidGame());
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    UIStation& station = UIStation::Instance();
    const Screen screens[] = {
        {"main screen", nullptr},
        {"options", Open<PopupOption>},
        {"shop", Open<PopupShop>},
        {"album", Open<PopupAlbum>},
        {"share",
         [&] {
             auto* p = station.Canvas<PopupShare>();
             p->Show("Dinosaur1_5");
             return p;
         }},
        {"new dinosaur",
         [&] {
             auto* p = station.Canvas<PopupNewDinosaur>();
             p->Show("Dinosaur1_5");
             return p;
         }},
        {"level up",
         [&] {
             auto* p = station.Canvas<PopupLevelUp>();
             p->Show(10, BigNumber(5000));
             return p;
         }},
        {"offline",
         [&] {
             auto* p = station.Canvas<PopupOffline>();
             p->Show(BigNumber(5000), 180);
             return p;
         }},
        {"new decoration",
         [&] {
             auto* p = station.Canvas<PopupNewItem>();
             p->Show(FeatureDeco::Shed, true);
             return p;
         }},
        {"rate", Open<PopupRate>},
        {"no space", Open<PopupNoSpace>},
        {"quit", Open<PopupQuit>},
        {"five-fold profit", Open<PopupAdsProfit5X>},
        {"export", Open<PopupExport>},
        {"import", Open<PopupImport>},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        GUIBase* popup = s.open ? s.open() : nullptr;
        if (s.open) {
            ASSERT_NE(popup, nullptr);
        }
        game.Seconds(1.5);  // scaled in, and the level-up's buttons shown
        const platform::UiReport report = platform::MeasureUi(game.engine());
        int counted = 0;
        for (const platform::UiTarget& t : report.targets) {
            if (t.cut) continue;  // half scrolled away: the list moves it into view
            ++counted;
            EXPECT_GE(t.hit.w / PixelsPerPoint, FingerPoints) << platform::UiPath(*t.object);
            EXPECT_GE(t.hit.h / PixelsPerPoint, FingerPoints) << platform::UiPath(*t.object);
        }
        EXPECT_GT(counted, 0) << "nothing to press";
        if (popup) popup->Hide();
        game.Seconds(0.5);
    }
}

// A press beside a small button's picture, inside the finger around it, presses it; one
// beyond the finger does not.
TEST(TouchTargets, APressBesideASmallPictureStillFindsItsButton) {
    test::GameHarness game(MidGame());
    ASSERT_TRUE(game.BootToGame());
    UIStation& station = UIStation::Instance();
    auto* popup = station.Show<PopupNoSpace>();
    ASSERT_NE(popup, nullptr);
    game.Seconds(1);
    platform::UiLayout& ui = game.engine().ui();
    ui.Build(PhoneCanvas);
    const platform::Rect picture = ui.ScreenRect(popup->ButtonX->gameObject());
    ASSERT_GT(picture.w, 0);
    ASSERT_LT(picture.w / PixelsPerPoint, FingerPoints) << "the picture alone is small";
    const platform::Vec2 centre = picture.Center();
    const float finger = FingerPoints * PixelsPerPoint;

    game.TapScreen({centre.x, centre.y + finger / 2 + 12});  // past the finger's reach
    game.Frames(2);
    EXPECT_TRUE(popup->IsOpen());
    game.TapScreen({centre.x, centre.y + picture.h / 2 + 5});  // below the picture
    game.Frames(2);
    EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
}  // namespace dino
