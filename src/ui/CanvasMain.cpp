/*
 * Fits the canvas to the current screen ratio and shows the buttons that the tutorial's progress
 * allows. UpdateDPI hands the ratio's reference resolution to the scaler, and ActiveButtons, which
 * Init calls, passes the request on to the areas that are set.
 */
#include "ui/CanvasMain.h"

#include "actions/GameActions.h"
#include "board/SellGroup.h"
#include "core/DpiSystem.h"
#include "platform/Canvas.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasBottomRight.h"
#include "ui/CanvasTopRight.h"

namespace dino {

void CanvasMain::Start() {
    DpiSystem::Instance().Register(this);
}

void CanvasMain::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void CanvasMain::UpdateDPI(const DpiValue& v) {
    if (CanvasScalerThis) CanvasScalerThis->SetReferenceResolution(v.Resolutions);
}

void CanvasMain::ActiveButtons() {
    if (CanvasTopRight) CanvasTopRight->ActiveButtons();
    if (CanvasBottom) CanvasBottom->ActiveButtons();
    if (CanvasBottomLeft) CanvasBottomLeft->ActiveButtons();
    if (CanvasBottomRight) CanvasBottomRight->ActiveButtons();
    // Until this tip is done, the return holds back both the sell area and the BinShown event
    // below.
    if (!TutorialSystem::Instance().HadTip(FeatureTip::DragToTrack2)) return;
    if (Sell) Sell->ActiveRemove();
    GameActions::Instance().Present({.Type = GameEventType::BinShown});
}

}  // namespace dino
