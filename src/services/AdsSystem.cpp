/*
 * Starts the ad network once and passes each reward request to the single client created when the
 * network reports completion. A request made earlier only shows the loading overlay for a while
 * and is then dropped, without its callback being kept or called.
 */
#include "services/AdsSystem.h"

#include "platform/Log.h"
#include "services/AdsLoadingOverlay.h"
#include "services/DesktopAdNetwork.h"

namespace dino {

using platform::Log;

AdsSystem::~AdsSystem() {
    waitingWithoutClient_.Dispose();
    // The client's ad objects belong to the network: they go first.
    adsReward_.reset();
}

void AdsSystem::Initialize() {
    if (initializing_) {
        Log::Warning("AdsSystem: the ad network is initialised already");
        return;
    }
    // Set before the network answers and never reset, so a second call is refused even while the
    // first is still under way.
    initializing_ = true;
    if (!network_) network_ = std::make_unique<DesktopAdNetwork>();
    network_->Initialize(settings_.Android.AppID,
                         [this](const AdapterStatusMap& status) { initCompleteAction(status); });
}

void AdsSystem::initCompleteAction(const AdapterStatusMap& status) {
    for (const auto& [name, adapter] : status)
        Log::Info("{0}, {1}: {2}", name, adapter.state, adapter.description);
    Log::Info("===========Init Ads Complete===========================");
    adsReward_ = std::make_unique<ClientReward>(*network_, loadingOverlay_,
                                                settings_.Android.RewardBasedVideo, true);
}

std::shared_ptr<AdsRewardVideoCallBack> AdsSystem::NewAdsRewardVideoCallBack() {
    return std::make_shared<AdsRewardVideoCallBack>(adsReward_.get());
}

void AdsSystem::ShowRewardVideo(const std::shared_ptr<AdsRewardVideoCallBack>& callback) {
    if (!callback) {
        Log::Error("AdsSystem.ShowRewardVideo: no callback");
        return;
    }
    if (!adsReward_) {
        Log::Info("AdsSystem.ShowRewardVideo: the ad network is not ready");
        // Ends an earlier wait first, so its Hide cannot close the overlay that the new wait
        // shows.
        waitingWithoutClient_.Dispose();
        waitingWithoutClient_ =
            platform::Scheduler::Get().Start(WaitWithoutClient(), "AdsSystem.WaitWithoutClient");
        return;
    }
    // The callback may have been made before the client existed and then carries a null client.
    callback->adsClient = adsReward_.get();
    adsReward_->SetAdsCallBack(callback);
    adsReward_->CheckToLoadAd();
    adsReward_->RunRewardVideo();
}

bool AdsSystem::EscapeDo() {
    if (waitingWithoutClient_.IsActive()) return true;
    return adsReward_ && adsReward_->EscapeDo();
}

platform::Routine AdsSystem::WaitWithoutClient() {
    loadingOverlay_.Show();
    // Converted before dividing, so 25 tenths would wait 2.5 seconds and not 2.
    co_await platform::WaitSeconds(static_cast<double>(ClientReward::WaitTenths) / 10.0);
    loadingOverlay_.Hide();
}

}  // namespace dino
