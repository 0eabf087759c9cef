/*
 * Runs the rating prompt from opening to answer. Show borrows the star effect from the pool, and
 * both buttons report their answer and end in Hide, which gives the effect back and takes the
 * popup's entry out of the queue. Rating also stores the choice and leaves the popup up until
 * hideTimer_ runs out; while that timer is set, it also marks a rating in progress.
 */
#include "popups/PopupRate.h"

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "services/StoreLink.h"
#include "ui/UIStation.h"

namespace dino {

void PopupRate::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupRate>();
}

void PopupRate::Awake() {
    GUIBase::Awake();
    GameSettings::Register(this);
}

void PopupRate::OnDestroy() {
    // The observer registration made in Awake ends here, and so does the timer, whose callback
    // holds this popup's pointer.
    GameSettings::UnRegister(this);
    hideTimer_.Dispose();
}

void PopupRate::Start() {
    if (ButtonRateUs) ButtonRateUs->AddListener([this] { RateUs(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    SetButtonText();
}

void PopupRate::SetButtonText() {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!TextButton || !table) return;
    TextButton->SetText(table->LocalizationText("Rate_Rate"));
    TextButton->SetFont(LocalizationTable::DefaultFont());
}

void PopupRate::Show() {
    GUIBase::Show();
    // A timer left from an earlier opening would hide the popup again and make RateUs return at
    // once.
    hideTimer_.Dispose();
    SetButtonText();
    GameActions::Instance().PresentPopup(PopupKind::Rate, PresentMoment::Opened);
    platform::Animator* dinosaur = AnimatorDinosaur;
    if (popupGroup)
        ShowPopupScale(*popupGroup, [dinosaur] {
            if (dinosaur) dinosaur->Play("Show");
        });
    // A second Show without a Hide between keeps the effect it already has, so at most one is out
    // of the pool.
    if (!ParticleStar) {
        ParticleStar = PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleStar",
                                                          FileExtension::Template, &transform());
        if (ParticleStar) ParticleStar->transform().SetLocalPosition({0, 0, 0});
    }
}

void PopupRate::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    SendAnalytics(false);
    Hide();
}

void PopupRate::RateUs() {
    if (hideTimer_) return;  // the page is opening already
    GameActions::Instance().PressButton(ButtonKind::Yes);
    // PopupReactions checks this flag before it lines the popup up, so a player who chose to rate
    // is not asked at a later level.
    PreferenceSystem::SetIsRate(true);
    SendAnalytics(true);
    StoreLink::OpenRatePage();
    hideTimer_ = Common::Timer(HideDelay, [this] { Hide(); });
}

void PopupRate::SendAnalytics(bool isRate) {
    const auto* dinosaurs = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!dinosaurs) return;
    // AnalyticsReactions picks the counter by this level: an answer at level 9, for example, goes
    // to Rate2.
    GameActions::Instance().Present(
        {.Type = GameEventType::RateAnswered,
         .Level = dinosaurs->Level(PlayerDataSystem::Instance().GetMaxDinosaur()),
         .Accepted = isRate});
}

void PopupRate::Hide() {
    hideTimer_.Dispose();
    UIStation::Instance().RemoveAction(UI::Rate);
    if (ParticleStar) {
        PoolSystem::Instance().Recover(ParticleStar);
        // Cleared so that a second Hide does not give the same effect back twice and the next Show
        // takes one again.
        ParticleStar = nullptr;
    }
    if (AnimatorDinosaur) AnimatorDinosaur->Play("Wait");
    GUIBase::Hide();
}

}  // namespace dino
