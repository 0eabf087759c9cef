// The shop as a player meets it: the shop button opens it, rows show their prices, locks
// and offers, the advertisement offers pay a discount or a free box, a purchase lands on
// the board and may be followed by the upgrade offer. Tables are the shipped ones unless
// a test edits a copy of the assets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "board/Box.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/DinosaurPlay.h"
#include "economy/ValueSystem.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullAudio.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementShop.h"
#include "popups/PopupAdsUpgrade.h"
#include "popups/PopupShop.h"
#include "services/AnalyticsSystem.h"
#include "services/ScriptedAdNetwork.h"
#include "support/AnalyticsEvents.h"
#include "support/EditedAssets.h"
#include "tutorial/FingerClick.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

// The prices the game's actions charge and pay now.
BigNumber ShopPrice(std::string_view id) {
    // The price a shop row charges, with a pending discount taken off; BuySource::Button gives the
    // price without it. A kind the shop doesn't list costs 0.
    return GameActions::Instance().Price(id, BuySource::Shop);
}
BigNumber SalePrice(std::string_view id) {
    // What the game pays for a dinosaur dragged to the sell place, used to check the round trip of
    // buying, merging and selling.
    return GameActions::Instance().Rules().SalePrice(id);
}

namespace fs = std::filesystem;
using test::DinosaurPlay;

// Turns a level into its id, so 5 gives "Dinosaur1_5". The comments here shorten that to 1_5.
std::string Kind(int level) {
    return "Dinosaur1_" + std::to_string(level);
}

using test::Events;

// Counts whole names only, so a longer name that merely starts the same isn't included.
int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// The names of the sounds played so far, in order, without folder or extension. The cast to a
// reference throws if the game runs with another kind of audio.
std::vector<std::string> Sounds(test::GameHarness& game) {
    std::vector<std::string> names;
    auto& audio = dynamic_cast<platform::NullAudio&>(game.engine().audio());
    for (const auto& play : audio.played()) {
        std::string path = audio.PathOf(play.clip);
        // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path is
        // kept.
        path = path.substr(path.find_last_of('/') + 1);
        // Cuts at the first dot; a name without one stays whole, as substr accepts npos for its
        // length.
        names.push_back(path.substr(0, path.find('.')));
    }
    return names;
}

// Hands out one of two edited asset folders, in which the upgrade offer comes with probability 0
// or 1, so that no test depends on chance. Any value but 0 gives the second.
const fs::path& AssetsWithUpgradeProbability(float probability) {
    auto make = [](float p) {
        return test::EditedAssets(p == 0 ? "never" : "always", "ValueTable",
                                  [p](auto& json) { json["Common"]["UpgradeProbability"] = p; });
    };
    // Static because callers receive a reference to the folder's path. Both copies are made at the
    // first call and shared by the later ones.
    static const test::EditedAssets never = make(0), always = make(1);
    return probability == 0 ? never.dir() : always.dir();
}

test::HarnessOptions On(const fs::path& assets) {
    test::HarnessOptions options;
    options.assetsRoot = assets;
    return options;
}

// A booted game with the shop at hand through its button.
struct ShopPlay {
    // The shop is still closed after construction; call Open() before tapping a row.
    explicit ShopPlay(const test::SavedGame& save, test::HarnessOptions options = {})
        : play(save, std::move(options)) {}

    // Opens the shop through its button on the main screen and may be called again after a close.
    // EXPECT is used because the function returns a reference, so a failed opening doesn't stop
    // the test here.
    PopupShop& Open() {
        CanvasMain& main = *play.game.Find("CanvasMain")->GetComponent<CanvasMain>();
        play.game.Press(main.CanvasBottom->ButtonShop->gameObject());
        EXPECT_TRUE(play.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Shop); }, 60));
        play.game.Seconds(0.5);  // scaled in
        return Shop();
    }
    // Also works after Close(): the tests go on reading rows of a closed shop.
    PopupShop& Shop() { return *UIStation::Instance().Canvas<PopupShop>(); }
    // Only for kinds the shop lists. Row() gives null for others, so tests of missing rows ask the
    // popup directly.
    ElementShop& Row(int level) { return *Shop().Row(Kind(level)); }
    // Taps a row's button where the player sees it: the list scrolls it into view first.
    void Tap(ElementShop& row, platform::Button& button) {
        // The row's position in the list, which decides how far to scroll.
        const float index = static_cast<float>(
            std::find(Shop().ElementShops.begin(), Shop().ElementShops.end(), &row) -
            Shop().ElementShops.begin());
        // Leaves one row above the wanted one: index 3 scrolls by two row heights, so the row sits
        // second from the top. The maximum with 0 keeps the first row from asking for a negative
        // offset.
        Shop().ScrollRectShop->ScrollTo({0, PopupShop::RowHeight * std::max(0.0f, index - 1)});
        // The new scroll position needs a frame to take effect before the button is pressed at its
        // place on the screen.
        play.game.Frames(1);
        play.game.Press(button.gameObject());
        play.game.Frames(5);  // an advertisement's reward comes a frame after it closed
    }
    void Buy(int level) { Tap(Row(level), *Row(level).ButtonBuy); }
    // Asks the button's own flag and not its parents', so the answer doesn't depend on the shop
    // being open.
    bool Shows(const platform::Button* button) { return button->gameObject().activeSelf(); }
    // A reference to the live balance. To compare before and after, copy it into a BigNumber
    // first, as the tests do.
    const BigNumber& Money() { return ValueSystem::Instance().Money(); }
    // Counts dinosaurs standing on the board. One still inside a box isn't counted; BoxOf finds
    // those.
    int Dinosaurs(const std::string& id) {
        int n = 0;
        for (int i = 0; i < GameSystem::Instance().scene().board->Places.size(); ++i) {
            const ::dino::Place& place = play.Place(i);
            n += place.Dinosaur != nullptr && place.Dinosaur->ID == id;
        }
        return n;
    }
    // The first box of the given type, or null if the board has none.
    const ::dino::Box* BoxOf(BoxType type) {
        for (const ::dino::Place* place : GameSystem::Instance().scene().board->Places)
            if (place->Box && place->Box->BoxType == type) return place->Box;
        return nullptr;
    }

    DinosaurPlay play;
};

// A game whose highest kind is the given level: that dinosaur stands on place 0 and the lower ones
// are marked as owned. Highest(4) puts 1_4 on the board and lists 1_1 to 1_3.
test::SavedGame Highest(int level, std::string money = "1000000000000") {
    test::SavedGame save;
    save.money = std::move(money);
    save.Dinosaur(0, Kind(level));
    for (int l = 1; l < level; ++l) save.have.push_back(Kind(l));
    return save;
}

TEST(Shop, TheShopButtonOpensItAndTheShopTipIsDoneForGood) {
    test::SavedGame save = Highest(6);
    using Bits = std::underlying_type_t<FeatureTip>;
    // All tips done except the shop's. The casts are there because the flags are cleared on the
    // underlying integers.
    save.tips = static_cast<FeatureTip>(static_cast<Bits>(test::AllTips) &
                                        ~static_cast<Bits>(FeatureTip::OpenShop));
    ShopPlay shop(save);
    ASSERT_FALSE(TutorialSystem::Instance().HadTip(FeatureTip::OpenShop));

    PopupShop& popup = shop.Open();
    // rfind with position 0 can only match at the start, so this asks whether the last sound's
    // name begins with ButtonYes.
    EXPECT_EQ(Sounds(shop.play.game).back().rfind("ButtonYes", 0), 0u);
    EXPECT_TRUE(TutorialSystem::Instance().HadTip(FeatureTip::OpenShop));
    EXPECT_EQ(popup.ElementShops.size(), 36u);
    // The default money of Highest, 1000000000000, in the game's short form.
    EXPECT_EQ(popup.TextMoney->text(), "<sprite=0> 1.000T");

    shop.play.game.Press(popup.ButtonX->gameObject());
    shop.play.game.Frames(2);
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::Shop));
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(UI::Shop));
    // The restart shows that the tip was saved and not just remembered by the running game.
    shop.play.game.Restart();
    ASSERT_TRUE(shop.play.game.BootToGame());
    shop.play.game.Seconds(2);
    EXPECT_TRUE(TutorialSystem::Instance().HadTip(FeatureTip::OpenShop));
    // The finger may never have been made or may be hidden; either way nothing points at the shop
    // button.
    const FingerClick* finger = TutorialSystem::Instance().Finger();
    EXPECT_TRUE(finger == nullptr || !finger->gameObject().activeInHierarchy());
}

TEST(Shop, RowsShowTheirLevelPriceLockAndSilhouette) {
    test::SavedGame save = Highest(8, "20000000");
    // Three earlier purchases of 1_2 raise its price. The money, 20000000, lies between the prices
    // of 1_4 and 1_5, so one buy button is enabled and the other isn't.
    save.buyStates[Kind(2)] = {.MoneyTimes = 3};
    ShopPlay shop(save);
    shop.Open();
    // unlockText is the level named by the lock's caption: empty for a row without a condition,
    // "?" for one that never opens. Locked and owned are independent, as 1_6 shows by being both.
    struct RowCase {
        int level;
        bool locked;
        const char* unlockText;
        bool owned;
    };
    // 1_1 is never locked; 1_4 opens with 1_7; 1_5 with 1_8; 1_6 waits for 1_9; 1_34 never opens.
    for (const RowCase c : {RowCase{1, false, "", true}, RowCase{4, false, "7", true},
                            RowCase{5, false, "8", true}, RowCase{6, true, "9", true},
                            RowCase{9, true, "12", false}, RowCase{34, true, "?", false}}) {
        SCOPED_TRACE(c.level);
        ElementShop& row = shop.Row(c.level);
        EXPECT_EQ(row.ImageLock->activeSelf(), c.locked);
        // The lock names a dinosaur's level: the player's own is the star.
        EXPECT_EQ(row.TextUnlockLevel->text(),
                  *c.unlockText ? "Needs a Lv." + std::string(c.unlockText) + " dinosaur" : "");
        EXPECT_EQ(row.TextLevel->text(), "Lv." + std::to_string(c.level));
        // The icon's tint makes the silhouette: white leaves the picture as it is, black hides all
        // but its outline.
        EXPECT_EQ(row.ImageDinosaurIcon->color(),
                  c.owned ? platform::Color::White() : platform::Color::Black());
        EXPECT_EQ(row.TextCost->text(), Common::BigNumberString(row.Cost()));
        // No discount is pending in this save, so the row asks the same price as the buy button on
        // the main screen.
        EXPECT_EQ(row.Cost(), GameActions::Instance().Price(Kind(c.level), BuySource::Button));
    }
    // Grown by three purchases; the buy buttons follow the money, closed shop or not.
    EXPECT_GT(shop.Row(2).Cost(), shop.play.ShopCost(Kind(2)));
    EXPECT_TRUE(shop.Row(4).ButtonBuy->interactable());   // 12.5M
    EXPECT_FALSE(shop.Row(5).ButtonBuy->interactable());  // 565M
    shop.Shop().Close();
    // 20000000 and 600000000 make 620M, now above the 565M of 1_5. The row must notice although
    // the shop was closed just before.
    ValueSystem::Instance().AddMoney(BigNumber(600000000));
    EXPECT_TRUE(shop.Row(5).ButtonBuy->interactable());
}

TEST(Shop, ItOpensAtTheBuyableRowsAndADragScrollsWithoutBuying) {
    ShopPlay shop(Highest(12));
    // The row of 1_9 has index 8, so with it second from the top the list starts seven row heights
    // down.
    PopupShop& popup = shop.Open();
    platform::ScrollRect& list = *popup.ScrollRectShop;
    // 1_9 opens with 1_12 and is the dearest open row: it sits second from the top.
    EXPECT_NEAR(list.offset().y, PopupShop::RowHeight * 7, 1);
    const BigNumber money = shop.Money();
    // The drag begins on the buy button of an open row, where a press taken for a tap would buy.
    const platform::Vec2 at =
        shop.play.game.WorldToScreen(shop.Row(9).ButtonBuy->transform().position());
    shop.play.game.DragScreen(at, at - platform::Vec2{0, 300});
    shop.play.game.Seconds(1);
    EXPECT_GT(list.offset().y, PopupShop::RowHeight * 7 + 100);
    EXPECT_EQ(shop.Money(), money) << "a drag is no tap";
}

TEST(Shop, APurchaseLandsTheKindChargesTheShownPriceAndGrowsIt) {
    // With probability 0 no upgrade offer can cover the shop after the purchase.
    ShopPlay shop(Highest(8), On(AssetsWithUpgradeProbability(0)));
    shop.Open();
    const BigNumber before = shop.Money();
    // Copied before the purchase, which raises the row's price; the charge must match what was
    // shown at the tap.
    const BigNumber price = shop.Row(4).Cost();
    shop.Buy(4);
    EXPECT_EQ(shop.Money(), before - price);
    EXPECT_EQ(shop.Dinosaurs(Kind(4)), 1);
    EXPECT_EQ(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(4)).MoneyTimes, 1);
    EXPECT_GT(shop.Row(4).Cost(), price);
    EXPECT_EQ(Count(Sounds(shop.play.game), "ShopMoneyBuy"), 1);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Shop));
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::AdsUpgrade)) << "probability 0 never offers";
    // A locked row takes no purchase, even when the lock were not over its button.
    const BigNumber now = shop.Money();
    // Calls the row directly, past both the button and the lock picture, so the refusal has to
    // come from the row itself.
    shop.Row(6).Buy();
    EXPECT_EQ(shop.Money(), now);
    EXPECT_EQ(shop.Dinosaurs(Kind(6)), 0);
}

TEST(Shop, ADiscountShowsAtEightyPercentAndIsUsedUpByTheNextPurchase) {
    // Highest 1_8: the 1_5 row offers the discount.
    ShopPlay shop(Highest(8), On(AssetsWithUpgradeProbability(0)));
    shop.Open();
    ElementShop& row = shop.Row(5);
    // The discount is offered on the row whose AdsDiscount names the highest kind reached. The
    // mark stays hidden until the video has paid the discount out.
    ASSERT_TRUE(shop.Shows(row.ButtonDiscount));
    ASSERT_FALSE(row.DiscountMark->activeSelf());
    const BigNumber full = row.Cost();

    shop.Tap(row, *row.ButtonDiscount);
    const std::vector<std::string> events = Events(shop.play.game);
    EXPECT_EQ(Count(events, "WatchAds_Discount"), 1);
    EXPECT_EQ(Count(events, "FinishAds_Discount"), 1);
    // Four fifths of the full price, rounded: about 565M becomes about 452M.
    EXPECT_EQ(row.Cost(), (full * BigNumber(4) / BigNumber(5)).Round());
    EXPECT_TRUE(row.DiscountMark->activeSelf());
    // While a discount is pending the offer is hidden, so a second one can't be won on top of it.
    EXPECT_FALSE(shop.Shows(row.ButtonDiscount));
    EXPECT_TRUE(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(5)).HaveDiscount);

    const BigNumber before = shop.Money();
    const BigNumber discounted = row.Cost();
    shop.Buy(5);
    EXPECT_EQ(shop.Money(), before - discounted);
    EXPECT_FALSE(row.DiscountMark->activeSelf());
    EXPECT_TRUE(shop.Shows(row.ButtonDiscount)) << "offered again while 1_8 is the highest";
    EXPECT_FALSE(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(5)).HaveDiscount);
    EXPECT_EQ(row.Cost(), GameActions::Instance().Price(Kind(5), BuySource::Button));
    // The discount lasted for one purchase, but that purchase still counted: the new price is the
    // grown one, above the full price from before.
    EXPECT_GT(row.Cost(), full);
}

// The story: the buy button showed and enabled itself from the grown price, but charged
// the shop's price (80 % while a discount was pending) and used up the discount won in
// the shop. With 1_6 the highest, the 1_3 row's discount is on the kind the button sells.
TEST(Shop, TheBuyButtonChargesWhatItShowsAndLeavesTheShopsDiscountToItsRow) {
    ShopPlay shop(Highest(6), On(AssetsWithUpgradeProbability(0)));
    CanvasBottom& bottom =
        *shop.play.game.Find("CanvasMain")->GetComponent<CanvasMain>()->CanvasBottom;
    // The rest of the test needs the main screen's button to sell the same kind as the discounted
    // row, so this is checked first.
    ASSERT_EQ(GameActions::Instance().DEFAULT_BUY_DINOSAUR(), Kind(3));
    shop.Open();
    ElementShop& row = shop.Row(3);
    ASSERT_TRUE(shop.Shows(row.ButtonDiscount));
    shop.Tap(row, *row.ButtonDiscount);
    ASSERT_TRUE(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(3)).HaveDiscount);
    const BigNumber discounted = row.Cost();
    shop.Shop().Close();
    shop.play.game.Seconds(1);

    // Copied before the press, since the purchase raises the price on the button.
    const BigNumber shown = bottom.MinLvCost;
    EXPECT_EQ(bottom.TextLvMinCost->text(), Common::BigNumberString(shown));
    EXPECT_GT(shown, discounted);
    const BigNumber before = shop.Money();
    shop.play.game.Press(bottom.ButtonBuyLvMin->gameObject());
    // The full shown price is charged, and the discount won in the shop is still pending
    // afterwards.
    EXPECT_EQ(shop.Money(), before - shown);
    EXPECT_TRUE(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(3)).HaveDiscount);

    shop.Open();
    EXPECT_TRUE(shop.Row(3).DiscountMark->activeSelf());
    // The purchase through the button raised the common price, so the row's discounted price is
    // now four fifths of that higher amount.
    EXPECT_EQ(shop.Row(3).Cost(), (GameActions::Instance().Price(Kind(3), BuySource::Button) *
                                   BigNumber(4) / BigNumber(5))
                                      .Round());
}

TEST(Shop, TheFreeOfferDropsAYellowBoxAndLeavesThePriceAlone) {
    ShopPlay shop(Highest(8));
    shop.Open();
    ElementShop& row = shop.Row(4);  // AdsFree 1_8
    ASSERT_TRUE(shop.Shows(row.ButtonFree));
    const BigNumber money = shop.Money(), price = row.Cost();
    shop.Tap(row, *row.ButtonFree);
    const std::vector<std::string> events = Events(shop.play.game);
    EXPECT_EQ(Count(events, "WatchAds_Free"), 1);
    EXPECT_EQ(Count(events, "FinishAds_Free"), 1);
    // The reward arrives as a box with the kind inside, not as a dinosaur standing on the board.
    const ::dino::Box* box = shop.BoxOf(BoxType::AdsFree);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->DinosaurID, Kind(4));
    EXPECT_EQ(shop.Money(), money);
    EXPECT_EQ(row.Cost(), price);
    // A free box is no purchase: the counter behind the price growth stays at 0.
    EXPECT_EQ(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(4)).MoneyTimes, 0);
    EXPECT_EQ(Count(Sounds(shop.play.game), "AdsFinish"), 1);
}

TEST(Shop, TheOffersVanishOnceAHigherDinosaurIsReached) {
    test::SavedGame save = Highest(8);
    // A second 1_8, so that merging the two can raise the highest kind to 1_9.
    save.Dinosaur(1, Kind(8));
    ShopPlay shop(save);
    shop.Open();
    ASSERT_TRUE(shop.Shows(shop.Row(4).ButtonFree));
    ASSERT_TRUE(shop.Shows(shop.Row(5).ButtonDiscount));
    shop.Shop().Close();
    shop.play.game.Frames(2);

    // Dropping a dinosaur on one of its own kind merges them. The wait and the loop below let the
    // merge finish and close whatever popups it opened.
    shop.play.DragPlaceToPlace(1, 0);  // 1_9 is the highest now
    shop.play.game.Seconds(3);
    while (UIStation::Instance().EscapeDo()) shop.play.game.Seconds(1);
    ASSERT_EQ(PlayerDataSystem::Instance().GetMaxDinosaur(), Kind(9));
    shop.Open();
    EXPECT_FALSE(shop.Shows(shop.Row(4).ButtonFree));
    EXPECT_FALSE(shop.Shows(shop.Row(5).ButtonDiscount));
    // Each offer is tied to one highest kind. Row 1_5 had its discount at 1_8 and gets its free
    // offer at 1_9, where the discount moves on to row 1_6.
    EXPECT_TRUE(shop.Shows(shop.Row(5).ButtonFree));      // AdsFree 1_9
    EXPECT_TRUE(shop.Shows(shop.Row(6).ButtonDiscount));  // AdsDiscount 1_9
    EXPECT_FALSE(shop.Row(6).ImageLock->activeSelf()) << "1_6 opens with 1_9";
}

TEST(Shop, AFullBoardChargesNothingAndTheNoticeLeavesTheShopOpen) {
    test::SavedGame save = Highest(8);
    // Fills places 1 to 11 beside the 1_8 on place 0, cycling through three kinds: 1 gives 1_2, 2
    // gives 1_3, 3 gives 1_1. The check below fails if the board no longer has just these twelve
    // places.
    for (int i = 1; i < 12; ++i) save.Dinosaur(i, Kind(1 + i % 3));
    ShopPlay shop(save);
    ASSERT_TRUE(GameSystem::Instance().scene().board->IsFull());
    shop.Open();
    const BigNumber money = shop.Money();
    const int shows = shop.play.game.ads()->showCount;
    UIStation& station = UIStation::Instance();
    // Pointers to members let the same checks run for buying and for the free offer, each on the
    // row of 1_4.
    for (auto button : {&ElementShop::ButtonBuy, &ElementShop::ButtonFree}) {
        shop.Tap(shop.Row(4), *(shop.Row(4).*button));
        EXPECT_TRUE(station.IsOpen(UI::NoSpace));
        EXPECT_EQ(shop.Money(), money);
        EXPECT_EQ(shop.play.game.ads()->showCount, shows) << "no video for a box with no place";
        station.EscapeDo();  // closes the notice only
        shop.play.game.Frames(2);
        EXPECT_FALSE(station.IsOpen(UI::NoSpace));
        EXPECT_TRUE(station.IsOpen(UI::Shop));
        EXPECT_TRUE(station.IsLiningUp(UI::Shop)) << "the shop still holds the queue";
    }
    // The refused purchase wasn't counted either, so the price hasn't grown.
    EXPECT_EQ(PlayerDataSystem::Instance().GetDinosaurBuyState(Kind(4)).MoneyTimes, 0);
}

// Probability 1: every purchase of the row whose unlock id is the highest kind offers the
// upgrade; other rows never do.
struct UpgradePlay : ShopPlay {
    // Opens the shop on construction, unlike its base, so tests can buy at once.
    UpgradePlay() : ShopPlay(Highest(8), On(AssetsWithUpgradeProbability(1))) { Open(); }
    PopupAdsUpgrade& Offer() { return *UIStation::Instance().Canvas<PopupAdsUpgrade>(); }
    bool Offered() { return UIStation::Instance().IsOpen(UI::AdsUpgrade); }
};

TEST(ShopUpgrade, OffersAfterEveryPurchaseOfTheRowThatTheHighestKindOpens) {
    UpgradePlay shop;  // 1_5 opens with 1_8
    // 1_4 opens with 1_7, below the highest kind, so even probability 1 brings no offer.
    shop.Buy(4);
    EXPECT_FALSE(shop.Offered());
    // Bought twice to show that a declined offer comes again with the next purchase.
    for (int i = 0; i < 2; ++i) {
        shop.Buy(5);
        ASSERT_TRUE(shop.Offered()) << "purchase " << i;
        shop.play.game.Press(shop.Offer().ButtonX->gameObject());
        shop.play.game.Frames(2);
        EXPECT_FALSE(shop.Offered());
    }
    EXPECT_EQ(shop.Dinosaurs(Kind(5)), 2) << "declining keeps what was bought";
    EXPECT_EQ(shop.BoxOf(BoxType::AdsUpgrade), nullptr);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Shop));
}

TEST(ShopUpgrade, AcceptingTurnsTheDinosaurIntoABoxOfTheNextKindAndClosesTheShop) {
    UpgradePlay shop;
    shop.Buy(5);
    ASSERT_TRUE(shop.Offered());
    // Stays false while the player is deciding and turns true once the video has paid out.
    EXPECT_FALSE(shop.Offer().IsPlaying);
    shop.play.game.Seconds(1.3);  // mid-morph
    // The offer can be accepted while its picture is still changing; nothing has to finish first.
    shop.play.game.Press(shop.Offer().ButtonAds->gameObject());
    shop.play.game.Frames(5);
    EXPECT_TRUE(shop.Offer().IsPlaying);
    // The bought 1_5 leaves the board, and a box holding 1_6 takes over, so the player gets one or
    // the other and never both.
    EXPECT_EQ(shop.Dinosaurs(Kind(5)), 0);
    const ::dino::Box* box = shop.BoxOf(BoxType::AdsUpgrade);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->DinosaurID, Kind(6));
    const std::vector<std::string> events = Events(shop.play.game);
    EXPECT_EQ(Count(events, "WatchAds_Upgrade"), 1);
    EXPECT_EQ(Count(events, "FinishAds_Upgrade"), 1);

    // The Back key does nothing while the upgrade plays.
    shop.play.game.Key(platform::Key::Escape);
    shop.play.game.Frames(2);
    EXPECT_TRUE(shop.Offered());
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Shop));

    shop.play.game.Seconds(2.5);
    EXPECT_FALSE(shop.Offered());
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::Shop)) << "the player sees the box";
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(UI::Shop));
    // Still one: neither the Back key nor the closing of the popups reported the reward a second
    // time.
    EXPECT_EQ(Count(Events(shop.play.game), "FinishAds_Upgrade"), 1);
}

TEST(ShopUpgrade, TheBackKeyBeforeDecidingClosesTheOfferAndKeepsTheDinosaur) {
    UpgradePlay shop;
    shop.Buy(5);
    ASSERT_TRUE(shop.Offered());
    shop.play.game.Key(platform::Key::Escape);
    shop.play.game.Frames(2);
    EXPECT_FALSE(shop.Offered());
    // The Back key closes only the topmost popup, so the shop beneath stays.
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Shop));
    EXPECT_EQ(shop.Dinosaurs(Kind(5)), 1);
    EXPECT_EQ(shop.BoxOf(BoxType::AdsUpgrade), nullptr);
}

TEST(ShopUpgrade, AVideoWithoutTheRewardLeavesTheOfferOpenAndTheDinosaurThere) {
    UpgradePlay shop;
    // The video is shown but closed before it earns the reward. This must be set before the button
    // asks for the video.
    shop.play.game.ads()->script.show = ScriptedAdNetwork::ShowOutcome::ClosedEarly;
    shop.Buy(5);
    shop.play.game.Press(shop.Offer().ButtonAds->gameObject());
    shop.play.game.Seconds(1);
    EXPECT_TRUE(shop.Offered());
    EXPECT_FALSE(shop.Offer().IsPlaying);
    EXPECT_EQ(shop.Dinosaurs(Kind(5)), 1);
    // The finish event is tied to the reward, so a video closed early doesn't report one.
    EXPECT_EQ(Count(Events(shop.play.game), "FinishAds_Upgrade"), 0);
}

// The loop of old: two level-2 dinosaurs bought in the shop, merged and sold as a
// level 3 paid 396K for about 44K. Now the round trip loses money.
TEST(Shop, BuyingTwoMergingAndSellingTheResultLosesMoney) {
    ShopPlay shop(Highest(4, "482200"), On(AssetsWithUpgradeProbability(0)));
    shop.Open();
    // The money before either purchase; the final amount is compared with this and not with the
    // balance just before the sale.
    const BigNumber start = shop.Money();
    shop.Buy(2);
    shop.Buy(2);
    ASSERT_EQ(shop.Dinosaurs(Kind(2)), 2);
    shop.Shop().Close();
    shop.play.game.Frames(2);
    // The places of the two bought dinosaurs. The count checked above makes sure that at[0] and
    // at[1] exist.
    std::vector<int> at;
    for (int i = 0; i < GameSystem::Instance().scene().board->Places.size(); ++i)
        if (shop.play.Place(i).Dinosaur && shop.play.Place(i).Dinosaur->ID == Kind(2))
            at.push_back(i);
    shop.play.DragPlaceToPlace(at[0], at[1]);
    shop.play.game.Seconds(2);
    while (UIStation::Instance().EscapeDo()) shop.play.game.Seconds(1);
    // The merged 1_3 stands where the drag ended, so at[1] is also the place the sale starts from.
    ASSERT_EQ(shop.play.SavedId(at[1]), Kind(3));
    const BigNumber beforeSale = shop.Money();
    shop.play.game.Drag(shop.play.PlacePos(at[1]), GameSystem::Instance().scene().sell->SellPos());
    shop.play.game.Seconds(1);
    // The sale pays exactly the sale price, yet the total stays below the start, because the two
    // purchases cost more than that.
    EXPECT_EQ(shop.Money(), beforeSale + SalePrice(Kind(3)));
    EXPECT_LT(shop.Money(), start);
}

// Rows the table cannot sell are shown locked with a log line, never sold for 0; a saved
// discount for a kind the shop no longer lists changes nothing.
TEST(ShopBadInput, BrokenRowsAreShownLockedAndAStaleDiscountIsIgnored) {
    // Four ways to break the table: a row without a price, an unlock kind that doesn't exist, a
    // row for an unknown dinosaur, and a listed kind removed.
    static const test::EditedAssets assets("broken-rows", "ShopTable", [](auto& json) {
        json[Kind(2)]["Cost"] = "";
        json[Kind(3)]["Unlock"] = "Dinosaur9_9";
        json["NoSuchDinosaur"] = {{"Stage", 1}, {"Cost", "5"}, {"Unlock", "None"}};
        json.erase(Kind(20));
    });
    test::SavedGame save = Highest(8);
    // The save still remembers four purchases and a discount for the kind whose row was removed.
    save.buyStates[Kind(20)] = {.MoneyTimes = 4, .HaveDiscount = true};
    ShopPlay shop(save, On(assets.dir()));
    PopupShop& popup = shop.Open();
    std::string log;
    // Joins all captured log lines into one text, so that each broken row can be searched for by
    // its id.
    for (const platform::LogLine& line : platform::Log::Captured()) log += line.text + "\n";
    for (const std::string id : {Kind(2), Kind(3), std::string("NoSuchDinosaur")}) {
        SCOPED_TRACE(id);
        ElementShop* row = popup.Row(id);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->ImageLock->activeSelf());
        EXPECT_FALSE(row->ButtonBuy->interactable());
        EXPECT_NE(log.find("ShopTable row " + id), std::string::npos);
        const BigNumber money = shop.Money();
        // Invoked without a tap on the screen, so the refusal doesn't hang on the lock lying over
        // the button.
        row->ButtonBuy->Invoke();
        shop.play.game.Frames(2);
        EXPECT_EQ(shop.Money(), money);
    }
    EXPECT_EQ(popup.Row(Kind(20)), nullptr);
    // Still 36: one row was removed and one for the unknown dinosaur added.
    EXPECT_EQ(popup.ElementShops.size(), 36u);
    EXPECT_EQ(ShopPrice(Kind(20)), BigNumber(0));
    // The rest of the shop works.
    const BigNumber money = shop.Money();
    // A row whose table entry was left alone still sells, so the broken ones don't stop the
    // others.
    shop.Buy(4);
    EXPECT_LT(shop.Money(), money);
}

}  // namespace
}  // namespace dino
