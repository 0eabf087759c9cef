#pragma once
// The blocking "loading" popup shown while a rewarded video is awaited: opened
// directly on the popup station, never queued.
namespace dino {

class AdsLoadingOverlay {
public:
    static void Show();
    static void Hide();
};

}  // namespace dino
