/*
 * Passes ad events on to subscribers and, after a close, has the client prepare the next ad.
 */
#include "services/AdsCallBack.h"

#include "services/AdsClient.h"

namespace dino {
namespace {

// Keeps the callback alive while its close routine waits.
platform::Routine KeepAlive(std::shared_ptr<AdsCallBack> self, platform::Routine body) {
    (void)self;
    co_await body;
}

}  // namespace

void AdsCallBack::OnLoaded() {
    Invoke(LoadEvent);
}

void AdsCallBack::OnOpen() {
    Invoke(OpenEvent);
}

void AdsCallBack::OnClose() {
    // shared_from_this needs an object already owned by a shared_ptr.
    platform::Disposable routine = platform::Scheduler::Get().Start(
        KeepAlive(shared_from_this(), DelayOnClose()), "AdsCallBack.DelayOnClose");
    // Tracking lets the client's destructor end the routine before it could use the dead client.
    if (adsClient) adsClient->Track(routine);
}

platform::Routine AdsCallBack::DelayOnClose() {
    co_await platform::NextFrame();
    Invoke(CloseEvent);
    ReloadClient();
}

void AdsCallBack::ReloadClient() {
    if (adsClient) adsClient->CreateAndLoadRewardedAd();
}

}  // namespace dino
