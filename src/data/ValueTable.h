#pragma once
// Single record of game values: boost lengths, offline limits, box timing and odds.
#include <memory>
#include <string>
#include <string_view>

#include "data/TableBase.h"

namespace dino {

struct ValueData {
    int SpeedUp_Second = 0;
    int Profit5X_Second = 0;
    int OfflineMin_Min = 0;
    int OfflineMax_Min = 0;
    int OfflineTimeAdd2X_Min = 0;
    int OfflineTimeAdd4X_Min = 0;
    int OfflineTimeAdd8X_Min = 0;
    int OfflineCloneBox_Min = 0;
    float UpgradeProbability = 0.0f;
    float BonusObjectSpeed = 0.0f;

    static ValueData Read(RecordReader& reader);
};

// The table must hold the record "Common"; one without it is a problem (so the strict load
// refuses it) and its properties read the empty record.
class ValueTable : public TableBase<ValueData> {
public:
    static constexpr const char* ClassName = "ValueTable";
    static constexpr std::string_view Common = "Common";

    ValueTable() = default;
    explicit ValueTable(std::string_view content);
    static std::unique_ptr<ValueTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<ValueTable>(text, error);
    }

    int SpeedUp_Second() const { return Data(Common).SpeedUp_Second; }
    int Profit5X_Second() const { return Data(Common).Profit5X_Second; }
    int OfflineMin_Min() const { return Data(Common).OfflineMin_Min; }
    int OfflineMax_Min() const { return Data(Common).OfflineMax_Min; }
    int OfflineTimeAdd2X_Min() const { return Data(Common).OfflineTimeAdd2X_Min; }
    int OfflineTimeAdd4X_Min() const { return Data(Common).OfflineTimeAdd4X_Min; }
    int OfflineTimeAdd8X_Min() const { return Data(Common).OfflineTimeAdd8X_Min; }
    int OfflineCloneBox_Min() const { return Data(Common).OfflineCloneBox_Min; }
    float UpgradeProbability() const { return Data(Common).UpgradeProbability; }
    float BonusObjectSpeed() const { return Data(Common).BonusObjectSpeed; }
};

}  // namespace dino
