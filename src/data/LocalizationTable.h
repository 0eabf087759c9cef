#pragma once
// Every text of the game in four languages, keyed by text id.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/Language.h"
#include "data/TableBase.h"
#include "platform/Log.h"

namespace dino {

struct LocalizationData {
    std::string EN;
    std::string ZH_TW;
    std::string ZH_CH;
    std::string JP;

    static LocalizationData Read(RecordReader& reader);
};

class LocalizationTable : public TableBase<LocalizationData> {
public:
    static constexpr const char* ClassName = "LocalizationTable";
    // Marks a line break inside a text.
    static constexpr std::string_view RETURN = "[r]";
    // Font keys of the font bundle; the asset catalogue maps them to installed faces.
    static constexpr std::string_view FontNum = "VAG-Rundschrift-D_47301";
    static constexpr std::string_view RichTextFont = "VAG-Rundschrift-D_47301 SDF";

    // The language of every lookup. Whoever builds the table sets it from the stored
    // language first (the table itself does not read preferences).
    static inline Language language = Language::EN;

    LocalizationTable() = default;
    explicit LocalizationTable(std::string_view content) : TableBase(ClassName, content) {}
    static std::unique_ptr<LocalizationTable> FromText(std::string_view text, std::string& error) {
        return TableFromText<LocalizationTable>(text, error);
    }

    // The text in the current language with every "[r]" turned into a line feed; "" for
    // an id the table lacks.
    std::string LocalizationText(std::string_view id) const;
    // LocalizationText with {0}, {1}, ... filled in. A text whose placeholders do not fit
    // the arguments is logged and shown unfilled rather than breaking the screen.
    template <class... A>
    std::string LocalizationFormat(std::string_view id, const A&... args) const {
        std::string text = LocalizationText(id);
        try {
            return fmt::format(fmt::runtime(text), args...);
        } catch (const fmt::format_error& e) {
            platform::Log::Error("{}: text \"{}\" cannot be filled: {}", ClassName, id, e.what());
            return text;
        }
    }

    // One column each, "[r]" left as it is.
    const std::string& TextEN(std::string_view id) const;
    const std::string& TextZH_TW(std::string_view id) const;
    const std::string& TextZH_CH(std::string_view id) const;
    const std::string& TextJA(std::string_view id) const;
    const std::string& Text(std::string_view id, Language lang) const;

    // Font of plain labels in the current language.
    static std::string_view DefaultFont();
};

}  // namespace dino
