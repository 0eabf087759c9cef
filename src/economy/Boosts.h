#pragma once
// The two boosts and the offline earnings of the game scene. One per scene: the
// board, the track and the bottom panel all follow the same speed-up; the pooled
// objects that do are handed it with the scene's context.
#include "core/SceneSingleton.h"
#include "economy/OfflineSystem.h"
#include "economy/Profit5XSystem.h"
#include "economy/SpeedUpSystem.h"

namespace dino {

class Boosts : public SceneSingleton<Boosts> {
public:
    // Hands the three the saved game, the tables and the level, before their Init.
    void Bind(PlayerDataSystem& data, ResourceStation& resources, const ValueSystem& values) {
        speedUpSystem_.Bind(data, resources);
        profit5XSystem_.Bind(data, resources);
        offlineSystem_.Bind(data, resources, values);
    }

    ::dino::SpeedUpSystem& speedUp() { return speedUpSystem_; }
    ::dino::Profit5XSystem& profit5X() { return profit5XSystem_; }
    ::dino::OfflineSystem& offline() { return offlineSystem_; }

private:
    ::dino::SpeedUpSystem speedUpSystem_;
    ::dino::Profit5XSystem profit5XSystem_;
    ::dino::OfflineSystem offlineSystem_;
};

}  // namespace dino
