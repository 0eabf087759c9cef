// The rate popup as a player meets it: a merge finds the level-12 kind, its popup
// closes, the rate popup opens through the queue with its sound; rating opens the
// store page once, reports by the highest level and is never offered again; "later"
// reports a dismissal, the back key closes without a report.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dinosaur/DinosaurPlay.h"
#include "platform/NullAudio.h"
#include "platform/ui/Button.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupRate.h"
#include "save/PreferenceSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/StoreLink.h"
#include "support/StorePhone.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

using test::DinosaurPlay;

UIStation& Station() {
    return UIStation::Instance();
}

// The rate events with their answer.
std::vector<std::pair<std::string, bool>> RateEvents(const test::GameHarness& game) {
    std::vector<std::pair<std::string, bool>> events;
    std::ifstream in(game.dataDir() / AnalyticsSystem::EngineFileName);
    for (std::string line; std::getline(in, line);) {
        const auto event = nlohmann::json::parse(line);
        const std::string name = event["name"];
        if (name.starts_with("Rate")) events.emplace_back(name, event["parameters"]["IsRate"]);
    }
    return events;
}

// Two of the level-11 kind on the board: their merge finds the level-12 kind.
struct RatePlay {
    explicit RatePlay(test::HarnessOptions options = test::OnAPhoneWithAStore())
        : play(Save(), std::move(options)) {}
    static test::SavedGame Save() {
        test::SavedGame save;
        save.level = 12;
        save.Dinosaur(0, "Dinosaur1_11").Dinosaur(1, "Dinosaur1_11");
        return save;
    }
    // Merges, closes the new-dinosaur popup and waits for the rate popup.
    PopupRate* MergeAndCloseTheNewDinosaur() {
        play.DragPlaceToPlace(0, 1);
        EXPECT_TRUE(play.game.RunUntil([] { return Station().IsOpen(UI::NewDinosaur); }, 120));
        play.game.Seconds(1.5);
        play.game.Press(Station().Canvas<PopupNewDinosaur>()->ButtonX->gameObject());
        EXPECT_TRUE(Station().IsLiningUp(UI::Rate));
        EXPECT_TRUE(play.game.RunUntil([] { return Station().IsOpen(UI::Rate); }, 120));
        play.game.Seconds(0.6);
        return Station().Canvas<PopupRate>();
    }
    int RateSounds() {
        auto& audio = static_cast<platform::NullAudio&>(play.game.engine().audio());
        int count = 0;
        for (const auto& p : audio.played())
            if (audio.PathOf(p.clip).ends_with("/Rate.wav")) ++count;
        return count;
    }
    DinosaurPlay play;
};

TEST(Rate, RatingOpensTheStorePageOnceReportsRate3AndIsNeverLinedUpAgain) {
    RatePlay rate;
    ASSERT_TRUE(rate.play.ready());
    PopupRate* popup = rate.MergeAndCloseTheNewDinosaur();
    ASSERT_TRUE(popup);
    EXPECT_EQ(rate.RateSounds(), 1);
    EXPECT_TRUE(popup->ParticleStar && popup->ParticleStar->activeInHierarchy());
    EXPECT_EQ(popup->TextButton->text(), "Rate now");

    auto& opened = rate.play.game.os().opened;
    opened.clear();
    rate.play.game.Press(popup->ButtonRateUs->gameObject());
    rate.play.game.Press(popup->ButtonRateUs->gameObject());  // a second tap opens nothing
    EXPECT_TRUE(PreferenceSystem::IsRate());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], StoreLink::PageUrl(StoreLink::Settings().applicationId));
    EXPECT_TRUE(Station().IsOpen(UI::Rate)) << "it stays a quarter second";
    rate.play.game.Seconds(0.3);
    EXPECT_FALSE(Station().IsOpen(UI::Rate));
    EXPECT_FALSE(popup->ParticleStar);
    EXPECT_EQ(RateEvents(rate.play.game),
              (std::vector<std::pair<std::string, bool>>{{"Rate3", true}}));

    // Another close of the new-dinosaur popup at a rate level: nothing is lined up.
    Station().AddToLine(UI::NewDinosaur,
                        {&PopupNewDinosaur::PopShow, {PopupArg{std::string("Dinosaur1_12")}}});
    ASSERT_TRUE(rate.play.game.RunUntil([] { return Station().IsOpen(UI::NewDinosaur); }, 120));
    rate.play.game.Seconds(1.5);
    rate.play.game.Press(Station().Canvas<PopupNewDinosaur>()->ButtonX->gameObject());
    EXPECT_FALSE(Station().IsLiningUp(UI::Rate));
    rate.play.game.Seconds(1);
    EXPECT_FALSE(Station().IsOpen(UI::Rate));
    EXPECT_EQ(opened.size(), 1u);
}

TEST(Rate, TheBackKeyClosesWithoutAReportAndLaterReportsADismissal) {
    RatePlay rate;
    ASSERT_TRUE(rate.play.ready());
    PopupRate* popup = rate.MergeAndCloseTheNewDinosaur();
    ASSERT_TRUE(popup);
    rate.play.game.Key(platform::Key::Escape);
    rate.play.game.Frames(2);
    EXPECT_FALSE(Station().IsOpen(UI::Rate));
    EXPECT_FALSE(Station().IsLiningUp(UI::Rate)) << "the queue entry is released";
    EXPECT_TRUE(RateEvents(rate.play.game).empty());
    EXPECT_FALSE(PreferenceSystem::IsRate());

    // Offered again at the next rate level's close; "later" is a dismissal.
    Station().AddToLine(UI::Rate, {&PopupRate::PopShow, {}});
    ASSERT_TRUE(rate.play.game.RunUntil([] { return Station().IsOpen(UI::Rate); }, 120));
    rate.play.game.Seconds(0.6);
    rate.play.game.Press(popup->ButtonClose->gameObject());
    EXPECT_FALSE(Station().IsOpen(UI::Rate));
    EXPECT_EQ(RateEvents(rate.play.game),
              (std::vector<std::pair<std::string, bool>>{{"Rate3", false}}));
    EXPECT_FALSE(PreferenceSystem::IsRate());
    EXPECT_TRUE(rate.play.game.os().opened.empty());
}

// The desktop has no store, and the shipped tables name no page of the game: the rate
// popup used to send the player to a store page there; now it is not offered.
TEST(Rate, NotOfferedWhereRatingLeadsNowhere) {
    RatePlay rate(test::HarnessOptions{});
    ASSERT_TRUE(rate.play.ready());
    rate.play.DragPlaceToPlace(0, 1);
    ASSERT_TRUE(rate.play.game.RunUntil([] { return Station().IsOpen(UI::NewDinosaur); }, 120));
    rate.play.game.Seconds(1.5);
    rate.play.game.Press(Station().Canvas<PopupNewDinosaur>()->ButtonX->gameObject());
    EXPECT_FALSE(Station().IsLiningUp(UI::Rate));
    rate.play.game.Seconds(1);
    EXPECT_FALSE(Station().IsOpen(UI::Rate));
}

TEST(Rate, OfferedAtTheListedLevelsOnly) {
    for (int level = 1; level <= 30; ++level) {
        const bool listed =
            level == 7 || level == 9 || level == 12 || level == 15 || level == 18 || level == 21;
        EXPECT_EQ(PopupNewDinosaur::IsRateLevel(level), listed) << level;
    }
}

}  // namespace
}  // namespace dino
