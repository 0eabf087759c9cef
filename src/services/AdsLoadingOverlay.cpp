/*
 * Shows and hides the loading popup through the shared UIStation, keeping no state of its own.
 */
#include "services/AdsLoadingOverlay.h"

#include "popups/PopupLoading.h"
#include "ui/UIStation.h"

namespace dino {

void AdsLoadingOverlay::Show() {
    UIStation::Instance().Show<PopupLoading>();
}

void AdsLoadingOverlay::Hide() {
    UIStation::Instance().Hide(UI::Loading);
}

}  // namespace dino
