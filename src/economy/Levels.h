#pragma once
// Experience and levels over the model: a merge adds experience, enough of it raises the
// level by one and pays the level's reward.
#include "core/BigNumber.h"

namespace dino {

struct GameModel;
struct GameTables;

class Levels {
public:
    static constexpr int TIRO_LEVEL = 12;

    // Experience added: the experience and level after, the level's reward, and why the
    // table could not say (logged when the step is applied).
    struct Step {
        enum class Problem { None, NoTable, TopLevel };
        int Exp = 0;
        int Level = 0;
        BigNumber Reward;
        ::dino::Levels::Step::Problem Problem = Problem::None;

        bool LevelUp(const GameModel& before) const;
    };

    // What adding exp would do; changes nothing.
    static Step Add(const GameModel& model, const GameTables& tables, int exp);
    // Applies a step worked out on model as it is; pays the reward into its money.
    static void Apply(GameModel& model, const Step& step);
    // The reward for reaching level.
    static BigNumber Reward(const GameModel& model, const GameTables& tables, int level);
};

}  // namespace dino
