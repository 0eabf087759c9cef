/*
 * Plays ad events from a script and counts the requests it receives. Load and Show read the
 * network's script and call the same step methods that a test can call by hand, so both routes
 * raise the same events. The network keeps plain pointers to living ads, which the ads remove
 * themselves.
 */
#include "services/ScriptedAdNetwork.h"

#include <algorithm>

namespace dino {

void ScriptedAdNetwork::Initialize(const std::string& id,
                                   std::function<void(const AdapterStatusMap&)> onComplete) {
    appId = id;
    ++initializeCount;
    onComplete_ = std::move(onComplete);
    if (script.initializeAtOnce) CompleteInitialize();
}

void ScriptedAdNetwork::CompleteInitialize() {
    // Taken out before the call, so a second CompleteInitialize does nothing and a callback that
    // calls Initialize again does not lose its new callback.
    auto done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done({{"ScriptedAdapter", {"Ready", "scripted for tests"}}});
}

std::unique_ptr<IRewardedAd> ScriptedAdNetwork::CreateRewardedAd(const std::string& adUnitId,
                                                                 RewardedAdEvents events) {
    ++createCount;
    auto ad = std::make_unique<ScriptedRewardedAd>(*this, adUnitId, std::move(events));
    // The caller owns the ad and the network only observes it. The ad's destructor uses the
    // network, so the network must outlive its ads.
    ads_.push_back(ad.get());
    return ad;
}

ScriptedRewardedAd::~ScriptedRewardedAd() {
    std::erase(network_.ads_, this);
}

void ScriptedRewardedAd::Load() {
    ++network_.loadCount;
    // A load held back for the test leaves the failure queue untouched.
    if (!network_.script.loadAtOnce) return;
    if (!network_.script.loadFailures.empty()) {
        // Copied because pop_front destroys the queued string.
        const std::string message = network_.script.loadFailures.front();
        network_.script.loadFailures.pop_front();
        FailLoad(message);
        return;
    }
    FinishLoad();
}

// The outcome comes from the script alone; IsLoaded is not consulted.
void ScriptedRewardedAd::Show() {
    ++network_.showCount;
    switch (network_.script.show) {
        case ScriptedAdNetwork::ShowOutcome::FailToShow:
            FailShow(network_.script.failToShowMessage);
            return;
        case ScriptedAdNetwork::ShowOutcome::Rewarded:
            Open();
            Reward();
            Close();
            return;
        case ScriptedAdNetwork::ShowOutcome::ClosedEarly:
            Open();
            Close();
            return;
        case ScriptedAdNetwork::ShowOutcome::Manual:
            Open();
            return;
    }
}

void ScriptedRewardedAd::FinishLoad() {
    loaded_ = true;
    if (events_.loaded) events_.loaded();
}

void ScriptedRewardedAd::FailLoad(const std::string& message) {
    loaded_ = false;
    if (events_.failedToLoad) events_.failedToLoad(message);
}

void ScriptedRewardedAd::Open() {
    // Showing uses up the load, and the flag drops before the event so that its handler already
    // sees IsLoaded() as false.
    loaded_ = false;
    if (events_.opening) events_.opening();
}

void ScriptedRewardedAd::Reward() {
    if (events_.earnedReward) events_.earnedReward("Reward", 1);
}

void ScriptedRewardedAd::Close() {
    if (events_.closed) events_.closed();
}

void ScriptedRewardedAd::FailShow(const std::string& message) {
    if (events_.failedToShow) events_.failedToShow(message);
}

}  // namespace dino
