/*
 * Reads the game values out of a record field by field and makes sure the finished table holds the
 * record its accessors look up.
 */
#include "data/ValueTable.h"

namespace dino {

ValueData ValueData::Read(RecordReader& reader) {
    ValueData d;
    d.SpeedUp_Second = reader.Int("SpeedUp_Second");
    d.Profit5X_Second = reader.Int("Profit5X_Second");
    d.OfflineMin_Min = reader.Int("OfflineMin_Min");
    d.OfflineMax_Min = reader.Int("OfflineMax_Min");
    d.OfflineTimeAdd2X_Min = reader.Int("OfflineTimeAdd2X_Min");
    d.OfflineTimeAdd4X_Min = reader.Int("OfflineTimeAdd4X_Min");
    d.OfflineTimeAdd8X_Min = reader.Int("OfflineTimeAdd8X_Min");
    d.OfflineCloneBox_Min = reader.Int("OfflineCloneBox_Min");
    d.UpgradeProbability = reader.Float("UpgradeProbability");
    // The limits themselves pass; a value such as 1.2 or -0.1 is reported and becomes 0.
    if (d.UpgradeProbability < 0.0f || d.UpgradeProbability > 1.0f) {
        reader.Reject("UpgradeProbability", "is not between 0 and 1; using 0");
        d.UpgradeProbability = 0.0f;
    }
    d.BonusObjectSpeed = reader.Float("BonusObjectSpeed");
    return d;
}

ValueTable::ValueTable(std::string_view content) : TableBase(ClassName, content) {
    // Tested only while the table is still valid, so one that already failed gets no second
    // problem.
    if (IsValid() && !ContainsKey(Common))
        AddProblem(fmt::format("{}: the record \"{}\" is missing", ClassName, Common));
}

}  // namespace dino
