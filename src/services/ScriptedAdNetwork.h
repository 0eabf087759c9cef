#pragma once
// An ad network that does what its script says, at once and on the calling thread,
// and remembers what it was asked. For tests (and any headless run that wants
// rewards without waiting): loads succeed, shows earn the reward and close,
// unless the script says otherwise.
#include <deque>
#include <string>
#include <vector>

#include "services/IAdNetwork.h"

namespace dino {

class ScriptedRewardedAd;

class ScriptedAdNetwork : public IAdNetwork {
public:
    enum class ShowOutcome {
        Rewarded,     // opening, earned reward, closed
        ClosedEarly,  // opening, closed
        FailToShow,   // failed to show with failToShowMessage
        Manual,       // opening only; the test sends the rest
    };
    struct Script {
        bool initializeAtOnce = true;  // otherwise CompleteInitialize()
        bool loadAtOnce = true;        // otherwise FinishLoad()/FailLoad() on the ad
        // Messages of the next loads that fail, in order; later loads succeed.
        std::deque<std::string> loadFailures;
        ShowOutcome show = ShowOutcome::Rewarded;
        std::string failToShowMessage = "Internal error";
    };

    Script script;

    // What the network was asked.
    std::string appId;
    int initializeCount = 0;
    int createCount = 0;
    int loadCount = 0;
    int showCount = 0;

    void Initialize(const std::string& appId,
                    std::function<void(const AdapterStatusMap&)> onComplete) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                  RewardedAdEvents events) override;

    void CompleteInitialize();
    // The newest ad object still alive, or null.
    ScriptedRewardedAd* Current() const { return ads_.empty() ? nullptr : ads_.back(); }

private:
    friend class ScriptedRewardedAd;
    std::function<void(const AdapterStatusMap&)> onComplete_;
    std::vector<ScriptedRewardedAd*> ads_;
};

class ScriptedRewardedAd : public IRewardedAd {
public:
    ScriptedRewardedAd(ScriptedAdNetwork& network, std::string unit, RewardedAdEvents events)
        : network_(network), unit_(std::move(unit)), events_(std::move(events)) {}
    ~ScriptedRewardedAd() override;

    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    std::string Name() const override { return "ScriptedRewardedAd(" + unit_ + ")"; }
    const std::string& unit() const { return unit_; }

    // Driving the ad by hand.
    void FinishLoad();
    void FailLoad(const std::string& message);
    void Open();
    void Reward();
    void Close();
    void FailShow(const std::string& message);

private:
    ScriptedAdNetwork& network_;
    std::string unit_;
    RewardedAdEvents events_;
    bool loaded_ = false;
};

}  // namespace dino
