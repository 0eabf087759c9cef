#pragma once
// Where the rating and cross-promotion links lead, one record "Common": the store page
// template ({0} = an identifier), this game's identifier, the promoted product's (empty:
// none) and this game's own web page for platforms without a store (empty: none).
#include <memory>
#include <string>
#include <string_view>

#include "data/TableBase.h"

namespace dino {

struct StoreData {
    std::string PageTemplate;
    std::string ApplicationId;
    std::string PromotedProductId;
    std::string GamePage;

    static StoreData Read(RecordReader& reader);
};

class StoreTable : public TableBase<StoreData> {
public:
    static constexpr const char* ClassName = "StoreTable";
    static constexpr std::string_view Common = "Common";

    StoreTable() = default;
    explicit StoreTable(std::string_view content);
    static std::unique_ptr<StoreTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<StoreTable>(text, error);
    }

    const StoreData& Links() const { return Data(Common); }
};

}  // namespace dino
