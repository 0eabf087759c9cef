/*
 * Shows one dinosaur as a pooled animated model with its name and photo, and passes the popup to
 * ShareControl for the picture. Show with an id runs SetDinosaur, which gives the previous model
 * back before it takes the new one. Models go back through RecoverDinosaur, which stops the
 * ResetSpeed timer first because its callback points at the model.
 */
#include "popups/PopupShare.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "assets/UiFigureName.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTriggerListener.h"
#include "popups/ShareControl.h"

namespace dino {

void PopupShare::Start() {
    if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
    if (Photo)
        platform::EventTriggerListener::Get(Photo->gameObject()).onClick =
            [this](platform::GameObject&) { DoClick(); };
}

void PopupShare::OnDestroy() {
    ResetSpeed.Dispose();
}

void PopupShare::Show(const std::string& id) {
    GUIBase::Show();
    SetDinosaur(id);
    // The logo belongs in the picture only: ShareControl::SharePopup turns it on for the capture
    // and off again afterwards.
    if (Logo) Logo->SetActive(false);
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
}

void PopupShare::RecoverDinosaur() {
    // The timer must end before the model goes back, or it would later change the speed of a model
    // this popup no longer holds.
    ResetSpeed.Dispose();
    if (!AnimatorDinosaur) return;
    PoolSystem::Instance().Recover(&AnimatorDinosaur->gameObject());
    AnimatorDinosaur = nullptr;
}

void PopupShare::SetDinosaur(const std::string& id) {
    ResourceStation& station = ResourceStation::Instance();
    if (!dinosaurTable_) dinosaurTable_ = station.LoadJson<DinosaurTable>();
    RecoverDinosaur();
    ID = id;
    // Without the table the id is set and the old model is gone, but the name and photo stay as
    // they were.
    if (!dinosaurTable_) return;
    const std::string& asset = dinosaurTable_->Asset(ID);
    if (RectTransformDinosaurParent) {
        AnimatorDinosaur = PoolSystem::Instance().Get<platform::Animator>(
            Bundle::DinosaurAnimate, UiFigureName(asset), FileExtension::Template,
            &RectTransformDinosaurParent->transform());
        if (AnimatorDinosaur) {
            // A model can go back to the pool while still at ClickSpeed, because RecoverDinosaur
            // cancels the timer that would slow it down. Speed and scale are therefore set on each
            // use.
            AnimatorDinosaur->SetSpeed(1);
            AnimatorDinosaur->transform().SetLocalScale({1, 1, 1});
            if (auto* rect = AnimatorDinosaur->gameObject().GetComponent<platform::RectTransform>())
                rect->Stretch();
        }
    }
    if (TextDinosaurName)
        if (const auto* texts = station.LoadJson<LocalizationTable>())
            TextDinosaurName->SetText(texts->LocalizationText(dinosaurTable_->LocalName(ID)));
    if (Photo)
        Photo->SetSprite(
            AtlasStation::Instance().GetSprite(Bundle::PhotoAtlas, dinosaurTable_->Photo(ID)));
}

void PopupShare::DoClick() {
    // No id is set until a dinosaur has been chosen, and the plain Show does not choose one.
    if (ID.empty()) return;
    GameActions::Instance().PresentPopup(PopupKind::Share, PresentMoment::Tapped, ID);
    if (!AnimatorDinosaur) return;
    AnimatorDinosaur->SetSpeed(ClickSpeed);
    // Each tap starts the wait again: after taps at 0 and 0.3 seconds the normal speed returns at
    // 0.8 seconds, not at 0.5.
    ResetSpeed.Dispose();
    platform::Animator* animator = AnimatorDinosaur;
    ResetSpeed = platform::Scheduler::Get().Timer(
        ClickSpeedTime,
        [this, animator] {
            animator->SetSpeed(1);
            ResetSpeed = {};
        },
        &gameObject());
}

void PopupShare::Share() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    ShareControl::SharePopup(gameObject(), Logo, ButtonShare ? &ButtonShare->gameObject() : nullptr,
                             ButtonX ? &ButtonX->gameObject() : nullptr);
}

void PopupShare::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupShare::Hide() {
    // The model goes back with each closing; a second Hide finds a null pointer and returns
    // nothing.
    RecoverDinosaur();
    GUIBase::Hide();
}

}  // namespace dino
