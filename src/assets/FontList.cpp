#include "assets/FontList.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/AssetName.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

FontList FontList::Parse(std::string_view text, std::string_view file) {
    FontList list;
    auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("{}: the text is not a JSON object document; no fonts", file);
        return list;
    }
    for (const auto& [key, paths] : root.items()) {
        if (!IsPlainName(key)) {
            Log::Error("{}: font key \"{}\" is not a plain name; skipped", file, key);
            continue;
        }
        Font font{key, {}};
        bool good = paths.is_array();
        for (const auto& p : paths) {
            if (!p.is_string() || !std::filesystem::path(p.get<std::string>()).is_absolute()) {
                good = false;
                break;
            }
            font.candidates.push_back(p.get<std::string>());
        }
        if (!good || font.candidates.empty()) {
            Log::Error("{}: member \"{}\" should be a list of absolute font paths; skipped", file,
                       key);
            continue;
        }
        list.fonts_.push_back(std::move(font));
    }
    return list;
}

std::string FontList::Resolve(const Font& font) {
    std::error_code ec;
    for (const auto& path : font.candidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

}  // namespace dino
