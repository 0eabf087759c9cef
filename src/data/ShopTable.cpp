/*
 * Reads the shop records and answers lookups by id, with zero or empty values for an id the table
 * lacks. Only the cost is parsed, once at load; the unlock and ads columns stay text.
 */
#include "data/ShopTable.h"

namespace dino {

ShopData ShopData::Read(RecordReader& reader) {
    ShopData d;
    d.Stage = reader.Int("Stage");
    d.Cost = reader.String("Cost");
    // Needs Cost to be read first; an empty cost gives 0 without a problem.
    d.CostAmount = reader.Money("Cost", d.Cost);
    d.Unlock = reader.String("Unlock");
    d.AdsDiscount = reader.String("AdsDiscount");
    d.AdsFree = reader.String("AdsFree");
    return d;
}

int ShopTable::Stage(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Stage : 0;
}

const BigNumber& ShopTable::Cost(std::string_view id) const {
    const auto* d = Find(id);
    // The fallback is a static record, so the reference does not dangle.
    return d ? d->CostAmount : Empty().CostAmount;
}

const std::string& ShopTable::Unlock(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Unlock : Empty().Unlock;
}

const std::string& ShopTable::AdsDiscount(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->AdsDiscount : Empty().AdsDiscount;
}

const std::string& ShopTable::AdsFree(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->AdsFree : Empty().AdsFree;
}

// Keeps document order. A record without a Stage field reads as stage 0 and is listed only there.
std::vector<std::string> ShopTable::GetStageShopList(int stage) const {
    std::vector<std::string> ids;
    for (const auto& id : GetListID())
        if (Find(id)->Stage == stage) ids.push_back(id);
    return ids;
}

}  // namespace dino
