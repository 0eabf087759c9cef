#pragma once
// The two boosts and the offline earnings of the game scene. One per scene: the
// board, the track and the bottom panel all follow the same speed-up, and the
// objects that do are made from pooled templates long after the scene was built.
#include "core/SceneSingleton.h"
#include "economy/OfflineSystem.h"
#include "economy/Profit5XSystem.h"
#include "economy/SpeedUpSystem.h"

namespace dino {

class Boosts : public SceneSingleton<Boosts> {
public:
    // For the pooled objects, which are not handed the scene's boosts.
    static ::dino::SpeedUpSystem& SpeedUpSystem() { return Instance().speedUp(); }
    static ::dino::Profit5XSystem& Profit5XSystem() { return Instance().profit5X(); }
    static ::dino::OfflineSystem& OfflineSystem() { return Instance().offline(); }

    ::dino::SpeedUpSystem& speedUp() { return speedUpSystem_; }
    ::dino::Profit5XSystem& profit5X() { return profit5XSystem_; }
    ::dino::OfflineSystem& offline() { return offlineSystem_; }

private:
    ::dino::SpeedUpSystem speedUpSystem_;
    ::dino::Profit5XSystem profit5XSystem_;
    ::dino::OfflineSystem offlineSystem_;
};

}  // namespace dino
