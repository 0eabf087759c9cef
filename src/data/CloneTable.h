#pragma once
// Levels of the dinosaurs that boxes and the buy button bring, keyed by the level of the
// player's highest dinosaur as decimal text.
#include <memory>
#include <string>
#include <string_view>

#include "data/TableBase.h"

namespace dino {

struct CloneData {
    int Min = 0;
    int Max = 0;

    static CloneData Read(RecordReader& reader);
};

class CloneTable : public TableBase<CloneData> {
public:
    static constexpr const char* ClassName = "CloneTable";

    CloneTable() = default;
    explicit CloneTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<CloneTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<CloneTable>(text, error);
    }

    int Min(std::string_view id) const;
    int Max(std::string_view id) const;
};

}  // namespace dino
