/*
 * Tints the overlay and turns the spinner while shown, through an update callback that Hide
 * cancels.
 */
#include "popups/PopupLoading.h"

#include "core/Common.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace dino {

void PopupLoading::Show() {
    GUIBase::Show();
    if (RawImageBlock) RawImageBlock->SetColor(Common::HexToColor("00000080"));
    if (ImageLoading) ImageLoading->SetColor(platform::Color::White());
    // Ends the spin of an earlier Show, so that two callbacks do not turn the image at double
    // speed.
    spin_.Dispose();
    if (!ImageLoading) return;
    platform::Transform* spinner = &ImageLoading->transform();
    spin_ = platform::Scheduler::Get().EveryUpdate(
        [spinner] {
            // Unscaled time keeps it turning while game time is paused; a frame of 0.1 seconds
            // turns it by -27 degrees.
            spinner->SetLocalEulerZ(spinner->localEulerZ() +
                                    SpinDegreesPerSecond * platform::Time::unscaledDeltaTime());
        },
        &gameObject());
}

void PopupLoading::Hide() {
    spin_.Dispose();
    GUIBase::Hide();
}

}  // namespace dino
