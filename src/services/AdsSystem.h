#pragma once
// Every advertisement reward goes through here: the ad network is initialised at
// start-up, then one rewarded-video client serves every request. A request's
// CloseEvent (the reward) runs at most once, one frame after the video closed, and
// only when the player earned the reward.
#include <memory>

#include "core/Singleton.h"
#include "platform/Routine.h"
#include "services/AdsLoadingOverlay.h"
#include "services/AdsRewardVideoCallBack.h"
#include "services/AdsSettings.h"
#include "services/ClientReward.h"
#include "services/IAdNetwork.h"

namespace dino {

class AdsSystem : public Singleton<AdsSystem> {
public:
    AdsSystem() = default;
    ~AdsSystem();

    // Both before Initialize. Without a network of its own, the desktop simulation
    // is used.
    void SetSettings(AdsSettings settings) { settings_ = std::move(settings); }
    const AdsSettings& Settings() const { return settings_; }
    void SetNetwork(std::unique_ptr<IAdNetwork> network) { network_ = std::move(network); }
    IAdNetwork* Network() const { return network_.get(); }
    // How the popup layer shows and hides its loading popup.
    void SetLoadingOverlay(AdsLoadingOverlay overlay) { loadingOverlay_ = std::move(overlay); }

    // Once, during start-up; the client exists when the network has finished.
    void Initialize();
    std::shared_ptr<AdsRewardVideoCallBack> NewAdsRewardVideoCallBack();
    void ShowRewardVideo(const std::shared_ptr<AdsRewardVideoCallBack>& callback);
    // The Back key belongs to a request under way, its loading overlay or its video:
    // true when the key was taken.
    bool EscapeDo();

    // Empty until the network's initialisation has completed.
    ClientReward* AdsReward() const { return adsReward_.get(); }

private:
    void initCompleteAction(const AdapterStatusMap& status);
    // Before the client exists a request behaves like a video that never became ready.
    platform::Routine WaitWithoutClient();

    AdsSettings settings_;
    std::unique_ptr<IAdNetwork> network_;
    AdsLoadingOverlay loadingOverlay_;
    std::unique_ptr<ClientReward> adsReward_;
    platform::Disposable waitingWithoutClient_;
    bool initializing_ = false;
};

}  // namespace dino
