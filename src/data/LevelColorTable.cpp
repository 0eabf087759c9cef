/*
 * Keeps the colour parsed at load beside its text, so a lookup does no parsing; bad text is
 * reported under the PlaceColor field.
 */
#include "data/LevelColorTable.h"

namespace dino {

LevelColorData LevelColorData::Read(RecordReader& reader) {
    LevelColorData d;
    d.PlaceColor = reader.String("PlaceColor");
    d.Color = reader.HexColor("PlaceColor", d.PlaceColor);
    return d;
}

platform::Color LevelColorTable::PlaceColor(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Color : platform::Color::Black();
}

}  // namespace dino
