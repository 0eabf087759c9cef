/*
 * Keeps the window's size and fullscreen flag as one small JSON object. Loading is all or nothing:
 * either a placement that passed the checks comes back, or nullopt. Saving does not apply the
 * range check, so a size outside it is written but refused at the next load.
 */
#include "platform/sdl/WindowPlacement.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
#include "platform/Log.h"

namespace dino::platform::sdl {

namespace {

constexpr int MinSide = 64, MaxSide = 16384;
// The file holds three short fields.
constexpr size_t MaxFileBytes = 4096;

// Accepts only an integer from MinSide to MaxSide and leaves out untouched otherwise: 800 passes,
// while 63, 800.0 and "800" fail.
bool Side(const nlohmann::json& doc, const char* key, int& out) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return false;
    const auto v = it->get<int64_t>();
    if (v < MinSide || v > MaxSide) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
    const FileRead read = ReadSmallFile(file, MaxFileBytes);
    if (!read.Ok()) return std::nullopt;
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the warning below.
    const auto doc = nlohmann::json::parse(read.text, nullptr, false);
    WindowPlacement p;
    const auto fullscreen = doc.is_object() ? doc.find("fullscreen") : doc.end();
    if (!doc.is_object() || !Side(doc, "width", p.width) || !Side(doc, "height", p.height) ||
        (fullscreen != doc.end() && !fullscreen->is_boolean())) {
        Log::Warning("{} does not hold a window size; the window opens at its first size",
                     file.string());
        return std::nullopt;
    }
    // The flag is optional: a file with only the two sides loads as windowed.
    p.fullscreen = fullscreen != doc.end() && fullscreen->get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    // The error code keeps a failure from throwing; if the folder is still missing, the write
    // below reports it.
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::string text =
        nlohmann::json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}.dump() +
        '\n';
    const FileWrite written = ReplaceFile(file, text);
    if (!written.Ok()) Log::Warning("Cannot keep the window size: {}", written.error);
    return written.Ok();
}

}  // namespace dino::platform::sdl
