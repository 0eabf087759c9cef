#pragma once
// The callbacks of a rewarded-video request: CloseEvent is the reward, and runs only
// when the network reported an earned reward during this request's showing.
#include "services/AdsCallBack.h"

namespace dino {

class AdsRewardVideoCallBack : public AdsCallBack {
public:
    using AdsCallBack::AdsCallBack;

    Event FailToShowEvent;
    Event RewardEvent;
    bool IsAdReward = false;

    void OnFailToLoad() override { Invoke(FailToLoadEvent); }
    void OnOpen() override;
    void OnFailToShow() { Invoke(FailToShowEvent); }
    void OnReward();

protected:
    platform::Routine DelayOnClose() override;
};

}  // namespace dino
