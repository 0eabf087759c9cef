#pragma once
// The rewarded-video client: keeps one video loaded ahead, waits up to five seconds
// for one when asked, shows it, and reloads after every showing and failed load.
#include <memory>
#include <string>

#include "services/AdsClient.h"
#include "services/IAdNetwork.h"

namespace dino {

struct AdsLoadingOverlay;

class ClientReward : public AdsClient {
public:
    // How long a request waits for a loaded video.
    static constexpr int WaitTenths = 50;
    // Reload delay after the network had nothing to offer.
    static constexpr double NO_FILL_DELAY_SECONDS = 30.0;

    ClientReward(IAdNetwork& network, const AdsLoadingOverlay& overlay, std::string unit,
                 bool preload);
    ~ClientReward() override;

    std::unique_ptr<IRewardedAd> RewardedAd;

    void Create() override;
    void LoadAd() override;
    // Loads unless a delayed reload is pending or a video is loaded.
    void CheckToLoadAd();
    // Shows the loading overlay and shows the video once it is loaded; gives up
    // silently after five seconds. A newer request replaces a waiting one.
    void RunRewardVideo();
    // The Back key: taken (and ignored) while the loading overlay waits, else offered
    // to the video on screen.
    bool EscapeDo();

    void RewardVideo_OnFailToLoad(const std::string& sender, const std::string& message);
    void RewardVideo_OnFailToShow(const std::string& sender, const std::string& message);
    void RewardVideo_OnReward(const std::string& sender, const std::string& type, double amount);

private:
    platform::Routine WaitAndShow();

    IAdNetwork& network_;
    const AdsLoadingOverlay& overlay_;
    platform::Disposable waiting_;
};

}  // namespace dino
