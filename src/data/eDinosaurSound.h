#pragma once
// Voice size of a dinosaur; its name is part of the voice clip names.
#include <string_view>

namespace dino {

enum class eDinosaurSound { None = 0, Small = 1, Medium = 2, Large = 3, ExtraLarge = 4 };

constexpr std::string_view ToString(eDinosaurSound sound) {
    switch (sound) {
        case eDinosaurSound::Small: return "Small";
        case eDinosaurSound::Medium: return "Medium";
        case eDinosaurSound::Large: return "Large";
        case eDinosaurSound::ExtraLarge: return "ExtraLarge";
        case eDinosaurSound::None: break;
    }
    return "None";
}

}  // namespace dino
