#pragma once
// The one source of randomness. Seedable, so tests and the autoplay repeat.
#include <cstdint>
#include <random>

namespace dino::platform {

class Random {
public:
    static void InitState(uint64_t seed) { Engine().seed(seed); }
    // Uniform in [0, 1], both ends included.
    static float Value() {
        return static_cast<float>(Engine()() >> 40) / static_cast<float>((1u << 24) - 1);
    }
    // Uniform in [min, max); max itself when max <= min.
    static int Range(int min, int max) {
        if (max <= min) return min;
        std::uniform_int_distribution<int> d(min, max - 1);
        return d(Engine());
    }
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    static std::mt19937_64& Engine() {
        static std::mt19937_64 engine{0x5eedu};
        return engine;
    }
};

}  // namespace dino::platform
