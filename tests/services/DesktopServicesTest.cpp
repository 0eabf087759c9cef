// The desktop's own stand-ins, played through the game: the rewarded break, the
// loading overlay while no video is ready, the share of a screenshot, store links.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "data/StoreTable.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NullRenderer.h"
#include "popups/ShareControl.h"
#include "save/PlayerDataSystem.h"
#include "services/AdsSystem.h"
#include "services/AnalyticsSystem.h"
#include "services/RewardedBreak.h"
#include "services/ScriptedAdNetwork.h"
#include "services/StoreLink.h"
#include "services/Toast.h"
#include "support/GameHarness.h"
#include "support/ReferencePicture.h"
#include "ui/UIStation.h"

namespace dino {
namespace {

namespace fs = std::filesystem;

// The callback holds a pointer to this object, so it must outlive any request that can still pay.
struct Rewards {
    int count = 0;
    void Request() {
        auto callback = AdsSystem::Instance().NewAdsRewardVideoCallBack();
        callback->CloseEvent = [this] { ++count; };
        AdsSystem::Instance().ShowRewardVideo(callback);
    }
};

// Each step is checked because there is no client until the ad network is initialised. The
// function can therefore be polled from the first frame on.
bool VideoReady() {
    ClientReward* client = AdsSystem::Instance().AdsReward();
    return client && client->RewardedAd && client->RewardedAd->IsLoaded();
}

// A cast to a reference throws std::bad_cast if the harness runs on another platform, so a wrong
// setup fails at once.
platform::ScriptedPlatform& Os(test::GameHarness& game) {
    return dynamic_cast<platform::ScriptedPlatform&>(game.engine().platform());
}

TEST(DesktopAdsScreenshot, WaitingOutTheBreakEarnsTheReward) {
    test::HarnessOptions options;
    options.desktopAds = true;
    // The picture comparison below needs frames that are really drawn.
    options.software = true;
    options.screen = {540, 960};  // small: every frame is drawn in software
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(game.RunUntil(VideoReady, 300)) << "the desktop network loads after a short delay";
    Rewards rewards;
    rewards.Request();
    game.Frames(2);
    platform::GameObject* shown = game.Find(RewardedBreak::ObjectName);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(platform::Log::Contains("OnOpening ("));

    game.Seconds(2);
    // Compared at a fixed moment of the break. Changing the waits before this line changes what is
    // on screen and can break the match with the stored picture.
    EXPECT_TRUE(test::ScreenMatchesReference(game, "rewarded-break"));
    EXPECT_EQ(rewards.count, 0) << "not before the countdown ends";

    // About 5.2 s into the break: the reward is logged but the close is not, and payment waits for
    // the close.
    game.Seconds(3.2);
    EXPECT_TRUE(platform::Log::Contains("RewardVideo_OnReward ("));
    EXPECT_EQ(rewards.count, 0) << "the break is still on screen";
    // Waits for the log line instead of a fixed time, then gives the single frame that lies
    // between the close and the payment.
    ASSERT_TRUE(game.RunUntil([] { return platform::Log::Contains("OnClosed ("); }, 120));
    game.Frames(1);
    EXPECT_EQ(rewards.count, 1);
    EXPECT_EQ(game.Find(RewardedBreak::ObjectName), nullptr);
    EXPECT_TRUE(game.RunUntil(VideoReady, 300)) << "the next video loads";
    EXPECT_EQ(rewards.count, 1);
}

TEST(DesktopAdsTest, ClosingTheBreakEarlyEarnsNothing) {
    test::HarnessOptions options;
    options.desktopAds = true;
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());
    ASSERT_TRUE(game.RunUntil(VideoReady, 300));
    Rewards rewards;
    rewards.Request();
    game.Seconds(1);
    platform::GameObject* close = game.Find(RewardedBreak::CloseButtonName);
    ASSERT_NE(close, nullptr);
    game.Press(*close);
    // Longer than the whole countdown, so a countdown that kept running behind the closed break
    // would be caught earning the reward.
    game.Seconds(6);
    EXPECT_TRUE(platform::Log::Contains("OnClosed ("));
    EXPECT_FALSE(platform::Log::Contains("RewardVideo_OnReward ("));
    EXPECT_EQ(rewards.count, 0);
    EXPECT_EQ(game.Find(RewardedBreak::ObjectName), nullptr);
}

// Every video builds the break again: its pictures must go with it, or a long session
// keeps a few screens' worth of pictures for every video watched.
TEST(DesktopAdsTest, EachBreakGivesItsPicturesBackWhenItCloses) {
    test::HarnessOptions options;
    options.desktopAds = true;
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());
    // The texture count comes from the null renderer, so this test must not ask for software
    // drawing: the cast would throw.
    auto& renderer = dynamic_cast<platform::NullRenderer&>(game.engine().renderer());
    for (int video = 0; video < 3; ++video) {
        ASSERT_TRUE(game.RunUntil(VideoReady, 300)) << video;
        // Measured anew for each video, once it is ready, so a picture left behind fails in the
        // round that lost it.
        const size_t before = renderer.textures();
        Rewards rewards;
        rewards.Request();
        game.Seconds(1);
        // Guards the comparison at the end of the loop, which would also hold for a break that had
        // created no textures at all.
        ASSERT_GT(renderer.textures(), before) << "the break draws its own pictures";
        platform::GameObject* close = game.Find(RewardedBreak::CloseButtonName);
        ASSERT_NE(close, nullptr);
        game.Press(*close);
        game.Seconds(1);
        ASSERT_EQ(game.Find(RewardedBreak::ObjectName), nullptr);
        EXPECT_EQ(renderer.textures(), before) << video;
    }
}

TEST(DesktopAdsTest, WithoutAVideoTheLoadingOverlayClosesAfterFiveSeconds) {
    test::GameHarness game;
    auto scripted = std::make_unique<ScriptedAdNetwork>();
    ScriptedAdNetwork& network = *scripted;
    // The network is scripted and installed before the boot, so start-up already meets one that
    // never finishes loading.
    network.script.loadAtOnce = false;
    AdsSystem::Instance().SetNetwork(std::move(scripted));
    ASSERT_TRUE(game.BootToGame());
    Rewards rewards;
    rewards.Request();
    game.Frames(1);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Loading));
    // With the frame above this makes 289 frames, still under the 300 of five seconds. The 24
    // frames of the next wait bring it to 313, past the limit.
    game.Seconds(4.8);
    EXPECT_TRUE(UIStation::Instance().IsOpen(UI::Loading));
    game.Seconds(0.4);
    EXPECT_FALSE(UIStation::Instance().IsOpen(UI::Loading));
    EXPECT_EQ(network.showCount, 0);
    EXPECT_EQ(rewards.count, 0);
}

TEST(DesktopShareTest, TheScreenshotIsWrittenAndItsPathCopied) {
    test::HarnessOptions options;
    options.software = true;
    options.screen = {540, 960};  // small: every frame is drawn in software
    test::GameHarness game(options);
    ASSERT_TRUE(game.BootToGame());
    const fs::path picture = game.dataDir() / ShareControl::SHARE_PHOTO_NAME;
    ShareControl::Share();
    // The picture is not ready within the call to Share(), so the clipboard is polled for up to
    // 120 frames.
    ASSERT_TRUE(game.RunUntil([&] { return !Os(game).clipboard.empty(); }, 120));
    EXPECT_EQ(Os(game).clipboard, picture.string());
    std::ifstream in(picture, std::ios::binary);
    // Zeroed so that a missing or short file gives a plain mismatch. A PNG starts with one
    // non-text byte followed by the letters "PNG", hence the offset of 1 below.
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_TRUE(platform::Log::Contains("Shared picture: " + picture.string()));
    platform::GameObject* toast = game.Find(Toast::ObjectName);
    ASSERT_NE(toast, nullptr);
    // The half second is a margin over the toast's own duration.
    game.Seconds(Toast::Seconds + 0.5);
    EXPECT_EQ(game.Find(Toast::ObjectName), nullptr) << "the toast goes away by itself";
}

TEST(StoreLinkTest, OnlyTheConfiguredIdentifiersReachTheFixedTemplate) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    Os(game).appStore = true;
    EXPECT_EQ(StoreLink::Settings().applicationId, "studio.dinolaps.game") << "the shipped table";
    // A copy of the shipped settings with one field changed, so the rating link still uses the
    // shipped identifier while the promotion gets its own.
    StoreSettings settings = StoreLink::Settings();
    settings.promotedProductId = "studio.dinolaps.second";
    StoreLink::SetSettings(settings);
    EXPECT_TRUE(StoreLink::OpenRatePage());
    EXPECT_TRUE(StoreLink::OpenPromotedProduct());
    // The links are compared in full and in order: each identifier lands in the same template and
    // nothing else is added.
    EXPECT_EQ(Os(game).opened,
              (std::vector<std::string>{
                  "https://play.google.com/store/apps/details?id=studio.dinolaps.game",
                  "https://play.google.com/store/apps/details?id=studio.dinolaps.second"}));

    // An empty identifier, then ones that would add a query parameter, a path, a fragment or a
    // space to the link.
    for (const char* bad : {"", "a&b=c", "x/../y", "id#frag", "ok id"}) {
        StoreSettings refused = settings;
        refused.applicationId = bad;
        StoreLink::SetSettings(refused);
        EXPECT_FALSE(StoreLink::CanRate()) << bad;
        EXPECT_FALSE(StoreLink::OpenRatePage()) << bad;
    }
    // Passing nullopt drops the override and brings the shipped table back.
    StoreLink::SetSettings(std::nullopt);
    EXPECT_FALSE(StoreLink::CanPromote()) << "the shipped table promotes nothing";
    // Still the two links from above: none of the refused identifiers opened anything.
    EXPECT_EQ(Os(game).opened.size(), 2u);
}

// Without a store the rating opens the game's own page, or is not offered.
TEST(StoreLinkTest, WithoutAStoreRatingOpensTheGamesPageAndNothingIsPromoted) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    EXPECT_FALSE(StoreLink::CanRate()) << "the shipped table names no game page";
    EXPECT_FALSE(StoreLink::OpenRatePage());
    StoreSettings settings = StoreLink::Settings();
    settings.gamePage = "https://dinolaps.example/";
    // The same identifier opens a page when there is a store. Here it must not, which shows that
    // promotion depends on the store and not just on the setting.
    settings.promotedProductId = "studio.dinolaps.second";
    StoreLink::SetSettings(settings);
    EXPECT_TRUE(StoreLink::CanRate());
    EXPECT_FALSE(StoreLink::CanPromote());
    EXPECT_TRUE(StoreLink::OpenRatePage());
    EXPECT_FALSE(StoreLink::OpenPromotedProduct());
    StoreLink::SetSettings(std::nullopt);
    EXPECT_EQ(Os(game).opened, std::vector<std::string>{"https://dinolaps.example/"});
}

// A table that would open anything but an https page is refused whole.
TEST(StoreLinkTest, ATableWithALinkThatIsNotHttpsIsRefused) {
    // Each record breaks one rule: a template with another scheme, a game page with another
    // scheme, and an https template without the {0} where the identifier goes.
    for (const char* record :
         {R"({"Common": {"PageTemplate": "file:///{0}", "ApplicationId": "a"}})",
          R"({"Common": {"PageTemplate": "https://s/{0}", "GamePage": "javascript:x"}})",
          R"({"Common": {"PageTemplate": "https://s/?id=x", "ApplicationId": "a"}})"}) {
        // Fresh for each record, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_EQ(StoreTable::FromText(record, error), nullptr) << record;
        EXPECT_FALSE(error.empty()) << record;
    }
    // The counterpart: a record of the same shape with both rules kept is accepted, so the
    // refusals above come from the links themselves.
    std::string error;
    EXPECT_NE(StoreTable::FromText(
                  R"({"Common": {"PageTemplate": "https://s/{0}", "ApplicationId": "a"}})", error),
              nullptr)
        << error;
}

}  // namespace
}  // namespace dino

namespace dino {
namespace {

TEST(AnalyticsWiringTest, EveryStoredTipSetIsReportedWithItsGrowingName) {
    test::GameHarness game;
    ASSERT_TRUE(game.BootToGame());
    PlayerDataSystem::Instance().SetTip(FeatureTip::ClickBuy1st);
    // The second call passes both flags, and the event is named after the whole stored set, joined
    // with a comma, not after the newly added tip.
    PlayerDataSystem::Instance().SetTip(FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd);
    std::ifstream in(game.dataDir() / AnalyticsSystem::EngineFileName);
    std::vector<std::string> tips;
    // The file holds one JSON object per line. Events of other kinds are skipped by their name's
    // prefix.
    for (std::string line; std::getline(in, line);) {
        const std::string name = nlohmann::json::parse(line)["name"];
        if (name.rfind("FinishTips_", 0) == 0) tips.push_back(name);
    }
    // Must stop the test here: with fewer than two names, size() - 2 would wrap around and index
    // out of range.
    ASSERT_GE(tips.size(), 2u);
    // Only the last two names are compared, so tips reported earlier, during the boot, do not
    // disturb the test.
    EXPECT_EQ(tips[tips.size() - 2], "FinishTips_ClickBuy1st");
    EXPECT_EQ(tips.back(), "FinishTips_ClickBuy1st, ClickBuy2nd");
}

}  // namespace
}  // namespace dino
