#include "services/AdsRewardVideoCallBack.h"

namespace dino {

void AdsRewardVideoCallBack::OnOpen() {
    IsAdReward = false;
    Invoke(OpenEvent);
}

void AdsRewardVideoCallBack::OnReward() {
    IsAdReward = true;
    Invoke(RewardEvent);
}

platform::Routine AdsRewardVideoCallBack::DelayOnClose() {
    co_await platform::NextFrame();
    if (IsAdReward) {
        // Spent: a second close report for the same showing pays nothing.
        IsAdReward = false;
        Invoke(CloseEvent);
    }
    ReloadClient();
}

}  // namespace dino
