#pragma once
// The text languages; the names are also how the language preference is stored.
#include <optional>
#include <string_view>

namespace dino {

enum class Language { EN = 0, ZH_TW = 1, ZH_CH = 2, JP = 3 };

constexpr std::string_view ToString(Language language) {
    switch (language) {
        case Language::ZH_TW:
            return "ZH_TW";
        case Language::ZH_CH:
            return "ZH_CH";
        case Language::JP:
            return "JP";
        case Language::EN:
            break;
    }
    return "EN";
}

constexpr std::optional<Language> ParseLanguage(std::string_view name) {
    if (name == "EN") return Language::EN;
    if (name == "ZH_TW") return Language::ZH_TW;
    if (name == "ZH_CH") return Language::ZH_CH;
    if (name == "JP") return Language::JP;
    return std::nullopt;
}

}  // namespace dino
