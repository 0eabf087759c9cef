#include "ui/CanvasBottomRight.h"

#include "assets/MusicSystem.h"
#include "assets/ResourceStation.h"
#include "board/DecorationGifts.h"
#include "board/PlaceGroup.h"
#include "core/DpiSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "popups/PopupAlbum.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"
#include "ui/UIStation.h"

namespace dino {

void CanvasBottomRight::Start() {
    DpiSystem::Instance().Register(this);
    if (ButtonAlbum) ButtonAlbum->AddListener([this] { Album(); });
    ShowTip();
}

void CanvasBottomRight::OnDestroy() {
    DpiSystem::UnRegisterIfAlive(this);
}

void CanvasBottomRight::UpdateDPI(const DpiValue& v) {
    SetAnchoredY(RectTransformAlbum, v.ButtonAlbumY);
    SetAnchoredY(RectTransformLight, v.ButtonAlbumY);
}

void CanvasBottomRight::ActiveButtons() {
    if (RectTransformAlbum)
        RectTransformAlbum->gameObject().SetActive(
            TutorialSystem::Instance().HadTip(FeatureTip::DragToTrack2));
}

void CanvasBottomRight::Album() {
    if (Board && Board->IsDragDinosaur) return;
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
    UIStation::Instance().AddToLine(UI::Album, {&PopupAlbum::PopShow, {}});
}

bool CanvasBottomRight::IsNewFurniture() const {
    return DecorationGifts::AnyAvailable(ResourceStation::Instance(), PlayerDataSystem::Instance());
}

void CanvasBottomRight::ShowTip() {
    const bool show = IsNewFurniture();
    if (AlbumTip) AlbumTip->SetActive(show);
    if (Light) Light->SetActive(show);
}

}  // namespace dino
