/*
 * Turns experience into levels and money in two stages. Add works out a Step from a model it
 * leaves untouched, and Apply writes that step into the model. A step carries final values rather
 * than differences, so the model must not change between the two calls. Reward prices a reached
 * level from the dinosaur and shop tables.
 */
#include "economy/Levels.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "model/GameModel.h"
#include "model/GameTables.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

bool Levels::Step::LevelUp(const GameModel& before) const {
    return Level != before.Level;
}

Levels::Step Levels::Add(const GameModel& model, const GameTables& tables, int exp) {
    Step step;
    // At the top level experience adds up without end; it stops at the int's end.
    const long long sum = static_cast<long long>(model.Exp) + exp;
    step.Exp = static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    step.Level = model.Level;
    const std::string levelKey = std::to_string(model.Level);
    if (tables.Exp == nullptr) {
        step.Problem = Step::Problem::NoTable;
    } else if (!tables.Exp->ContainsKey(levelKey)) {
        // The table's last row is the top level: experience keeps adding up there.
        step.Problem = Step::Problem::TopLevel;
    } else if (const int need = tables.Exp->Exp(levelKey); step.Exp >= need) {
        // One call raises the level by one at most and carries the rest over: 90 held, 30 added
        // and a need of 100 leave 20 at the next level. A rest that covers the next need too waits
        // for another call.
        step.Exp -= need;
        ++step.Level;
        GameModel after = model;
        after.Level = step.Level;
        step.Reward = Reward(after, tables, step.Level).Round();
    }
    return step;
}

void Levels::Apply(GameModel& model, const Step& step) {
    if (step.Problem == Step::Problem::NoTable)
        Log::Error("AddExp: the experience table is unavailable; level {0} kept", model.Level);
    else if (step.Problem == Step::Problem::TopLevel)
        Log::Warning("AddExp: no experience row for level {0}; no level-up", model.Level);
    model.Exp = step.Exp;
    // With the level unchanged no reward is due, which also keeps a step applied twice from paying
    // twice.
    if (step.Level == model.Level) return;
    model.Level = step.Level;
    model.Money += step.Reward;
}

BigNumber Levels::Reward(const GameModel& model, const GameTables& tables, int level) {
    const DinosaurTable* dinosaurs = tables.Dinosaurs;
    if (dinosaurs == nullptr) {
        Log::Error("GetProfit({0}): the dinosaur table is unavailable; no reward", level);
        return 0;
    }
    const int stage = tables.Stage;
    if (level <= TIRO_LEVEL) {
        const auto id = dinosaurs->LevelToID(stage, level);
        if (!id) {
            Log::Error("GetProfit({0}): stage {1} has no dinosaur of that level", level, stage);
            return 0;
        }
        return dinosaurs->Profit(*id) * 10;
    }
    if (tables.Shop == nullptr) {
        Log::Error("GetProfit({0}): the shop table is unavailable; no reward", level);
        return 0;
    }
    const int maxLevel = dinosaurs->Level(model.Highest);
    // Four levels below the best dinosaur, but at least 1: a best of 10 gives 6, a best of 3 gives
    // 1.
    const int target = maxLevel - 4 > 1 ? maxLevel - 4 : 1;
    // Level 13 pays 1,300,000 + 200,000 = 1,500,000, plus the shop cost if the stage has a
    // dinosaur of the target level.
    BigNumber reward = BigNumber(static_cast<long long>(level) * 100000 + 200000);
    if (const auto id = dinosaurs->LevelToID(stage, target)) reward += tables.Shop->Cost(*id);
    return reward;
}

}  // namespace dino
