/*
 * Places the options button for the screen ratio, shows it once the tutorial has got far enough
 * and opens the options popup on a press. The press goes out through GameActions as a button press
 * followed by a popup request.
 */
#include "ui/CanvasTopRight.h"

#include "actions/GameActions.h"
#include "board/PlaceGroup.h"
#include "core/DpiSystem.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"

namespace dino {

void CanvasTopRight::Start() {
    DpiSystem::Instance().Register(this);
    if (ButtonOption) ButtonOption->AddListener([this] { Option(); });
}

void CanvasTopRight::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void CanvasTopRight::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformOption, v.ButtonOptionY);
}

void CanvasTopRight::ActiveButtons() {
    if (RectTransformOption)
        RectTransformOption->gameObject().SetActive(
            TutorialSystem::Instance().HadTip(FeatureTip::DragToMerge2));
}

void CanvasTopRight::Option() {
    // A press while a dinosaur is being dragged is dropped, not kept for later.
    if (Board && Board->IsDragDinosaur) return;
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    actions.RequestPopup(PopupKind::Options);
}

}  // namespace dino
