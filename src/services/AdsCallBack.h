#pragma once
// The callbacks of one advertisement request. The client forwards the ad network's
// events here; the close is acted on one frame after the network reported it.
#include <memory>

#include "platform/Action.h"
#include "platform/Routine.h"

namespace dino {

class AdsClient;

class AdsCallBack : public std::enable_shared_from_this<AdsCallBack> {
public:
    using Event = platform::Action<void()>;

    explicit AdsCallBack(AdsClient* client) : adsClient(client) {}
    virtual ~AdsCallBack() = default;

    AdsClient* adsClient = nullptr;
    Event LoadEvent;
    Event FailToLoadEvent;
    Event OpenEvent;
    Event CloseEvent;

    virtual void OnLoaded();
    virtual void OnFailToLoad() = 0;
    virtual void OnOpen();
    // Starts DelayOnClose; the callback stays alive until it has run.
    virtual void OnClose();

protected:
    // One frame later: CloseEvent, then the client's next ad object starts loading.
    virtual platform::Routine DelayOnClose();
    // The client makes a new ad object and loads it.
    void ReloadClient();
    static void Invoke(const Event& event) {
        if (event) event();
    }
};

}  // namespace dino
