#pragma once
// The advertising identifiers of the build, in the ad network's own format. The
// defaults live here and nowhere else; the start-up or a test may hand the service
// others before it initialises.
#include <string>

namespace dino {

struct AdUnitIds {
    std::string AppID;             // the ad network's application identifier
    std::string RewardBasedVideo;  // the rewarded-video ad unit
};

struct AdsSettings {
    // The network's public test units (they need no application identifier).
    AdUnitIds TestAd{"", "desktop-test/rewarded-android"};
    AdUnitIds TestAdiOS{"", "desktop-test/rewarded-ios"};
    // The game's own units; the rewarded client uses the Android record.
    AdUnitIds Android{"dinolaps-android", "dinolaps-android/rewarded"};
    AdUnitIds iOS{"dinolaps-ios", "dinolaps-ios/rewarded"};
};

}  // namespace dino
