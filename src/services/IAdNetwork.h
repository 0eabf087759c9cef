#pragma once
// The narrow face of a mobile advertising network: initialise, and rewarded-video
// objects that load, report their events and show. The desktop simulation and the
// scripted test network implement it.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace dino {

struct AdapterStatus {
    std::string state;
    std::string description;
};
// Adapter name -> status, in name order.
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

struct RewardedAdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

// One rewarded video for one ad unit. Destroying it cancels whatever it still had
// pending; no event arrives afterwards.
class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    // A load with the default request.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // The Back key while this video is on screen: true when the video took it. A
    // mobile network's video has a screen of its own that gets the key first.
    virtual bool EscapeDo() { return false; }
    // Names the object in log lines (the sender of its events).
    virtual std::string Name() const = 0;
};

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(const std::string& appId,
                            std::function<void(const AdapterStatusMap&)> onComplete) = 0;
    virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                          RewardedAdEvents events) = 0;
};

}  // namespace dino
