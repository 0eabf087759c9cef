#pragma once
// The bot's choices, as a steady player makes them: close what pops up (watching the
// offered advertisement when asked to), follow the tutorial's lesson, open gift boxes,
// merge the best equal pair, keep the track full of the best dinosaurs, buy when the
// money allows, and sell the weakest dinosaur when a full board leaves nothing to do.
// An action that changed nothing is rested for a while so the bot never loops on it.
// It chooses from a BotSight and names places, not screen points: the full game's bot
// plays the move with its finger, the simulation asks the rules for it directly.
#include <array>
#include <cstdint>

#include "simulation/BotSight.h"

namespace dino::simulation {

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

// One move: the action and the places it names (from: the place acted on or dragged
// from; to: the place dragged onto, for a merge).
struct BotMove {
    BotAction action = BotAction::None;
    int from = -1;
    int to = -1;
};

class BotChoices {
public:
    static constexpr int RestFrames = 300;          // an action that did nothing
    static constexpr int SpeedUpRestFrames = 3600;  // between two speed-up offers
    static constexpr int SellRestFrames = 1200;     // a sale waits for what it made room for
    static constexpr int StuckPopupFrames = 900;    // a popup without a known button

    explicit BotChoices(bool watchAds) : watchAds_(watchAds) {}

    // The next move; action None when there is nothing to do.
    BotMove Decide(const BotSight& sight);
    // Frames pass (once per frame in the game).
    void Tick(int frames = 1);
    // The last action did not change what the bot sees.
    void Rest(BotAction action, int frames = RestFrames);
    bool watchAds() const { return watchAds_; }
    int64_t count(BotAction action) const { return counts_[static_cast<size_t>(action)]; }

private:
    bool Ready(BotAction action) const { return rest_[static_cast<size_t>(action)] <= 0; }
    BotMove Did(BotMove move);
    bool TryLesson(const BotSight& sight, BotMove& move);
    bool TryMerge(const BotSight& sight, BotMove& move);
    bool TryToTrack(const BotSight& sight, BotMove& move);
    bool TryRecall(const BotSight& sight, BotMove& move);
    bool TrySell(const BotSight& sight, BotMove& move);

    bool watchAds_;
    int popupFrames_ = 0;
    int sinceDecision_ = 0;
    std::array<int, static_cast<size_t>(BotAction::Count)> rest_{};
    std::array<int64_t, static_cast<size_t>(BotAction::Count)> counts_{};
};

}  // namespace dino::simulation
