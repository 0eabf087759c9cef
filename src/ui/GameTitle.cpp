/*
 * Writes the localized game title, in the default font, to the title text and its shadow, so the
 * two stay alike. Refresh reads the table anew on each call.
 */
#include "ui/GameTitle.h"

#include <string>

#include "assets/Asset.h"
#include "assets/FileExtension.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"

namespace dino {

void GameTitle::Refresh() {
    ResourceStation& station = ResourceStation::Instance();
    const auto* table = station.LoadJson<LocalizationTable>();
    std::string title = table ? table->LocalizationText(TextId) : std::string();
    // Covers both a missing table and an empty entry.
    if (title.empty()) title = Fallback;
    // The loading screen shows it before the fonts are preloaded.
    const std::string_view font = LocalizationTable::DefaultFont();
    // The result is not used: the call gets the font loaded before SetFont names it.
    station.LoadAsset<FontAsset>(Bundle::Font, font, FileExtension::Font);
    for (platform::Text* text : {Title, Shadow}) {
        if (!text) continue;
        text->SetText(title);
        text->SetFont(font);
    }
}

}  // namespace dino
