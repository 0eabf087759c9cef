#pragma once
// Subscribes every concern's reaction table to the game's events for the life of the
// game scene.
#include <vector>

#include "platform/Component.h"

namespace dino {

class Reactions : public platform::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<int> tickets_;
};

}  // namespace dino
