#pragma once
// The desktop network's "video": a full-screen break on the topmost canvas with a
// little dinosaur running across a stage, a countdown bar and a close button.
// Waiting out the countdown earns the reward; the break then closes by itself.
// Closing early earns nothing.
#include <string>

#include "platform/Action.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace dino::platform {
class Image;
struct Sprite;
class Text;
}  // namespace dino::platform

namespace dino {

class RewardedBreak : public platform::Behaviour {
public:
    static constexpr int CanvasOrder = 30000;  // above every popup
    static constexpr const char* ObjectName = "RewardedBreak";
    static constexpr const char* CloseButtonName = "RewardedBreakClose";

    struct Timing {
        double countdownSeconds = 5;
        double endSeconds = 1;  // the "reward earned" card before the break closes
    };
    using Event = platform::Action<void()>;

    // Builds the break on a new object of the active scene and starts its countdown.
    static RewardedBreak& Open(const Timing& timing, Event onReward, Event onClose);

    // The player's close: the break goes away and onClose runs.
    void Close();
    // Drops both events (their owner is going away), then goes away.
    void Abandon();
    bool rewarded() const { return rewarded_; }

    void OnDestroy() override;

private:
    void Build();
    void Tick();
    void ShowSeconds(int seconds);
    void Finish();

    Timing timing_;
    Event onReward_, onClose_;
    platform::Disposable tick_;
    platform::Image* fill_ = nullptr;
    platform::Image* runner_ = nullptr;
    platform::Text* countdown_ = nullptr;
    const platform::Sprite* runFrames_[2] = {nullptr, nullptr};
    double elapsed_ = 0;
    int shownSeconds_ = -1;
    bool rewarded_ = false;
    bool closed_ = false;
};

}  // namespace dino
