#pragma once
// The ad network of the desktop build: a local simulation a player can use. It
// initialises and loads after short delays and shows a rewarded break
// (RewardedBreak); every event comes in the order a mobile network sends them.
#include "platform/Routine.h"
#include "services/IAdNetwork.h"
#include "services/RewardedBreak.h"

namespace dino {

class DesktopAdNetwork : public IAdNetwork {
public:
    struct Timing {
        double initializeSeconds = 0.3;
        double loadSeconds = 1.0;
        RewardedBreak::Timing showing;
    };
    static constexpr const char* AdapterName = "DesktopRewardedBreaks";

    DesktopAdNetwork() = default;
    explicit DesktopAdNetwork(Timing timing) : timing_(timing) {}
    ~DesktopAdNetwork() override { init_.Dispose(); }

    void Initialize(const std::string& appId,
                    std::function<void(const AdapterStatusMap&)> onComplete) override;
    std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId,
                                                  RewardedAdEvents events) override;

private:
    Timing timing_;
    platform::Disposable init_;
    std::function<void(const AdapterStatusMap&)> onComplete_;
    std::string appId_;
};

class DesktopRewardedAd : public IRewardedAd {
public:
    DesktopRewardedAd(std::string unit, RewardedAdEvents events, DesktopAdNetwork::Timing timing)
        : unit_(std::move(unit)), events_(std::move(events)), timing_(timing) {}
    ~DesktopRewardedAd() override;

    void Load() override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;
    // The break is drawn in the game's window: Back is its close button.
    bool EscapeDo() override;
    std::string Name() const override { return "DesktopRewardedAd(" + unit_ + ")"; }

private:
    void Closed();

    std::string unit_;
    RewardedAdEvents events_;
    DesktopAdNetwork::Timing timing_;
    platform::Disposable loading_;
    RewardedBreak* break_ = nullptr;
    bool loaded_ = false;
};

}  // namespace dino
