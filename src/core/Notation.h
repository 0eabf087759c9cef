#pragma once
// How big amounts of money are written: the game's own suffixes (K, M, B, T, Q, aa …),
// scientific (1.23e45) or engineering (123e42, the exponent a multiple of three).
// The names are also how the setting is stored.
#include <optional>
#include <string_view>

namespace dino {

enum class Notation { Standard = 0, Scientific = 1, Engineering = 2 };

inline constexpr int NotationCount = 3;

constexpr std::string_view ToString(Notation notation) {
    switch (notation) {
        case Notation::Scientific:
            return "Scientific";
        case Notation::Engineering:
            return "Engineering";
        case Notation::Standard:
            break;
    }
    return "Standard";
}

constexpr std::optional<Notation> ParseNotation(std::string_view name) {
    if (name == "Standard") return Notation::Standard;
    if (name == "Scientific") return Notation::Scientific;
    if (name == "Engineering") return Notation::Engineering;
    return std::nullopt;
}

}  // namespace dino
