/*
 * Fills labels once, at their start, from the localization table or the station's version text; a
 * label whose component or table is missing keeps the text it had.
 */
#include "ui/TextLocalization.h"

#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ui/RichText.h"
#include "ui/UIStation.h"

namespace dino {

void TextLocalization::Start() {
    auto* text = gameObject().GetComponent<platform::Text>();
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!text || !table) return;
    text->SetText(table->LocalizationText(LocalizationID));
    text->SetFont(std::string(LocalizationTable::DefaultFont()));
}

void RichTextLocalization::Start() {
    if (!IsAutoAssign) return;
    auto* text = gameObject().GetComponent<platform::RichText>();
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!text || !table) return;
    text->SetText(table->LocalizationText(LocalizationID));
    // Rich text takes one fixed font constant, where the plain label above asks DefaultFont() for
    // its font.
    text->SetFont(std::string(LocalizationTable::RichTextFont));
}

void TextAppVersion::Start() {
    // Reads the station's instance, so the station has to exist by the time this label starts.
    if (auto* text = gameObject().GetComponent<platform::Text>())
        text->SetText(UIStation::Instance().AppVersion);
}

}  // namespace dino
