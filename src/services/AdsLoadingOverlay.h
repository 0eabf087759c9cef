#pragma once
// The blocking "loading" popup shown while a rewarded video is awaited. The popup
// layer opens it directly, never queued; the app connects the two hooks.
#include "platform/Action.h"

namespace dino {

struct AdsLoadingOverlay {
    platform::Action<void()> show;
    platform::Action<void()> hide;

    void Show() const {
        if (show) show();
    }
    void Hide() const {
        if (hide) hide();
    }
};

}  // namespace dino
