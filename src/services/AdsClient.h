#pragma once
// The base of an ad client: one ad unit, the callbacks of the latest request, and
// the pending delayed reload. Routines and timers it starts end with it.
#include <memory>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace dino {

class AdsCallBack;

class AdsClient {
public:
    // Reload delay after a failed load.
    static constexpr double DELAY_SECONDS = 5.0;

    AdsClient() = default;
    AdsClient(const AdsClient&) = delete;
    AdsClient& operator=(const AdsClient&) = delete;
    virtual ~AdsClient();

    std::string AdUnitId;
    std::shared_ptr<AdsCallBack> adsCallBack;
    // A pending delayed reload; inactive when none.
    platform::Disposable delayset;

    void SetAdsCallBack(std::shared_ptr<AdsCallBack> callback) {
        adsCallBack = std::move(callback);
    }
    // A new ad object for AdUnitId, subscribed to its events.
    virtual void Create() {}
    // Requests an ad.
    virtual void LoadAd() {}
    void CreateAndLoadRewardedAd();
    // Waits, then LoadAd.
    platform::Disposable DelayLoad(double seconds);
    void CancelDelay();
    // Ends the routine when the client goes away.
    void Track(platform::Disposable routine);

    void OnLoaded(const std::string& sender);
    void OnOpening(const std::string& sender);
    void OnClosed(const std::string& sender);

private:
    std::vector<platform::Disposable> routines_;
};

}  // namespace dino
