#pragma once
// The bot's choices, as a steady player makes them: close what pops up (watching the
// offered advertisement when asked to), follow the tutorial's lesson, open gift boxes,
// merge the best equal pair, keep the track full of the best dinosaurs, buy when the
// money allows, and sell the weakest dinosaur when a full board leaves nothing to do.
// An action that changed nothing is rested for a while so the bot never loops on it.
#include <array>
#include <cstdint>

#include "save/SaveEnums.h"

namespace dino::autoplay {

class BotView;
class Finger;

enum class BotAction : int {
    None,
    Popup,
    Back,
    Bonus,
    OpenBox,
    SaleLesson,
    Merge,
    ToTrack,
    Recall,
    Buy,
    SpeedUp,
    Sell,
    Count,
};

const char* BotActionName(BotAction action);

class BotBrain {
public:
    static constexpr int RestFrames = 300;          // an action that did nothing
    static constexpr int SpeedUpRestFrames = 3600;  // between two speed-up offers
    static constexpr int SellRestFrames = 1200;     // a sale waits for what it made room for
    static constexpr int StuckPopupFrames = 900;    // a popup without a known button

    explicit BotBrain(bool watchAds) : watchAds_(watchAds) {}

    // Chooses one gesture and gives it to the finger; None when there is nothing to do.
    BotAction Decide(const BotView& view, Finger& finger);
    // Called once per frame.
    void Tick(int frames = 1);
    // The last action did not change what the bot sees.
    void Rest(BotAction action, int frames = RestFrames);
    bool watchAds() const { return watchAds_; }
    int64_t count(BotAction action) const { return counts_[static_cast<size_t>(action)]; }

private:
    bool Ready(BotAction action) const { return rest_[static_cast<size_t>(action)] <= 0; }
    BotAction Did(BotAction action);
    bool TryLesson(const BotView& view, Finger& finger, BotAction& done);
    bool TryMerge(const BotView& view, Finger& finger);
    bool TryToTrack(const BotView& view, Finger& finger);
    bool TryRecall(const BotView& view, Finger& finger);
    bool TrySell(const BotView& view, Finger& finger);

    bool watchAds_;
    int popupFrames_ = 0;
    int sinceDecision_ = 0;
    std::array<int, static_cast<size_t>(BotAction::Count)> rest_{};
    std::array<int64_t, static_cast<size_t>(BotAction::Count)> counts_{};
};

}  // namespace dino::autoplay
