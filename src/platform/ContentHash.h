#pragma once
// A fingerprint of bytes that is the same on every machine and build (unlike
// std::hash): FNV-1a, 64 bits. It catches changed and cut texts; it is no defence
// against someone who means to forge one.
#include <cstdint>
#include <string_view>

namespace dino::platform {

constexpr uint64_t ContentHash(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace dino::platform
