#pragma once
// Whole-file reads for the catalogue's loaders, bounded: the largest shipped table or
// picture is some 35 KB, so a file of megabytes (or a device, a FIFO) is no game file.
// An install may link its files from elsewhere: links are followed.
#include <filesystem>
#include <string>

#include "platform/FileRead.h"

namespace dino {

inline constexpr size_t MaxAssetTextBytes = 1024 * 1024;

// False when the file cannot be opened or read, or is refused (logged); out is then
// unchanged.
inline bool ReadFile(const std::filesystem::path& path, std::string& out) {
    platform::FileRead read =
        platform::ReadSmallFile(path, MaxAssetTextBytes, platform::Links::Follow);
    if (!read.Ok()) return false;
    out = std::move(read.text);
    return true;
}

}  // namespace dino
