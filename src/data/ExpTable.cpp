/*
 * Reads one integer per level and answers 0 for an id the table lacks.
 */
#include "data/ExpTable.h"

namespace dino {

ExpData ExpData::Read(RecordReader& reader) {
    return {reader.Int("Exp")};
}

int ExpTable::Exp(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Exp : 0;
}

}  // namespace dino
