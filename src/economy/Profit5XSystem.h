#pragma once
// The five-fold profit boost: while it runs, every lap pays five times as much.
#include "economy/CoolDownSystem.h"

namespace dino {

class Profit5XSystem : public CoolDownSystem {
public:
    Profit5XSystem() : CoolDownSystem(CoolDownType::Profit5X) {}

    platform::DateTime EndTime() const override;
    std::optional<int> AddTime() const override;

protected:
    void SetEndTime(const platform::DateTime& end) override;
};

}  // namespace dino
