#pragma once
// The speed-up boost: while it runs, everything on the track runs twice as fast.
// A reward that starts it lines up its confirmation popup.
#include "economy/CoolDownSystem.h"

namespace dino {

class SpeedUpSystem : public CoolDownSystem {
public:
    SpeedUpSystem() : CoolDownSystem(CoolDownType::SpeedUp) {}

    platform::DateTime EndTime() const override;
    std::optional<int> AddTime() const override;

protected:
    void SetEndTime(const platform::DateTime& end) override;
    void ReportWatch() override;
    void ReportFinish() override;
    void StartFromIdle() override;
};

}  // namespace dino
