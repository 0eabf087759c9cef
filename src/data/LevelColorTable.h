#pragma once
// Badge colour of each dinosaur level on a place; ids are the level as decimal text.
#include <memory>
#include <string>
#include <string_view>

#include "data/TableBase.h"
#include "platform/Math.h"

namespace dino {

struct LevelColorData {
    std::string PlaceColor;
    // PlaceColor read once at load; black when it is not six or eight hex digits.
    platform::Color Color = platform::Color::Black();

    static LevelColorData Read(RecordReader& reader);
};

class LevelColorTable : public TableBase<LevelColorData> {
public:
    static constexpr const char* ClassName = "LevelColorTable";

    LevelColorTable() = default;
    explicit LevelColorTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<LevelColorTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<LevelColorTable>(text, error);
    }

    // Black for an id the table lacks.
    platform::Color PlaceColor(std::string_view id) const;
};

}  // namespace dino
