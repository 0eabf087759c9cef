#pragma once
// A button inside a scroll list: its pressed look ends only with the click, so a
// press that turns into a scroll does not flash on release.
#include "platform/ui/Button.h"

namespace dino::platform {

class ScrollTapButton : public Button {
public:
    // Ends the pressed look without a click (the scroll took the touch).
    void Release() { SetPressed(false); }

protected:
    bool ReleaseOnUp() const override { return false; }
};

}  // namespace dino::platform
