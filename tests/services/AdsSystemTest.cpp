// The rewarded-video contract: the reward runs at most once, one frame after the
// close and only after an earned reward; everything else runs nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Time.h"
#include "services/AdsSystem.h"
#include "services/ScriptedAdNetwork.h"
#include "support/EngineFixture.h"

namespace dino {
namespace {

using Outcome = ScriptedAdNetwork::ShowOutcome;

// The ad events in the log, shortened: "loaded", "shown 0", "opening", ...
std::vector<std::string> AdEvents() {
    // The match is on how a line begins, so the part after each prefix may vary without breaking
    // the tests. The trailing space in "shown " is deliberate: that entry also takes the rest of
    // its line.
    static const std::pair<const char*, const char*> kinds[] = {
        {"OnLoaded (", "loaded"},
        {"RewardVideo_OnFailToLoad (", "failToLoad"},
        {"RewardedAd.IsLoaded() ad Time:", "shown "},
        {"OnOpening (", "opening"},
        {"RewardVideo_OnFailToShow (", "failToShow"},
        {"RewardVideo_OnReward (", "reward"},
        {"OnClosed (", "closed"},
    };
    std::vector<std::string> out;
    // Events keep the order in which they were logged, which is what the tests compare. A line
    // that matches no prefix is skipped.
    for (const platform::LogLine& line : platform::Log::Captured())
        for (const auto& [prefix, name] : kinds)
            if (line.text.rfind(prefix, 0) == 0) {
                std::string event = name;
                // The text behind the prefix is added to the name, so "RewardedAd.IsLoaded() ad
                // Time:0" becomes "shown 0".
                if (event == "shown ") event += line.text.substr(std::string_view(prefix).size());
                out.push_back(event);
            }
    return out;
}

class AdsTest : public test::EngineFixture {
protected:
    // The scripted network goes in before a test calls Initialize(), so no test here reaches
    // another network.
    void SetUp() override {
        EngineFixture::SetUp();
        auto scripted = std::make_unique<ScriptedAdNetwork>();
        // Taken before the move, which leaves the unique_ptr empty. AdsSystem owns the network
        // from then on, and this pointer is valid while it keeps it.
        network = scripted.get();
        AdsSystem::Instance().SetNetwork(std::move(scripted));
    }
    // Sixty frames make a second: 5.2 s is 312 frames. Rounding keeps a product that lands just
    // below a whole number from losing a frame in the cast.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    void Request() {
        auto callback = AdsSystem::Instance().NewAdsRewardVideoCallBack();
        // The callback captures the fixture and counts its runs, so a reward paid twice shows as
        // 2. The frame number lets a test check when the reward ran, not just that it did.
        callback->CloseEvent = [this] {
            ++rewards;
            rewardFrame = platform::Time::frameCount();
        };
        AdsSystem::Instance().ShowRewardVideo(callback);
    }

    ScriptedAdNetwork* network = nullptr;
    int rewards = 0;
    // Stays at -1 until a reward has run, a value no frame count takes.
    int64_t rewardFrame = -1;
};

struct ShowCase {
    const char* name;
    Outcome show;
    std::vector<std::string> events;
    int rewards;
    int adObjects;  // a showing that opened is followed by a fresh object
};

// AdsTest already brings the gtest base class, so the parameter comes in through
// WithParamInterface instead of TestWithParam.
class AdsShowTest : public AdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdsShowTest, EventsComeInOrderAndOnlyAnEarnedRewardPays) {
    const ShowCase& c = GetParam();
    network->script.show = c.show;
    AdsSystem::Instance().Initialize();
    ASSERT_NE(AdsSystem::Instance().AdsReward(), nullptr);
    EXPECT_EQ(network->appId, AdsSystem::Instance().Settings().Android.AppID);
    EXPECT_EQ(network->Current()->unit(),
              AdsSystem::Instance().Settings().Android.RewardBasedVideo);
    Request();
    // Enough frames for the showing, its events, the load that follows and the payment one frame
    // after the close.
    Frames(3);
    EXPECT_EQ(AdEvents(), c.events);
    EXPECT_EQ(rewards, c.rewards);
    // The count goes with the events: a case with a second "loaded" has made a second ad object,
    // while a failed showing keeps its first.
    EXPECT_EQ(network->createCount, c.adObjects);
    // Six seconds outlast the five a request may wait, so a request still pending after its result
    // would show up here.
    Seconds(6);
    EXPECT_EQ(rewards, c.rewards) << "nothing more is paid later";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsShowTest,
    ::testing::Values(
        ShowCase{"Rewarded",
                 Outcome::Rewarded,
                 {"loaded", "shown 0", "opening", "reward", "closed", "loaded"},
                 1,
                 2},
        ShowCase{"ClosedEarly",
                 Outcome::ClosedEarly,
                 {"loaded", "shown 0", "opening", "closed", "loaded"},
                 0,
                 2},
        ShowCase{"FailToShow", Outcome::FailToShow, {"loaded", "shown 0", "failToShow"}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, RewardRunsOnceOneFrameAfterTheClose) {
    // With Manual the test itself fires the reward and the close, and can check the state between
    // them.
    network->script.show = Outcome::Manual;
    AdsSystem::Instance().Initialize();
    Request();
    // Held in a local so that both closes reach the same ad, whatever Current() returns after the
    // first one.
    ScriptedRewardedAd* ad = network->Current();
    ASSERT_NE(ad, nullptr);
    ad->Reward();
    ad->Close();
    ad->Close();  // a network that reports the close twice still pays once
    // No frame has run since the close, so this is the frame it happened in, and Frames(1) below
    // moves on to closeFrame + 1.
    const int64_t closeFrame = platform::Time::frameCount();
    EXPECT_EQ(rewards, 0) << "never inside the network's event";
    Frames(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(rewardFrame, closeFrame + 1);
    Frames(10);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, AnEarlierRequestsRewardIsNotCarriedIntoTheNext) {
    network->script.show = Outcome::Manual;
    AdsSystem::Instance().Initialize();
    Request();
    network->Current()->Reward();  // earned, but the close never came
    // The new request must clear the earned mark left by the first. Otherwise the close below,
    // which has no reward of its own, would pay.
    Request();
    network->Current()->Close();
    Frames(2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdsTest, NoVideoWithinFiveSecondsRunsNothingAndShowsNothing) {
    // Set before Initialize(), because that call already starts the first load.
    network->script.loadAtOnce = false;
    AdsSystem::Instance().Initialize();
    Request();
    // 312 frames, just past the limit of 300.
    Seconds(5.2);
    ScriptedRewardedAd* ad = network->Current();
    ad->FinishLoad();  // too late for this request
    Seconds(1);
    EXPECT_EQ(network->showCount, 0);
    EXPECT_EQ(rewards, 0);
    // The late load is still logged, but no "shown" follows it: the expired request does not take
    // the video.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"loaded"}));
}

TEST_F(AdsTest, AVideoThatLoadsWhileWaitingIsShown) {
    network->script.loadAtOnce = false;
    AdsSystem::Instance().Initialize();
    Request();
    Seconds(2);
    network->Current()->FinishLoad();
    // 18 frames give the waiting request time to notice the loaded video. The script's default
    // outcome earns the reward, hence the payment below.
    Seconds(0.3);
    EXPECT_EQ(network->showCount, 1);
    Frames(1);
    EXPECT_EQ(rewards, 1);
}

struct RetryCase {
    const char* name;
    const char* message;
    double delay;
};

class AdsRetryTest : public AdsTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(AdsRetryTest, FailedLoadsRetryOneAtATimeAfterTheirDelay) {
    const RetryCase& c = GetParam();
    // Two failures, then a load that succeeds: the third attempt finds the list used up.
    network->script.loadFailures = {c.message, c.message};
    AdsSystem::Instance().Initialize();
    EXPECT_EQ(network->loadCount, 1);
    // The checks straddle each retry by 0.2 s. For a delay of 5 they fall at 4.8, 5.2, 9.8 and
    // 10.2 s, with 1, 2, 2 and 3 loads.
    Seconds(c.delay - 0.2);
    Request();  // a pending retry means no extra load
    EXPECT_EQ(network->loadCount, 1);
    Seconds(0.4);
    EXPECT_EQ(network->loadCount, 2) << "the second failure, one delay after the first";
    Seconds(c.delay - 0.4);
    EXPECT_EQ(network->loadCount, 2);
    Seconds(0.4);
    EXPECT_EQ(network->loadCount, 3);
    EXPECT_TRUE(AdsSystem::Instance().AdsReward()->RewardedAd->IsLoaded());
    Seconds(2 * c.delay);
    EXPECT_EQ(network->loadCount, 3) << "a loaded video stops the retries";
    // The request above gave up five seconds after it was made, before the third load. With a
    // delay of 5 it ends at 9.8 s and the video comes at about 10 s.
    EXPECT_EQ(rewards, 0);
}

INSTANTIATE_TEST_SUITE_P(Messages, AdsRetryTest,
                         ::testing::Values(RetryCase{"NoFill", "No fill", 30},
                                           RetryCase{"Other", "Network error", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, ARequestBeforeInitialisationIsAVideoThatNeverBecameReady) {
    network->script.initializeAtOnce = false;
    AdsSystem::Instance().Initialize();
    Request();
    EXPECT_EQ(AdsSystem::Instance().AdsReward(), nullptr);
    // Past the five-second wait, so the first request is over before the network is ready and the
    // single reward below belongs to the second.
    Seconds(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(network->createCount, 0);

    network->CompleteInitialize();
    EXPECT_TRUE(platform::Log::Contains("===========Init Ads Complete"));
    Request();
    Frames(2);
    EXPECT_EQ(rewards, 1) << "once the network is ready, requests work";
}

}  // namespace
}  // namespace dino
