/*
 * Shows one decoration with its picture and localized name, then either reveals it step by step or
 * lets it bob, depending on the flag passed to Show. Show keeps the decoration and the flag, and
 * Hide reads them back to decide whether the album closes and the scene highlights the decoration.
 * The reveal is a routine whose handle is disposed before a new start, on hiding and on
 * destruction, so two reveals do not overlap.
 */
#include "popups/PopupNewItem.h"

#include <string>

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/FileExtension.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/DecorationAttribute.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "popups/PopupAlbum.h"
#include "ui/UIStation.h"

namespace dino {

void PopupNewItem::Start() {
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupNewItem::OnDestroy() {
    reveal_.Dispose();
}

void PopupNewItem::LoadParticle() {
    // Its own particle, kept for the popup's life: the pool's stars serve other popups.
    if (ParticleStar || !ParticleStarParent) return;
    platform::GameObject* star = ResourceStation::Instance().LoadInstance(
        Bundle::Particle, "ParticleStar", ParticleStarParent);
    // A failed load leaves the field null, so the next Show tries again.
    ParticleStar = star ? star->GetComponent<platform::ParticleSystem>() : nullptr;
    // Held still here, because an owned decoration shows without stars; Show plays them for a new
    // one.
    if (ParticleStar) ParticleStar->Stop();
}

void PopupNewItem::Show(FeatureDeco decoration, bool isNew) {
    GUIBase::Show();
    LoadParticle();
    Furniture = decoration;
    IsNew = isNew;
    if (AnimatorNew) AnimatorNew->Play("Wait");
    // A placeholder for Retrieve to fill. If the lookup fails, picture and name keep what they
    // showed before.
    DecorationAttribute attribute{FeatureDeco::None, "None", {0, 0}};
    const bool known = DecorationAttribute::Retrieve(decoration, attribute);
    if (ImageItem && known)
        ImageItem->SetSprite(AtlasStation::Instance().GetSprite(Bundle::BackgroundIconAtlas,
                                                                std::string(attribute.Name())));
    if (TextDecorationName && known)
        if (const auto* texts = ResourceStation::Instance().LoadJson<LocalizationTable>())
            TextDecorationName->SetText(
                texts->LocalizationText("Deco_" + std::string(attribute.Name())));
    // Must precede the branch: a reveal left from an earlier Show could otherwise play "show" over
    // the idle bob.
    reveal_.Dispose();
    if (IsNew) {
        if (AnimatorAddItem) AnimatorAddItem->Play("wait");
        reveal_ = platform::Scheduler::Get().Start(Reveal(), "PopupNewItem.Reveal", &gameObject());
        if (ParticleStar) ParticleStar->Play();
    } else {
        // Owned already: no "new" banner, the decoration bobs.
        GameActions::Instance().PressButton(ButtonKind::Yes);
        if (AnimatorAddItem) AnimatorAddItem->Play("NewItem_Furniture_idle");
    }
}

// The banner comes first and the item follows 0.3 seconds later; with the last wait the routine
// lasts about 0.9 seconds.
platform::Routine PopupNewItem::Reveal() {
    if (AnimatorNew) AnimatorNew->Play("Show");
    co_await platform::WaitSeconds(0.3);
    if (AnimatorAddItem) AnimatorAddItem->Play("show");
    co_await platform::WaitSeconds(0.6);
}

void PopupNewItem::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupNewItem::Hide() {
    reveal_.Dispose();
    GUIBase::Hide();
    // For an owned decoration the album stays open and the scene is left alone.
    if (!IsNew) return;
    if (ParticleStar) ParticleStar->Stop();
    if (auto* album = UIStation::Instance().Canvas<PopupAlbum>(); album && album->IsOpen())
        album->Hide();
    if (auto* background = platform::World::Get().FindObjectOfType<BackgroundSystem>())
        background->ShiningNewBackground(Furniture);
}

}  // namespace dino
