#pragma once
// Experience that fills the bar at each player level; ids are the level as decimal text.
#include <memory>
#include <string>
#include <string_view>

#include "data/TableBase.h"

namespace dino {

struct ExpData {
    int Exp = 0;

    static ExpData Read(RecordReader& reader);
};

class ExpTable : public TableBase<ExpData> {
public:
    static constexpr const char* ClassName = "ExpTable";

    ExpTable() = default;
    explicit ExpTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<ExpTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<ExpTable>(text, error);
    }

    int Exp(std::string_view id) const;
};

}  // namespace dino
