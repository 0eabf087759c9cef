#include "services/AnalyticsUserId.h"

#include <fmt/format.h>

#include <random>

#include "platform/FileRead.h"
#include "platform/FileWrite.h"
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
    constexpr size_t MaxFileBytes = 256;  // one id of 32 characters and a line end
    const platform::FileRead read = platform::ReadSmallFile(file, MaxFileBytes);
    if (read.Ok()) {
        const std::string text = read.text.substr(0, read.text.find_first_of("\r\n"));
        if (IsValid(text)) return text;
    }
    if (read.status != platform::FileRead::Status::Missing)
        Log::Warning("{} does not hold a user id; a new one replaces it", file.string());
    std::string id = Generate();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const platform::FileWrite written = platform::ReplaceFile(file, id + '\n');
    if (!written.Ok())
        Log::Warning("Cannot store the analytics user id; it lasts this run only: {}",
                     written.error);
    return id;
}

}  // namespace dino
