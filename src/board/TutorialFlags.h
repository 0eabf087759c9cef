#pragma once
// The saved tip flags, read the way the tutorial reads them.
#include "core/Common.h"
#include "save/PlayerDataSystem.h"

namespace dino {

struct TutorialFlags {
    // Every bit of tip is done.
    static bool HadTip(eFeatureTip tip) {
        return Common::IsFlagTrue(PlayerDataSystem::Instance().FeatureTip(), tip);
    }
};

}  // namespace dino
