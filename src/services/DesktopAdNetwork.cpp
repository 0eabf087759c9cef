/*
 * Simulates an ad network with scheduler timers and an in-game break. A rewarded ad goes from
 * empty to loaded when its timer fires, and from loaded to showing when Show opens a
 * RewardedBreak, whose callbacks become the reward and closed events. After closing it is empty
 * again and needs another Load.
 */
#include "services/DesktopAdNetwork.h"

#include "platform/Log.h"

namespace dino {

void DesktopAdNetwork::Initialize(const std::string& appId,
                                  std::function<void(const AdapterStatusMap&)> onComplete) {
    appId_ = appId;
    onComplete_ = std::move(onComplete);
    init_.Dispose();
    init_ = platform::Scheduler::Get().Timer(timing_.initializeSeconds, [this] {
        AdapterStatusMap status;
        // A missing identifier changes only the reported status; completion is still signalled.
        if (appId_.empty())
            status[AdapterName] = {"NotReady", "no application identifier"};
        else
            status[AdapterName] = {"Ready", "local rewarded breaks for " + appId_};
        if (onComplete_) onComplete_(status);
    });
}

std::unique_ptr<IRewardedAd> DesktopAdNetwork::CreateRewardedAd(const std::string& adUnitId,
                                                                RewardedAdEvents events) {
    return std::make_unique<DesktopRewardedAd>(adUnitId, std::move(events), timing_);
}

DesktopRewardedAd::~DesktopRewardedAd() {
    loading_.Dispose();
    // The open break holds callbacks that capture this ad, so it has to be let go before the ad
    // disappears.
    if (break_) break_->Abandon();
}

void DesktopRewardedAd::Load() {
    // Ignored while a video is loaded, loading or on screen, so repeated calls neither restart the
    // timer nor raise a second loaded event.
    if (loaded_ || loading_.IsActive() || break_) return;
    loading_ = platform::Scheduler::Get().Timer(timing_.loadSeconds, [this] {
        if (unit_.empty()) {
            if (events_.failedToLoad) events_.failedToLoad("Invalid request: no ad unit");
            return;
        }
        loaded_ = true;
        if (events_.loaded) events_.loaded();
    });
}

void DesktopRewardedAd::Show() {
    if (!loaded_ || break_) {
        if (events_.failedToShow)
            events_.failedToShow(break_ ? "The ad is showing already" : "The ad is not ready");
        return;
    }
    // One load pays for one showing.
    loaded_ = false;
    break_ = &RewardedBreak::Open(
        timing_.showing,
        [this] {
            if (events_.earnedReward) events_.earnedReward("Reward", 1);
        },
        [this] { Closed(); });
    if (events_.opening) events_.opening();
}

bool DesktopRewardedAd::EscapeDo() {
    if (!break_) return false;
    break_->Close();
    return true;
}

void DesktopRewardedAd::Closed() {
    // Cleared before the event, because Load does nothing while a break is set and a closed
    // handler may want to load again.
    break_ = nullptr;
    if (events_.closed) events_.closed();
}

}  // namespace dino
