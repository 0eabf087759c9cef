/*
 * Opens the album and marks it when a decoration gift is waiting. The gift check reads the
 * resource tables and the saved game afresh on each call, and its one answer drives both the mark
 * and the glow.
 */
#include "ui/CanvasBottomRight.h"

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "board/DecorationGifts.h"
#include "board/PlaceGroup.h"
#include "core/DpiSystem.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiPlacement.h"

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
    // The glow takes the same height as the button, so the two stay aligned on every screen size.
    SetAnchoredY(RectTransformLight, v.ButtonAlbumY);
}

void CanvasBottomRight::ActiveButtons() {
    if (RectTransformAlbum)
        RectTransformAlbum->gameObject().SetActive(
            TutorialSystem::Instance().HadTip(FeatureTip::DragToTrack2));
}

void CanvasBottomRight::Album() {
    if (Board && Board->IsDragDinosaur) return;
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    actions.RequestPopup(PopupKind::Album);
}

bool CanvasBottomRight::IsNewFurniture() const {
    return DecorationGifts::AnyAvailable(ResourceStation::Instance(), PlayerDataSystem::Instance());
}

// Start calls this once; nothing here subscribes to changes, so it must be called again after a
// gift appears or is taken.
void CanvasBottomRight::ShowTip() {
    const bool show = IsNewFurniture();
    if (AlbumTip) AlbumTip->SetActive(show);
    if (Light) Light->SetActive(show);
}

}  // namespace dino
