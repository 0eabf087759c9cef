/*
 * Plays two pictures of the previous level merging into a new dinosaur. PopShow checks the id it
 * is given and Show stores it in ID, which the later steps read. SetScreen looks up the pictures,
 * takes an animated object from the pool and starts Fusion, the timed routine that parts, shakes
 * and joins the old pictures and then reveals the new one. GameActions hears of the opening, the
 * reveal and the closing. Hide stops the routine before it gives the pooled object back.
 */
#include "popups/PopupNewDinosaur.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/ReducedMotion.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "popups/ShareControl.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

void PopupNewDinosaur::PopShow(const PopupArgs& parameters) {
    const std::string* id = parameters.empty() ? nullptr : std::get_if<std::string>(&parameters[0]);
    // A missing id and a parameter of another type both end here; the action is released because
    // no popup will open whose Hide could do it.
    if (!id) {
        Log::Error("PopupNewDinosaur.PopShow: expected a dinosaur id");
        UIStation::Instance().RemoveAction(UI::NewDinosaur);
        return;
    }
    if (auto* popup = UIStation::Instance().Canvas<PopupNewDinosaur>()) popup->Show(*id);
}

void PopupNewDinosaur::Start() {
    if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupNewDinosaur::OnDestroy() {
    fusion_.Dispose();
}

// Keeps each table once it has loaded and asks again only for one still missing. True means that
// both can be used.
bool PopupNewDinosaur::LoadTables() {
    ResourceStation& station = ResourceStation::Instance();
    if (!dinosaurTable_) dinosaurTable_ = station.LoadJson<DinosaurTable>();
    if (!localizationTable_) localizationTable_ = station.LoadJson<LocalizationTable>();
    return dinosaurTable_ && localizationTable_;
}

void PopupNewDinosaur::Show(const std::string& id) {
    ID = id;
    GUIBase::Show();
    // Holds the animator in its waiting state until the end of Fusion plays "Show".
    if (AnimatorNewDinosaur) AnimatorNewDinosaur->Play("Wait");
    GameActions::Instance().PresentNewDinosaur(ID, PresentMoment::Opened);
    if (Logo) Logo->SetActive(false);
    SetScreen();
}

// Both SetScreen and Hide call this; clearing the pointer keeps the same object from being
// returned to the pool twice.
void PopupNewDinosaur::RecoverAnimate() {
    if (!TransformDinosaurAnimate) return;
    PoolSystem::Instance().Recover(&TransformDinosaurAnimate->gameObject());
    TransformDinosaurAnimate = nullptr;
}

void PopupNewDinosaur::SetScreen() {
    if (!LoadTables()) return;
    // Gives back the object of an earlier showing before its pointer is overwritten; otherwise a
    // second Show without a Hide would lose it.
    RecoverAnimate();
    const std::string& asset = dinosaurTable_->Asset(ID);
    if (platform::GameObject* animate = PoolSystem::Instance().GetInstance(
            Bundle::DinosaurAnimate, asset, FileExtension::Template, nullptr)) {
        TransformDinosaurAnimate = &animate->transform();
        if (RectTransformDinosaurParent)
            TransformDinosaurAnimate->SetParent(&RectTransformDinosaurParent->transform(), false);
        // A pooled object may still carry the place and size of its last use, so both are reset
        // under the new parent.
        TransformDinosaurAnimate->SetLocalPosition({0, 0, 0});
        TransformDinosaurAnimate->SetLocalScale({1, 1, 1});
        // Stays hidden until Fusion decides whether this object or the still picture is revealed.
        animate->SetActive(false);
    }
    AtlasStation& atlas = AtlasStation::Instance();
    if (ImageNew) {
        ImageNew->SetSprite(atlas.GetSprite(Bundle::DinosaurSpriteAtlas, asset));
        ImageNew->gameObject().SetActive(false);
    }
    // A dinosaur comes from two of the level below, so a new one of level 5 shows the level 4
    // picture on both sides. If the stage has none at that level, both sides get a null sprite.
    const int previousLevel = dinosaurTable_->Level(ID) - 1;
    const auto oldId = dinosaurTable_->LevelToID(Common::NowStage(), previousLevel);
    const platform::Sprite* old =
        oldId ? atlas.GetSprite(Bundle::DinosaurSpriteAtlas, dinosaurTable_->Asset(*oldId))
              : nullptr;
    if (ImageOldL) ImageOldL->SetSprite(old);
    if (ImageOldR) ImageOldR->SetSprite(old);
    if (TextDinosaurName)
        TextDinosaurName->SetText(
            localizationTable_->LocalizationText(dinosaurTable_->LocalName(ID)));
    // Stops a routine still running from an earlier Show, so that two never move the same
    // pictures.
    fusion_.Dispose();
    fusion_ = platform::Scheduler::Get().Start(Fusion(), "PopupNewDinosaur.Fusion", &gameObject());
}

// After one frame come three stages of FuseTweenTime each: apart, shake, together. The waits do
// the timing, as the tweens run on their own beside the routine.
platform::Routine PopupNewDinosaur::Fusion() {
    const float t = FuseTweenTime;
    platform::TweenSystem& tweens = platform::TweenSystem::Get();
    platform::Image* images[] = {ImageOldL, ImageOldR};
    for (platform::Image* image : images) {
        if (!image) continue;
        image->gameObject().SetActive(true);
        auto* rt = image->gameObject().GetComponent<platform::RectTransform>();
        // Both start in the middle whatever an earlier run left behind; only x is changed.
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
    co_await platform::NextFrame();
    float side = -250;
    for (platform::Image* image : images) {
        if (image)
            tweens.AnchorPosX(*image->gameObject().GetComponent<platform::RectTransform>(), side,
                              t);
        // Flipped even when an image is null, so the right picture still goes to 250 if the left
        // one is absent.
        side = -side;
    }
    co_await platform::WaitSeconds(t);
    // A shake of the anchored position that fades out (UI places by anchors, not by
    // the transform's own position).
    for (platform::Image* image : images) {
        // Reduced motion drops the shake but not the wait after it, so the reveal comes at the
        // same moment either way.
        if (!image || platform::ReducedMotion::On()) continue;
        auto* rt = image->gameObject().GetComponent<platform::RectTransform>();
        const platform::Vec2 rest = rt->anchoredPosition();
        tweens
            .To(image->gameObject(), 1, 0, t,
                [rt, rest](float strength) {
                    // Strength falls evenly from 1 to 0, so the reach shrinks from 50 to 0 and is
                    // 25 halfway. Each offset is taken from rest, not from the last position, so
                    // the picture cannot drift, and completion puts it back exactly.
                    const float s = 50 * strength;
                    rt->SetAnchoredPosition({rest.x + platform::Random::Range(-s, s),
                                             rest.y + platform::Random::Range(-s, s)});
                })
            .SetEase(platform::Ease::Linear)
            .OnComplete([rt, rest] { rt->SetAnchoredPosition(rest); });
    }
    co_await platform::WaitSeconds(t);
    for (platform::Image* image : images)
        if (image)
            tweens.AnchorPosX(*image->gameObject().GetComponent<platform::RectTransform>(), 0, t);
    co_await platform::WaitSeconds(t);
    for (platform::Image* image : images)
        if (image) image->gameObject().SetActive(false);
    if (RectTransformDinosaurParent)
        PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleSmokeNewDinosaur",
                                           FileExtension::Template,
                                           &RectTransformDinosaurParent->transform());
    // An animated dinosaur drawn by the UI shows itself; a world-sprite one cannot be
    // drawn on the canvas, so the still picture stands in for it.
    platform::GameObject* animate =
        TransformDinosaurAnimate ? &TransformDinosaurAnimate->gameObject() : nullptr;
    // The argument true includes inactive objects in the search, which is needed because animate
    // is still switched off here.
    if (animate && animate->GetComponentInChildren<platform::Image>(true))
        animate->SetActive(true);
    else if (ImageNew)
        ImageNew->gameObject().SetActive(true);
    co_await platform::NextFrame();
    GameActions::Instance().PresentNewDinosaur(ID, PresentMoment::Revealed);
    if (AnimatorNewDinosaur) AnimatorNewDinosaur->Play("Show");
}

void PopupNewDinosaur::Share() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    // The tables are needed only for the level in the event; without them the sharing itself still
    // goes ahead.
    if (LoadTables())
        actions.Present(
            {.Type = GameEventType::NewDinosaurShared, .Level = dinosaurTable_->Level(ID)});
    ShareControl::SharePopup(gameObject(), Logo, ButtonShare ? &ButtonShare->gameObject() : nullptr,
                             ButtonX ? &ButtonX->gameObject() : nullptr);
}

// Only this path reports the dinosaur's own Closed moment; the popup's Closed event is sent by
// Hide, however it is reached.
void PopupNewDinosaur::Close() {
    GameActions::Instance().PresentNewDinosaur(ID, PresentMoment::Closed);
    Hide();
}

void PopupNewDinosaur::Hide() {
    // Comes before RecoverAnimate, since Fusion uses the pooled object at its reveal and must not
    // wake it once it is back in the pool.
    fusion_.Dispose();
    RecoverAnimate();
    GUIBase::Hide();
    // The popup is already hidden when the action is released and the closing reported, so
    // whatever opens in response does not meet it on screen.
    UIStation::Instance().RemoveAction(UI::NewDinosaur);
    // What follows a new kind: the shop's and the album's hints, the rating, the lessons.
    GameActions::Instance().PresentPopup(PopupKind::NewDinosaur, PresentMoment::Closed, ID);
}

// START_LEVEL counts even when it is no multiple of INTERVAL; above it only multiples do, up to
// and including END_LEVEL. Were they 5, 3 and 12, the levels would be 5, 6, 9 and 12.
bool PopupNewDinosaur::IsRateLevel(int level) {
    return level >= START_LEVEL &&
           (level == START_LEVEL || (level <= END_LEVEL && level % INTERVAL == 0));
}

}  // namespace dino
