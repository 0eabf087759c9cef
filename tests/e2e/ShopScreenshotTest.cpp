// Pictures of the shop reached by play: the shop button opens it over a mid-game board,
// at the rows the player can buy now and scrolled down to the locked ones, in English
// and Japanese, on the small and the tall phone; and the upgrade offer mid-morph after a
// purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dinosaur/DinosaurPlay.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/UiLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementShop.h"
#include "popups/PopupAdsUpgrade.h"
#include "popups/PopupShop.h"
#include "support/EditedAssets.h"
#include "support/ReferencePicture.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

// Highest kind 1_8: rows up to 1_5 are open, 1_4's free offer and 1_5's discount offer
// show, a discount won on 1_4 is pending, and the kinds above 1_8 are silhouettes.
test::SavedGame MidGame() {
    test::SavedGame save;
    save.money = "3000000000";
    save.level = 8;
    save.Dinosaur(0, "Dinosaur1_8").Dinosaur(1, "Dinosaur1_6").Dinosaur(2, "Dinosaur1_4");
    save.have = {"Dinosaur1_1", "Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_5", "Dinosaur1_7"};
    save.buyStates["Dinosaur1_4"] = {.MoneyTimes = 2, .HaveDiscount = true};
    return save;
}

struct ShotCase {
    const char* name;
    const char* language;
    platform::Vec2 screen;
};
class ShopScreenshot : public testing::TestWithParam<ShotCase> {};

TEST_P(ShopScreenshot, TheShopAtTheBuyableRowsAndScrolledToTheLockedOnes) {
    const ShotCase c = GetParam();
    test::HarnessOptions options;
    options.software = true;
    options.screen = c.screen;
    options.language = c.language;
    test::DinosaurPlay play(MidGame(), options);
    CanvasMain& main = *play.game.Find("CanvasMain")->GetComponent<CanvasMain>();
    play.game.Press(main.CanvasBottom->ButtonShop->gameObject());
    ASSERT_TRUE(play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Shop); }, 60));
    play.game.Seconds(1);  // scaled in
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "shop-" + std::string(c.name)));

    PopupShop& shop = *UIStation::Instance().Canvas<PopupShop>();
    shop.ScrollRectShop->ScrollTo({0, PopupShop::RowHeight * 30});
    play.game.Frames(2);
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "shop-" + std::string(c.name) + "-end"));
}

TEST(ShopScreenshot, TheUpgradeOfferMidMorph) {
    static const test::EditedAssets always("upgrade-always", "ValueTable", [](auto& json) {
        json["Common"]["UpgradeProbability"] = 1;
    });
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    options.assetsRoot = always.dir();
    test::DinosaurPlay play(MidGame(), options);
    CanvasMain& main = *play.game.Find("CanvasMain")->GetComponent<CanvasMain>();
    play.game.Press(main.CanvasBottom->ButtonShop->gameObject());
    play.game.Seconds(1);
    // 1_5 opens with 1_8, the highest kind: its purchase offers the upgrade.
    play.game.Press(
        UIStation::Instance().Canvas<PopupShop>()->Row("Dinosaur1_5")->ButtonBuy->gameObject());
    ASSERT_TRUE(
        play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::AdsUpgrade); }, 10));
    play.game.Seconds(0.75);  // half-way from the bought kind to the next
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "shop-upgrade-offer"));
}

// Highest kind 1_7, with a shop table whose 1_4 row offers its free dinosaur for 1_7 as
// well as its discount: 1_3's free offer stands alone, 1_4 has both, 1_2 shows the mark of
// a discount won, 1_5 waits for a level-8 dinosaur behind its lock.
class ShopRowsScreenshot : public testing::TestWithParam<const char*> {};

TEST_P(ShopRowsScreenshot, BothOffersInsideTheirRowAndALockNamingTheDinosaurLevel) {
    static const test::EditedAssets bothOffers("both-offers", "ShopTable", [](auto& json) {
        json["Dinosaur1_4"]["AdsFree"] = "Dinosaur1_7";
    });
    test::SavedGame save;
    save.money = "300000000";
    save.level = 7;
    save.Dinosaur(0, "Dinosaur1_7");
    save.have = {"Dinosaur1_1", "Dinosaur1_2", "Dinosaur1_3",
                 "Dinosaur1_4", "Dinosaur1_5", "Dinosaur1_6"};
    save.buyStates["Dinosaur1_2"] = {.MoneyTimes = 1, .HaveDiscount = true};
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};
    options.language = GetParam();
    options.assetsRoot = bothOffers.dir();
    test::DinosaurPlay play(save, options);
    CanvasMain& main = *play.game.Find("CanvasMain")->GetComponent<CanvasMain>();
    play.game.Press(main.CanvasBottom->ButtonShop->gameObject());
    ASSERT_TRUE(play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Shop); }, 60));
    PopupShop& shop = *UIStation::Instance().Canvas<PopupShop>();
    shop.ScrollRectShop->ScrollTo({0, PopupShop::RowHeight});
    play.game.Seconds(1);
    ElementShop& both = *shop.Row("Dinosaur1_4");
    ASSERT_TRUE(both.ButtonDiscount->gameObject().activeInHierarchy());
    ASSERT_TRUE(both.ButtonFree->gameObject().activeInHierarchy());
    ASSERT_TRUE(shop.Row("Dinosaur1_5")->IsLocked());
    // Every offer and mark inside its own row, clear of the other and of the price.
    const platform::UiLayout& ui = play.game.engine().ui();
    const auto inside = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
    };
    const auto apart = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
    };
    for (const char* id : {"Dinosaur1_2", "Dinosaur1_3", "Dinosaur1_4"}) {
        SCOPED_TRACE(id);
        const ElementShop& row = *shop.Row(id);
        std::vector<platform::Rect> shown;
        for (const platform::GameObject* o :
             {&row.ButtonDiscount->gameObject(), &row.ButtonFree->gameObject(), row.DiscountMark})
            if (o->activeInHierarchy()) shown.push_back(ui.ScreenRect(*o));
        ASSERT_FALSE(shown.empty());
        for (const platform::Rect& r : shown) {
            EXPECT_TRUE(inside(r, ui.ScreenRect(row.gameObject())));
            EXPECT_TRUE(apart(r, ui.ScreenRect(row.ButtonBuy->gameObject())));
        }
        if (shown.size() == 2) {
            EXPECT_TRUE(apart(shown[0], shown[1]));
        }
    }
    EXPECT_TRUE(test::ScreenMatchesReference(play.game, "shop-rows-" + std::string(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, ShopRowsScreenshot,
                         testing::Values("EN", "ZH_TW", "ZH_CH", "JP"));

INSTANTIATE_TEST_SUITE_P(Popup, ShopScreenshot,
                         testing::Values(ShotCase{"En540x960", "EN", {540, 960}},
                                         ShotCase{"Jp540x960", "JP", {540, 960}},
                                         ShotCase{"En1080x2340", "EN", {1080, 2340}},
                                         ShotCase{"Jp1080x2340", "JP", {1080, 2340}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dino
