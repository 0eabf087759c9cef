/*
 * Stores four texts per id and picks a column by language. All the text lookups go through Text();
 * LocalizationText() alone uses the shared current language and converts line break marks, while
 * the column accessors return references to the stored text.
 */
#include "data/LocalizationTable.h"

namespace dino {

LocalizationData LocalizationData::Read(RecordReader& reader) {
    return {reader.String("EN"), reader.String("ZH_TW"), reader.String("ZH_CH"),
            reader.String("JP")};
}

std::string LocalizationTable::LocalizationText(std::string_view id) const {
    // A copy, so the replacements below leave the table's text unchanged.
    std::string text = Text(id, language);
    // In "a[r]b" the mark is found at 1 and its three characters become one line feed; the search
    // resumes at 1, now the line feed, which cannot start another mark.
    for (size_t at = text.find(RETURN); at != std::string::npos; at = text.find(RETURN, at))
        text.replace(at, RETURN.size(), 1, '\n');
    return text;
}

const std::string& LocalizationTable::TextEN(std::string_view id) const {
    return Text(id, Language::EN);
}

const std::string& LocalizationTable::TextZH_TW(std::string_view id) const {
    return Text(id, Language::ZH_TW);
}

const std::string& LocalizationTable::TextZH_CH(std::string_view id) const {
    return Text(id, Language::ZH_CH);
}

const std::string& LocalizationTable::TextJA(std::string_view id) const {
    return Text(id, Language::JP);
}

const std::string& LocalizationTable::Text(std::string_view id, Language lang) const {
    const auto* d = Find(id);
    // The empty record makes every column "" for a missing id.
    if (d == nullptr) d = &Empty();
    switch (lang) {
        case Language::ZH_TW:
            return d->ZH_TW;
        case Language::ZH_CH:
            return d->ZH_CH;
        case Language::JP:
            return d->JP;
        case Language::EN:
            break;
    }
    // Any other value reads English.
    return d->EN;
}

std::string_view LocalizationTable::DefaultFont() {
    switch (language) {
        case Language::ZH_TW:
        case Language::JP:
            return "GenJyuuGothic-P-Bold";
        case Language::ZH_CH:
            return "FZHei";
        case Language::EN:
            break;
    }
    // English and any value outside the enum get this font.
    return FontNum;
}

}  // namespace dino
