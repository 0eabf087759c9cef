#include "data/LocalizationTable.h"

namespace dino {

LocalizationData LocalizationData::Read(RecordReader& reader) {
    return {reader.String("EN"), reader.String("ZH_TW"), reader.String("ZH_CH"),
            reader.String("JP")};
}

std::string LocalizationTable::LocalizationText(std::string_view id) const {
    std::string text = Text(id, language);
    for (size_t at = text.find(RETURN); at != std::string::npos; at = text.find(RETURN, at))
        text.replace(at, RETURN.size(), 1, '\n');
    return text;
}

const std::string& LocalizationTable::TextEN(std::string_view id) const {
    return Text(id, eLanguage::EN);
}

const std::string& LocalizationTable::TextZH_TW(std::string_view id) const {
    return Text(id, eLanguage::ZH_TW);
}

const std::string& LocalizationTable::TextZH_CH(std::string_view id) const {
    return Text(id, eLanguage::ZH_CH);
}

const std::string& LocalizationTable::TextJA(std::string_view id) const {
    return Text(id, eLanguage::JP);
}

const std::string& LocalizationTable::Text(std::string_view id, eLanguage lang) const {
    const auto* d = Find(id);
    if (d == nullptr) d = &Empty();
    switch (lang) {
        case eLanguage::ZH_TW: return d->ZH_TW;
        case eLanguage::ZH_CH: return d->ZH_CH;
        case eLanguage::JP: return d->JP;
        case eLanguage::EN: break;
    }
    // Any other value reads English.
    return d->EN;
}

std::string_view LocalizationTable::DefaultFont() {
    switch (language) {
        case eLanguage::ZH_TW:
        case eLanguage::JP: return "GenJyuuGothic-P-Bold";
        case eLanguage::ZH_CH: return "FZHei";
        case eLanguage::EN: break;
    }
    return FontNum;
}

}  // namespace dino
