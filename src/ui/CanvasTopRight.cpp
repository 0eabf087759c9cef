#include "ui/CanvasTopRight.h"

#include "assets/MusicSystem.h"
#include "board/PlaceGroup.h"
#include "core/DpiSystem.h"
#include "platform/ui/Button.h"
#include "popups/PopupOption.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"
#include "ui/UIStation.h"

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
    if (Board && Board->IsDragDinosaur) return;
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
    UIStation::Instance().AddToLine(UI::Option, {&PopupOption::PopShow, {}});
}

}  // namespace dino
