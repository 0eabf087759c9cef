/*
 * Keeps a window's size and fullscreen state as a small JSON object. Load accepts a file whole or
 * not at all: both sides must be integers in range, while the fullscreen flag may be absent. Save
 * writes a temporary file next to the target and renames it only after a successful flush.
 */
#include "platform/sdl/WindowPlacement.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "platform/Log.h"

namespace dino::platform::sdl {

namespace {

constexpr int MinSide = 64, MaxSide = 16384;

bool Side(const nlohmann::json& doc, const char* key, int& out) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer()) return false;
    // Read as 64 bits so that a value such as 5000000000 fails the range check instead of being
    // cut down to an int that might pass.
    const auto v = it->get<int64_t>();
    if (v < MinSide || v > MaxSide) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the check below.
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    WindowPlacement p;
    const auto fullscreen = doc.is_object() ? doc.find("fullscreen") : doc.end();
    if (!doc.is_object() || !Side(doc, "width", p.width) || !Side(doc, "height", p.height) ||
        (fullscreen != doc.end() && !fullscreen->is_boolean())) {
        Log::Warning("{} does not hold a window size; the window opens at its first size",
                     file.string());
        return std::nullopt;
    }
    p.fullscreen = fullscreen != doc.end() && fullscreen->get<bool>();
    return p;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    temp += ".new";
    {
        // This block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << nlohmann::json{{"width", width}, {"height", height}, {"fullscreen", fullscreen}}
                   .dump()
            << '\n';
        if (!out.flush()) {
            Log::Warning("Cannot write the window size to {}", temp.string());
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) Log::Warning("Cannot keep the window size in {}: {}", file.string(), ec.message());
    return !ec;
}

}  // namespace dino::platform::sdl
