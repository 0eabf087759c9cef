// The options popup as a player meets it: the button at the top right opens it, the
// toggles show and store the mutes, the layout follows the player level, the
// cross-promotion and the rate button open store pages, and the settings rows change
// how every text on screen is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "app/GameSystem.h"
#include "assets/MusicSystem.h"
#include "assets/ResourceStation.h"
#include "board/DebugMode.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/LocalizationTable.h"
#include "dinosaur/Dinosaur.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/NullAudio.h"
#include "platform/RectTransform.h"
#include "platform/ReducedMotion.h"
#include "platform/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "popups/PopupOption.h"
#include "save/PreferenceSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/StoreLink.h"
#include "support/AnalyticsEvents.h"
#include "support/GameHarness.h"
#include "support/SavedGames.h"
#include "support/StorePhone.h"
#include "ui/GameSettings.h"
#include "ui/TextLocalization.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using test::Events;

// Counts the plays in the audio log whose clip path contains the given text, so a longer clip name
// that includes it counts as well. The log also holds plays from before the step under test, so a
// caller takes a count first and compares with it afterwards.
int Plays(test::GameHarness& game, std::string_view clip) {
    // The cast is unchecked and holds only while the harness runs the game on NullAudio.
    auto& audio = static_cast<platform::NullAudio&>(game.engine().audio());
    int count = 0;
    for (const auto& play : audio.played())
        if (audio.PathOf(play.clip).find(clip) != std::string::npos) ++count;
    return count;
}

// A null object counts as not shown, so callers need no null check of their own. A hidden parent
// hides the object too, because the whole hierarchy has to be active.
bool Shown(const platform::GameObject* o) {
    return o && o->activeInHierarchy();
}

bool Shown(const platform::Button* b) {
    return b && b->gameObject().activeInHierarchy();
}

// Boots a game at a given level and drives the options popup by taps. The constructor uses EXPECT
// because ASSERT returns from the function, which a constructor does not allow; a failed boot is
// therefore reported and the test goes on.
struct Options {
    explicit Options(int level, test::HarnessOptions options = {}) : game(Boot(level, options)) {
        EXPECT_TRUE(game.BootToGame());
        game.Seconds(1);
    }
    // Static because it runs in the constructor's initialiser list, before the harness member
    // exists. The level goes into the save, while the caller's options, such as a phone with a
    // store, are passed on.
    static test::HarnessOptions Boot(int level, test::HarnessOptions options) {
        test::SavedGame save;
        save.level = level;
        return test::BootWith(save, std::move(options));
    }
    // Taps the options button and waits for the popup.
    PopupOption* Open() {
        platform::GameObject* button = game.Find("ButtonOption");
        EXPECT_TRUE(Shown(button));
        // The EXPECT above does not stop the function, so a missing button has to end it here
        // before it is dereferenced. Tests then stop at their own check of the returned pointer.
        if (!button) return nullptr;
        game.Press(*button);
        EXPECT_TRUE(game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Option); }, 60));
        game.Seconds(0.6);  // the panel has scaled in
        return UIStation::Instance().Canvas<PopupOption>();
    }
    // Presses whichever close button the current layout shows: the large one if it is visible,
    // otherwise the small one that comes with the cross-promotion. The same helper thus works at
    // level 8 and at level 9.
    void Close(PopupOption& popup) {
        game.Press(Shown(popup.ButtonClose) ? popup.ButtonClose->gameObject()
                                            : popup.ButtonCloseSmall->gameObject());
        game.Frames(2);
        EXPECT_FALSE(UIStation::Instance().IsOpen(UI::Option));
    }
    test::GameHarness game;
};

TEST(Options, LevelNineSeesTheCrossPromotionAndTheSmallCloseButtonLevelEightDoesNot) {
    // Built before the games and destroyed after them, so the addresses are in place for both
    // boots.
    const test::StoreAddresses addresses(test::StoreAddresses::WithAPromotedProduct());
    for (const int level : {8, 9}) {
        SCOPED_TRACE(level);
        // Each level gets a game and a save of its own, so nothing from the level 8 popup can
        // carry over to level 9.
        Options options(level, test::OnAPhoneWithAStore());
        PopupOption* popup = options.Open();
        ASSERT_TRUE(popup);
        const bool high = level >= 9;
        EXPECT_EQ(Shown(popup->CrossPromoBackground), high);
        EXPECT_EQ(Shown(popup->ButtonCrossPromo), high);
        EXPECT_EQ(Shown(popup->CrossPromoPanel), high);
        EXPECT_EQ(Shown(popup->ButtonCloseSmall), high);
        EXPECT_EQ(Shown(popup->ButtonClose), !high);
        EXPECT_TRUE(Shown(popup->ButtonRateUs));
        // The cross-promotion moves the options panel: its y is 250 at level 9 and 0 at level 8.
        EXPECT_EQ(popup->OptionUI->anchoredPosition().y, high ? 250 : 0);
        EXPECT_FALSE(Shown(popup->CheatObject)) << "the cheat spot is for the cheat mode only";
        options.Close(*popup);
    }
}

TEST(Options, InTheCheatModeTheHiddenSpotFillsTheBoardWithEveryKind) {
    Options options(3);
    // Switched on before the popup opens, and the hidden spot is expected as soon as it is open.
    DebugMode::Instance().cancheat = true;
    PopupOption* popup = options.Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(Shown(popup->CheatObject));
    options.game.Press(*popup->CheatObject);
    options.game.Frames(2);
    const auto& places = GameSystem::Instance().scene().board->Places;
    // An empty board would let the loop below pass without checking anything.
    ASSERT_FALSE(places.empty());
    for (size_t i = 0; i < places.size(); ++i) {
        ASSERT_TRUE(places[i]->Dinosaur) << i;
        // Places count from 0 and kinds from 1, so place 0 holds Dinosaur1_1 and place 4 holds
        // Dinosaur1_5.
        EXPECT_EQ(places[i]->Dinosaur->ID, "Dinosaur1_" + std::to_string(i + 1));
    }
}

TEST(Options, MutingTheMusicShowsTheMutedSpriteStoresTheFlagAndReopeningShowsIt) {
    Options options(3);
    PopupOption* popup = options.Open();
    ASSERT_TRUE(popup);
    // In both sprite pairs index 0 is the audible state and index 1 the muted one.
    EXPECT_EQ(popup->BGM->sprite(), popup->SpriteBGM[0]);
    // Counted after the popup has opened, so that only the sound of the toggle itself makes the
    // difference of one below.
    const int yesBefore = Plays(options.game, "ButtonYes");

    options.game.Press(popup->BGM->gameObject());
    options.game.Frames(2);
    EXPECT_EQ(popup->BGM->sprite(), popup->SpriteBGM[1]);
    // The stored flag and the running music system are checked separately, since one could change
    // without the other. The effects flag must stay off, which shows that the two toggles are
    // independent.
    EXPECT_TRUE(PreferenceSystem::IsMuteBGM());
    EXPECT_TRUE(MusicSystem::Instance().IsBGMMute());
    EXPECT_FALSE(PreferenceSystem::IsMuteSound());
    EXPECT_EQ(Plays(options.game, "ButtonYes"), yesBefore + 1);

    options.Close(*popup);
    popup = options.Open();
    EXPECT_EQ(popup->BGM->sprite(), popup->SpriteBGM[1]);
    EXPECT_EQ(popup->Sound->sprite(), popup->SpriteSound[0]);

    // The effects the same way, and both survive a restart of the app.
    options.game.Press(popup->Sound->gameObject());
    options.game.Frames(2);
    EXPECT_EQ(popup->Sound->sprite(), popup->SpriteSound[1]);
    options.game.Restart();
    ASSERT_TRUE(options.game.BootToGame());
    options.game.Seconds(1);
    // Checked before the popup is opened again, so it is the start of the app that applies the
    // stored mutes and not the popup.
    EXPECT_TRUE(MusicSystem::Instance().IsBGMMute());
    EXPECT_TRUE(MusicSystem::Instance().IsSoundMute());
    popup = options.Open();
    EXPECT_EQ(popup->BGM->sprite(), popup->SpriteBGM[1]);
    EXPECT_EQ(popup->Sound->sprite(), popup->SpriteSound[1]);
}

TEST(Options, CrossPromotionAndRateOpenTheirStorePagesThroughThePlatform) {
    const test::StoreAddresses addresses(test::StoreAddresses::WithAPromotedProduct());
    Options options(10, test::OnAPhoneWithAStore());
    PopupOption* popup = options.Open();
    ASSERT_TRUE(popup);
    // A reference to the live list, so later presses show up in it. It is cleared once and not
    // between the presses, which puts the promoted product at index 0 and the rating page at index
    // 1.
    auto& opened = options.game.os().opened;
    opened.clear();

    options.game.Press(popup->ButtonCrossPromo->gameObject());
    options.game.Frames(2);
    // Has to be an ASSERT, because the next check reads the first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://play.google.com/store/apps/details?id=studio.dinolaps.second");
    EXPECT_TRUE(PreferenceSystem::IsClickCrossPromoAds());
    const auto events = Events(options.game);
    EXPECT_EQ(std::count(events.begin(), events.end(), "ClickOptionCrossPromoAds"), 1);

    options.game.Press(popup->ButtonRateUs->gameObject());
    options.game.Frames(2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], "https://play.google.com/store/apps/details?id=studio.dinolaps.game");
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Option)) << "rating from here keeps it open";
}

// The desktop has no app store: "More games" used to open a store page of a product
// that does not exist. Now it is not offered, and "Rate us" opens the game's own page
// when one is configured and is not offered when none is (as shipped).
TEST(Options, OnTheDesktopMoreGamesIsNotOfferedAndRatingOpensTheGamesOwnPage) {
    {
        // The inner block ends this game before the second one starts with other store settings.
        // No addresses are set here, so the shipped tables apply.
        Options options(10);
        PopupOption* popup = options.Open();
        ASSERT_TRUE(popup);
        EXPECT_FALSE(Shown(popup->ButtonCrossPromo));
        EXPECT_FALSE(Shown(popup->CrossPromoBackground));
        EXPECT_TRUE(Shown(popup->ButtonClose)) << "the layout without the cross-promotion";
        EXPECT_FALSE(Shown(popup->ButtonRateUs)) << "the shipped tables name no game page";
        // Calls the link directly, past the hidden button: it must report false and open nothing.
        EXPECT_FALSE(StoreLink::OpenPromotedProduct());
        EXPECT_TRUE(options.game.os().opened.empty());
        options.Close(*popup);
    }
    StoreSettings settings = test::StoreAddresses::WithAPromotedProduct();
    // Changed before StoreAddresses takes the settings. The promoted product stays in them, so its
    // button is hidden for want of a store and not for want of a product.
    settings.gamePage = "https://dinolaps.example/game";
    const test::StoreAddresses addresses(settings);
    Options options(10);
    PopupOption* popup = options.Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(popup->ButtonCrossPromo)) << "a promoted product needs a store";
    ASSERT_TRUE(Shown(popup->ButtonRateUs));
    options.game.Press(popup->ButtonRateUs->gameObject());
    options.game.Frames(2);
    EXPECT_EQ(options.game.os().opened, std::vector<std::string>{"https://dinolaps.example/game"});
}

// Every label of the screen that has a text id, in the language of the moment.
void ExpectLabelsIn(Language language) {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    ASSERT_TRUE(table);
    int checked = 0;
    for (const auto& object : platform::World::Get().objects()) {
        const auto* label = object->GetComponent<TextLocalization>();
        if (!label || !object->activeInHierarchy()) continue;
        const auto* text = object->GetComponent<platform::Text>();
        std::string expected = table->Text(label->LocalizationID, language);
        // Turns every "[r]" of the table into a line break, so "A[r]B" is compared as two lines.
        // Searching from the start again still ends, since a replacement never forms a new marker.
        for (size_t at; (at = expected.find("[r]")) != std::string::npos;)
            expected.replace(at, 3, "\n");
        EXPECT_EQ(text->text(), expected) << label->LocalizationID;
        EXPECT_EQ(text->font(), LocalizationTable::DefaultFont()) << label->LocalizationID;
        ++checked;
    }
    // Without a minimum the check would pass on a screen where no label was found; at least 11
    // must have been compared.
    EXPECT_GT(checked, 10);
}

TEST(Options, PickingALanguageRewritesEveryLabelOnScreenAtOnceAndIsKept) {
    Options options(3);
    PopupOption* popup = options.Open();
    ASSERT_TRUE(popup);
    ExpectLabelsIn(Language::EN);
    // One press moves one language on, so this list has to follow the button's own order, starting
    // after English.
    for (const Language next : {Language::ZH_TW, Language::ZH_CH, Language::JP}) {
        options.game.Press(popup->ButtonLanguage->gameObject());
        options.game.Frames(2);
        EXPECT_EQ(PreferenceSystem::NowLanguage(), next);
        ExpectLabelsIn(next);
    }
    // The pick outlives the device language at the next start.
    options.game.Restart();
    ASSERT_TRUE(options.game.BootToGame());
    // The game first came up in English, so Japanese after the restart can only come from the
    // stored pick.
    EXPECT_EQ(LocalizationTable::language, Language::JP);
    EXPECT_EQ(PreferenceSystem::NowLanguage(), Language::JP);
}

TEST(Options, NotationRewritesTheMoneyOnScreenAndIsStored) {
    // Builds its own save because Options sets only a level, and the checks below need a known
    // amount of money.
    test::SavedGame save;
    save.level = 5;
    save.money = "123456789012";
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    auto* money = game.Find("TextMoney")->GetComponent<platform::RichText>();
    ASSERT_TRUE(money);
    // 123456789012 is 123.456 billion; the text keeps one decimal and cuts the rest, as rounding
    // would give 123.5B.
    EXPECT_NE(money->text().find("123.4B"), std::string::npos) << money->text();

    game.Press(*game.Find("ButtonOption"));
    ASSERT_TRUE(game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Option); }, 60));
    game.Seconds(0.6);
    auto* popup = UIStation::Instance().Canvas<PopupOption>();
    game.Press(popup->ButtonNotation->gameObject());
    game.Frames(2);
    EXPECT_EQ(Common::GetNotation(), Notation::Scientific);
    EXPECT_EQ(PreferenceSystem::GetNotation(), Notation::Scientific);
    EXPECT_NE(money->text().find("1.23e11"), std::string::npos) << money->text();
    // The button's label is a sample number in the chosen notation, independent of the player's
    // money.
    EXPECT_EQ(popup->TextNotation->text(), "1.23e20");
    game.Press(popup->ButtonNotation->gameObject());
    game.Frames(2);
    // The second press reaches the engineering notation, whose exponents are multiples of three:
    // 1.23e11 becomes 123e9.
    EXPECT_NE(money->text().find("123e9"), std::string::npos) << money->text();

    game.Restart();
    ASSERT_TRUE(game.BootToGame());
    EXPECT_EQ(Common::GetNotation(), Notation::Engineering);
}

// The options panel's scale and alpha over the first half second after its button.
struct Opening {
    // Both lists run in step, with one entry for each of the 30 frames.
    std::vector<float> scales, alphas;
};

// Does not use Options::Open, which waits 0.6 seconds until the panel has scaled in; sampling here
// has to begin as soon as the popup is open.
Opening OpenOptions(Options& options) {
    options.game.Press(*options.game.Find("ButtonOption"));
    EXPECT_TRUE(options.game.RunUntil([] { return UIStation::Instance().IsOpen(UI::Option); }));
    platform::RectTransform& panel = *UIStation::Instance().Canvas<PopupOption>()->popupGroup;
    Opening seen;
    for (int frame = 0; frame < 30; ++frame) {
        // Sampled before the frame advances, so the first entry is the state at the moment of
        // opening.
        seen.scales.push_back(panel.transform().localScale().x);
        const auto* group = panel.gameObject().GetComponent<platform::CanvasGroup>();
        // A panel without a CanvasGroup has nothing to fade it and counts as fully opaque.
        seen.alphas.push_back(group ? group->alpha() : 1.0f);
        options.game.Frames(1);
    }
    return seen;
}

// With reduced motion the popup used to grow from small in a shorter pop; now it stands
// at its size and only fades in.
TEST(Options, ReducedMotionFadesThePopupsInIsStoredAndKeptAtTheNextStart) {
    Options options(3);
    EXPECT_FALSE(platform::ReducedMotion::On());
    // An opening with full motion comes first as the contrast; without it, a popup that never
    // scaled would pass the checks below.
    const Opening full = OpenOptions(options);
    EXPECT_LT(full.scales.front(), 0.5f) << "a full pop grows from small";
    PopupOption* popup = UIStation::Instance().Canvas<PopupOption>();
    options.game.Press(popup->ButtonMotion->gameObject());
    options.game.Frames(2);
    EXPECT_TRUE(platform::ReducedMotion::On());
    EXPECT_TRUE(PreferenceSystem::IsReducedMotion());
    EXPECT_EQ(popup->TextMotion->text(), "On");
    options.Close(*popup);

    const Opening calm = OpenOptions(options);
    for (const float scale : calm.scales) EXPECT_FLOAT_EQ(scale, 1);
    EXPECT_LT(calm.alphas.front(), 0.2f);
    // The fade has to be complete within the 30 sampled frames. The order check after it accepts
    // equal neighbours, so the alpha may rest at 1 once it gets there.
    EXPECT_FLOAT_EQ(calm.alphas.back(), 1);
    EXPECT_TRUE(std::is_sorted(calm.alphas.begin(), calm.alphas.end())) << "the alpha only rises";
    options.Close(*popup);

    options.game.Restart();
    ASSERT_TRUE(options.game.BootToGame());
    EXPECT_TRUE(platform::ReducedMotion::On());
}

// A purchase used to fly from the buy button to its place even with reduced motion;
// now it stands on its place at once and fades in there.
TEST(Options, WithReducedMotionAPurchaseFadesInOnItsPlace) {
    test::SavedGame save;
    save.level = 3;
    save.money = "100000";
    test::GameHarness game(test::BootWith(save));
    ASSERT_TRUE(game.BootToGame());
    game.Seconds(1);
    GameSettings::SetReducedMotion(true);
    const Dinosaur* bought = nullptr;
    // The event names the place of the purchase, which gives the test the new dinosaur without
    // assuming where it lands. The handler writes to a local variable, so it must be unsubscribed
    // before the test returns.
    const int ticket = GameActions::Instance().events().Subscribe(
        GameEventType::DinosaurBought, [&](const GameEvent& e) {
            bought = GameSystem::Instance().scene().board->Places.at(e.PlaceID)->Dinosaur;
        });
    game.Press(*game.Find("ButtonBuyLvMin"));
    // The subscription ends right after the press, so the purchase has to be announced during the
    // press itself.
    GameActions::Instance().events().Unsubscribe(ticket);
    ASSERT_TRUE(bought);
    std::vector<float> alphas;
    for (int frame = 0; frame < 20; ++frame) {
        // A zero local position in every frame means the dinosaur never leaves its place, where a
        // flight would start with an offset.
        EXPECT_EQ(bought->TransformDinosaurAnimate->localPosition(), (platform::Vec3{}));
        alphas.push_back(bought->SortingGroupAnimate->alpha());
        game.Frames(1);
    }
    EXPECT_LT(alphas.front(), 0.3f);
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    // Read once more after the last step, so the fade must be over after 20 frames.
    EXPECT_FLOAT_EQ(bought->SortingGroupAnimate->alpha(), 1);
    // Undoes the switch made above, so the test ends with full motion.
    GameSettings::SetReducedMotion(false);
}

}  // namespace
}  // namespace dino
