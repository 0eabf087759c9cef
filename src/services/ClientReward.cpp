/*
 * Binds one rewarded ad object's events to the inherited AdsClient handlers and to adsCallBack,
 * and runs the wait before a showing as a coroutine. Create wires the events, LoadAd starts a
 * load, and RunRewardVideo polls the object until it is loaded or the time is up. A failed load
 * arms delayset, and CheckToLoadAd starts nothing while that retry is pending.
 */
#include "services/ClientReward.h"

#include "platform/Log.h"
#include "services/AdsLoadingOverlay.h"
#include "services/AdsRewardVideoCallBack.h"

namespace dino {

using platform::Log;

namespace {

// Gives null for a null callback and for one of another type, so callers test the result and such
// a callback gets no reward or show failure.
AdsRewardVideoCallBack* Rewarded(AdsCallBack* callback) {
    return dynamic_cast<AdsRewardVideoCallBack*>(callback);
}

}  // namespace

ClientReward::ClientReward(IAdNetwork& network, const AdsLoadingOverlay& overlay, std::string unit,
                           bool preload)
    : network_(network), overlay_(overlay) {
    AdUnitId = std::move(unit);
    Create();
    if (!preload) return;
    // Events that arrive before the first request need a target.
    adsCallBack = std::make_shared<AdsRewardVideoCallBack>(this);
    LoadAd();
}

// The waiting coroutine uses members through this, so it is stopped before they are destroyed.
ClientReward::~ClientReward() {
    waiting_.Dispose();
}

void ClientReward::Create() {
    // The old object goes first: nothing of it may report into the new one's life.
    RewardedAd.reset();
    RewardedAdEvents events;
    // Each handler looks the name up when its event arrives; the unit id stands in while
    // RewardedAd is still null, as it is during CreateRewardedAd.
    events.loaded = [this] { OnLoaded(RewardedAd ? RewardedAd->Name() : AdUnitId); };
    events.failedToLoad = [this](const std::string& message) {
        RewardVideo_OnFailToLoad(RewardedAd ? RewardedAd->Name() : AdUnitId, message);
    };
    events.opening = [this] { OnOpening(RewardedAd ? RewardedAd->Name() : AdUnitId); };
    events.failedToShow = [this](const std::string& message) {
        RewardVideo_OnFailToShow(RewardedAd ? RewardedAd->Name() : AdUnitId, message);
    };
    events.earnedReward = [this](const std::string& type, double amount) {
        RewardVideo_OnReward(RewardedAd ? RewardedAd->Name() : AdUnitId, type, amount);
    };
    events.closed = [this] { OnClosed(RewardedAd ? RewardedAd->Name() : AdUnitId); };
    RewardedAd = network_.CreateRewardedAd(AdUnitId, std::move(events));
}

void ClientReward::LoadAd() {
    if (RewardedAd) RewardedAd->Load();
}

void ClientReward::CheckToLoadAd() {
    if (!delayset.IsActive() && !(RewardedAd && RewardedAd->IsLoaded())) LoadAd();
}

void ClientReward::RunRewardVideo() {
    waiting_.Dispose();
    waiting_ = platform::Scheduler::Get().Start(WaitAndShow(), "ClientReward.RunRewardVideo");
}

bool ClientReward::EscapeDo() {
    if (waiting_.IsActive()) return true;
    return RewardedAd && RewardedAd->EscapeDo();
}

platform::Routine ClientReward::WaitAndShow() {
    int waited = 0;  // tenths of a second
    overlay_.Show();
    while (true) {
        // Tested before the time limit, so a video that is ready at the last poll is still shown.
        // A loaded one is shown without any wait; otherwise 50 waits of 0.1 s make five seconds.
        if (RewardedAd && RewardedAd->IsLoaded()) {
            Log::Info("RewardedAd.IsLoaded() ad Time:{0}", static_cast<float>(waited) / 10.0f);
            overlay_.Hide();
            RewardedAd->Show();
            co_return;
        }
        if (waited >= WaitTenths) {
            overlay_.Hide();
            co_return;
        }
        co_await platform::WaitSeconds(0.1);
        ++waited;
    }
}

void ClientReward::RewardVideo_OnFailToLoad(const std::string& sender, const std::string& message) {
    Log::Info("RewardVideo_OnFailToLoad ( {0}, {1} )", sender, message);
    if (adsCallBack) adsCallBack->OnFailToLoad();
    // The old delay goes first, so repeated failures leave one retry pending. Only the exact text
    // "No fill" selects the 30-second delay.
    CancelDelay();
    delayset = DelayLoad(message == "No fill" ? NO_FILL_DELAY_SECONDS : DELAY_SECONDS);
}

void ClientReward::RewardVideo_OnFailToShow(const std::string& sender, const std::string& message) {
    Log::Info("RewardVideo_OnFailToShow ( {0}, {1} )", sender, message);
    if (auto* rewarded = Rewarded(adsCallBack.get())) rewarded->OnFailToShow();
}

void ClientReward::RewardVideo_OnReward(const std::string& sender, const std::string& type,
                                        double amount) {
    Log::Info("RewardVideo_OnReward ( {0}, {1}, {2} )", sender, type, amount);
    if (auto* rewarded = Rewarded(adsCallBack.get())) rewarded->OnReward();
}

}  // namespace dino
