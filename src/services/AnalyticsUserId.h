#pragma once
// The one identity analytics may carry: a random id made on this machine the first
// time it is needed and kept in the user data folder. It says nothing about the
// player, the device or the account.
#include <filesystem>
#include <string>
#include <string_view>

namespace dino {

class AnalyticsUserId {
public:
    static constexpr const char* FileName = "AnalyticsUserId.txt";

    // The stored id; a missing or unreadable one is replaced by a new one (logged).
    static std::string LoadOrCreate(const std::filesystem::path& folder);
    // 32 lower-case hexadecimal digits.
    static bool IsValid(std::string_view id);
    static std::string Generate();
};

}  // namespace dino
