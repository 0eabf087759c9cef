#pragma once
// What the shop of each stage sells, the base prices and the unlock rules.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/BigNumber.h"
#include "data/TableBase.h"

namespace dino {

struct ShopData {
    int Stage = 0;
    std::string Cost;
    std::string Unlock;
    std::string AdsDiscount;
    std::string AdsFree;
    // Cost read once at load; 0 when the text is not a number.
    BigNumber CostAmount;

    static ShopData Read(RecordReader& reader);
};

class ShopTable : public TableBase<ShopData> {
public:
    static constexpr const char* ClassName = "ShopTable";
    static constexpr std::string_view UnlockNone = "None";  // always buyable
    static constexpr std::string_view UnlockLock = "Lock";  // never buyable

    ShopTable() = default;
    explicit ShopTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<ShopTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<ShopTable>(text, error);
    }

    int Stage(std::string_view id) const;
    const BigNumber& Cost(std::string_view id) const;
    const std::string& Unlock(std::string_view id) const;
    const std::string& AdsDiscount(std::string_view id) const;
    const std::string& AdsFree(std::string_view id) const;

    std::vector<std::string> GetStageShopList(int stage) const;
    bool IsUnlockNone(std::string_view id) const { return Unlock(id) == UnlockNone; }
    bool IsUnlockLock(std::string_view id) const { return Unlock(id) == UnlockLock; }
};

}  // namespace dino
