#include "services/AnalyticsUserId.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

#include "platform/Log.h"

namespace dino {

using platform::Log;

bool AnalyticsUserId::IsValid(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string AnalyticsUserId::Generate() {
    // The operating system's entropy, not the game's seeded Random: every
    // installation needs its own id, and drawing it must not shift the game's dice.
    std::random_device device;
    std::string id;
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", static_cast<uint32_t>(device()));
    return id;
}

std::string AnalyticsUserId::LoadOrCreate(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string text;
        std::getline(in, text);
        if (IsValid(text)) return text;
        Log::Warning("{} does not hold a user id; a new one replaces it", file.string());
    }
    std::string id = Generate();
    // Written beside and renamed over, so that a crash never leaves half an id.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path temp = folder / (std::string(FileName) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        if (!out) {
            Log::Warning("Cannot store the analytics user id in {}; it lasts this run only",
                         folder.string());
            return id;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec)
        Log::Warning("Cannot store the analytics user id in {}: {}", file.string(), ec.message());
    return id;
}

}  // namespace dino
