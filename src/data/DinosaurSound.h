#pragma once
// Voice size of a dinosaur; its name is part of the voice clip names.
#include <string_view>

namespace dino {

enum class DinosaurSound { None = 0, Small = 1, Medium = 2, Large = 3, ExtraLarge = 4 };

constexpr std::string_view ToString(DinosaurSound sound) {
    switch (sound) {
        case DinosaurSound::Small:
            return "Small";
        case DinosaurSound::Medium:
            return "Medium";
        case DinosaurSound::Large:
            return "Large";
        case DinosaurSound::ExtraLarge:
            return "ExtraLarge";
        case DinosaurSound::None:
            break;
    }
    return "None";
}

}  // namespace dino
