/*
 * Turns the font list's JSON text into keys with candidate files, then picks a file that exists on
 * this system. Parse checks only the form of the entries and never touches the disk; Resolve does
 * the disk lookup later, one font at a time.
 */
#include "assets/FontList.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/AssetName.h"
#include "platform/Log.h"

namespace dino {

using platform::Log;

namespace {
constexpr int MaxFace = 64;  // font collections hold a handful of faces
}  // namespace

FontList FontList::Parse(std::string_view text, std::string_view file) {
    FontList list;
    // The false argument makes bad JSON come back as a discarded value instead of an exception.
    // ordered_json keeps the members in the order of the text, and fonts_ follows it.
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
        // Iterating a bare string yields the string itself, so "/a.ttf" without a list would still
        // fill a candidate; this flag is what rejects it.
        bool good = paths.is_array();
        for (const auto& p : paths) {
            File candidate;
            if (p.is_string()) {
                candidate.path = p.get<std::string>();
            } else if (p.is_object() && p.contains("file") && p["file"].is_string()) {
                const auto face = p.find("face");
                // The face may be left out and is then 0. A given face must be an integer from 0
                // to 63; 64 leaves the candidate's path empty, which the next check turns into a
                // refusal.
                const bool faceOk =
                    face == p.end() || (face->is_number_integer() && face->get<int64_t>() >= 0 &&
                                        face->get<int64_t>() < MaxFace);
                if (faceOk)
                    candidate = {p["file"].get<std::string>(),
                                 face == p.end() ? 0 : static_cast<int>(face->get<int64_t>())};
            }
            // One bad candidate drops the whole key, not just itself.
            if (candidate.path.empty() || !std::filesystem::path(candidate.path).is_absolute()) {
                good = false;
                break;
            }
            font.candidates.push_back(std::move(candidate));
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

FontList::File FontList::Resolve(const Font& font) {
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ec;
    for (const File& file : font.candidates)
        if (std::filesystem::is_regular_file(file.path, ec)) return file;
    return {};
}

}  // namespace dino
