#pragma once
// Whole-file reads for the catalogue's loaders.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace dino {

// False when the file cannot be opened or read; out is then unchanged.
inline bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    out = std::move(text);
    return true;
}

}  // namespace dino
