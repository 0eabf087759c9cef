#pragma once
// A game's moves and outcomes in the order they happened, each at its frame: what the
// player did (bought, merged, sent to the track, called back, sold, opened a box,
// claimed a gift), what the game's chance decided (where a box landed, of which kind)
// and what an advertisement paid. The full game records one while its bot plays; the
// simulation plays it again on the rules, so that the two can be compared frame for
// frame. Checkpoints hold what a player sees of the progress at a frame.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "actions/GameEvent.h"

namespace dino::simulation {

struct PlayStep {
    int64_t frame = 0;  // the frame it happened in, from the first of the session
    GameEventType type = GameEventType::Count;
    std::string kind;  // the dinosaur kind the event names
    int place = -1;
    int from = -1;
    BuySource buy = BuySource::Button;
    BoxType box = BoxType::None;
    RewardKind reward = RewardKind::None;
    CoolDownType boost = CoolDownType::SpeedUp;
    FeatureDeco decoration = FeatureDeco::None;
    float x = 0, y = 0;  // where a dinosaur sent to the track was dropped
    int minutes = 0;     // offline earnings: the minutes paid for
    std::string amount;  // a reward: what it paid, plain decimal text
};

struct Checkpoint {
    int64_t frame = 0;     // after this many frames
    std::string money;     // plain decimal text
    std::string moneyPer;  // the money per second the screen shows, plain decimal text
    int level = 0;
    int exp = 0;
    std::string highest;
    std::map<std::string, int> purchases;  // paid purchases by kind
    int runners = 0;
    int64_t laps = 0;  // laps paid so far

    int Purchases() const;
};

struct PlayLog {
    int64_t startFrame = 0;  // the first frame of play, after the start-up
    std::vector<PlayStep> steps;
    std::vector<Checkpoint> checkpoints;

    // The kinds of events a log keeps: the moves and outcomes, not their consequences
    // (a lap's pay, a level, a new kind), which the rules work out again.
    static bool Keeps(GameEventType type);
};

}  // namespace dino::simulation
