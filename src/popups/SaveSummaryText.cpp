/*
 * Builds the localized line from a save's level, its money in short form and the name of its best
 * dinosaur, and returns an empty string when there is no localization table.
 */
#include "popups/SaveSummaryText.h"

#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"

namespace dino {

// "Level 12 · 1.234M · Spiky Tyrant": what a saved game holds, for both screens.
std::string SaveSummaryText(const SaveSummary& summary) {
    ResourceStation& station = ResourceStation::Instance();
    const auto* table = station.LoadJson<LocalizationTable>();
    const auto* dinosaurs = station.LoadJson<DinosaurTable>();
    if (!table) return {};
    std::string best = "-";
    // An empty id, or one the table does not know, leaves the dash, so the level and money are
    // still shown.
    if (dinosaurs && !summary.bestDinosaur.empty() && dinosaurs->ContainsKey(summary.bestDinosaur))
        best = table->LocalizationText(dinosaurs->LocalName(summary.bestDinosaur));
    return table->LocalizationFormat("Save_Summary", summary.level,
                                     Common::BigNumberString(summary.money), best);
}

}  // namespace dino
