#pragma once
// Whether a feature tip of the tutorial is done, as the saved game records it.
#include "core/Common.h"
#include "save/PlayerDataSystem.h"
#include "save/SaveEnums.h"

namespace dino {

inline bool HadTip(eFeatureTip tip) {
    return Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureTip(), tip);
}

}  // namespace dino
