#pragma once
// The speed-up boost: while it runs, everything on the track runs twice as fast.
#include "economy/CoolDownSystem.h"

namespace dino {

class SpeedUpSystem : public CoolDownSystem {
public:
    SpeedUpSystem() : CoolDownSystem(CoolDownType::SpeedUp) {}

    platform::DateTime EndTime() const override;
    std::optional<int> AddTime() const override;

protected:
    void SetEndTime(const platform::DateTime& end) override;
};

}  // namespace dino
