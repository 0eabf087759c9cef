/*
 * Reads level ranges so that Max never ends up below Min, and answers 0 for an id the table lacks.
 */
#include "data/CloneTable.h"

namespace dino {

CloneData CloneData::Read(RecordReader& reader) {
    CloneData d{reader.Int("Min"), reader.Int("Max")};
    // Min 5 with Max absent reads as 5 and 0, so Max becomes 5 and a problem is listed.
    if (d.Max < d.Min) {
        reader.Reject("Max", "is below Min; using Min");
        d.Max = d.Min;
    }
    return d;
}

int CloneTable::Min(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Min : 0;
}

int CloneTable::Max(std::string_view id) const {
    const auto* d = Find(id);
    return d ? d->Max : 0;
}

}  // namespace dino
