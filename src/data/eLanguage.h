#pragma once
// The text languages; the names are also how the language preference is stored.
#include <optional>
#include <string_view>

namespace dino {

enum class eLanguage { EN = 0, ZH_TW = 1, ZH_CH = 2, JP = 3 };

constexpr std::string_view ToString(eLanguage language) {
    switch (language) {
        case eLanguage::ZH_TW: return "ZH_TW";
        case eLanguage::ZH_CH: return "ZH_CH";
        case eLanguage::JP: return "JP";
        case eLanguage::EN: break;
    }
    return "EN";
}

constexpr std::optional<eLanguage> ParseLanguage(std::string_view name) {
    if (name == "EN") return eLanguage::EN;
    if (name == "ZH_TW") return eLanguage::ZH_TW;
    if (name == "ZH_CH") return eLanguage::ZH_CH;
    if (name == "JP") return eLanguage::JP;
    return std::nullopt;
}

}  // namespace dino
