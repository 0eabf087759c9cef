#include "core/Singleton.h"

namespace dino {

std::vector<void (*)()>& SingletonRegistry::Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void SingletonRegistry::Add(void (*reset)()) {
    Resets().push_back(reset);
}

void SingletonRegistry::ResetAll() {
    // Last created first: later services may refer to earlier ones while they die.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace dino
