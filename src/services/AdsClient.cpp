/*
 * Forwards ad events to the current callback and owns the timers and routines that must not
 * outlive the client.
 */
#include "services/AdsClient.h"

#include <algorithm>

#include "core/Common.h"
#include "platform/Log.h"
#include "services/AdsCallBack.h"

namespace dino {

using platform::Log;

// Pending work may still point at this client, so it is stopped here.
AdsClient::~AdsClient() {
    delayset.Dispose();
    for (platform::Disposable& routine : routines_) routine.Dispose();
}

void AdsClient::CreateAndLoadRewardedAd() {
    Create();
    LoadAd();
}

// The timer captures this, and the handle is not stored here: the caller must keep it in delayset
// for CancelDelay and the destructor to reach it.
platform::Disposable AdsClient::DelayLoad(double seconds) {
    return platform::Scheduler::Get().Timer(seconds, [this] { LoadAd(); });
}

void AdsClient::CancelDelay() {
    delayset.Dispose();
    delayset = {};
}

void AdsClient::Track(platform::Disposable routine) {
    // Dropping finished routines first keeps the list from growing with each close.
    std::erase_if(routines_, [](const platform::Disposable& d) { return !d.IsActive(); });
    if (routine.IsActive()) routines_.push_back(routine);
}

void AdsClient::OnLoaded(const std::string& sender) {
    Log::Info("OnLoaded ( {0}, {1} ), {2}", sender, "EventArgs", Common::Now().ToIso8601());
    if (adsCallBack) adsCallBack->OnLoaded();
    CancelDelay();
}

void AdsClient::OnOpening(const std::string& sender) {
    Log::Info("OnOpening ( {0}, {1} )", sender, "EventArgs");
    if (adsCallBack) adsCallBack->OnOpen();
}

void AdsClient::OnClosed(const std::string& sender) {
    Log::Info("OnClosed ( {0}, {1} )", sender, "EventArgs");
    if (adsCallBack) adsCallBack->OnClose();
}

}  // namespace dino
