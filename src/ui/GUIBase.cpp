/*
 * Opens and closes popups by moving them between two canvases, so a popup's parent is its only
 * open state. Show and Hide also keep the effects' volume in step with whether a popup is open.
 * ShowPopupScale animates the panel separately, and the canvases must have been given through
 * SetAbleCanvas, or Show and Hide do nothing.
 */
#include "ui/GUIBase.h"

#include "assets/MusicSystem.h"
#include "assets/PopupScaleAsset.h"
#include "assets/ResourceStation.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ReducedMotion.h"
#include "platform/Tween.h"

namespace dino {

void GUIBase::Awake() {
    thisRectTrans = gameObject().GetComponent<platform::RectTransform>();
}

bool GUIBase::IsOpen() const {
    if (!thisRectTrans || !enableCanvas) return false;
    const platform::Transform* parent = thisRectTrans->transform().parent();
    return parent == &enableCanvas->transform();
}

void GUIBase::Show() {
    if (!thisRectTrans || !enableCanvas) return;
    thisRectTrans->transform().SetParent(&enableCanvas->transform(), false);
    // The last sibling is drawn on top, so the popup opened latest covers the others.
    thisRectTrans->transform().SetAsLastSibling();
    // Effects play at half volume while a popup is open.
    MusicSystem::Instance().SetVolumeDown(true);
}

void GUIBase::Hide() {
    if (!thisRectTrans || !disableCanvas) return;
    // Read before the move, since the parent decides it. Hiding a popup that is already closed
    // then leaves the volume alone.
    const bool wasOpen = IsOpen();
    thisRectTrans->transform().SetParent(&disableCanvas->transform(), false);
    // Asked after the move, so this popup no longer counts: with two open, closing one keeps the
    // volume down and closing the second restores it.
    if (wasOpen) MusicSystem::Instance().SetVolumeDown(AnyOpen());
}

bool GUIBase::AnyOpen() const {
    if (!enableCanvas) return false;
    for (const platform::Transform* child : enableCanvas->transform().children())
        if (child->gameObject().GetComponent<GUIBase>() != nullptr) return true;
    return false;
}

const platform::AnimationCurve* GUIBase::AnimationCurveScale() {
    // The station keeps the asset for the run, so one look-up per popup is enough
    // (building the cache key on every opening would allocate). Null when the tuning
    // file is missing.
    if (!scaleCurveLooked_) {
        // Set before the look-up, so a missing asset is also remembered and not searched for at
        // each opening.
        scaleCurveLooked_ = true;
        const auto* asset = ResourceStation::Instance().LoadAsset<PopupScaleAsset>(
            Bundle::TuningAsset, "AnimationCurve", FileExtension::TuningAsset);
        scaleCurve_ = asset && !asset->PopupScale.empty() ? &asset->PopupScale : nullptr;
    }
    return scaleCurve_;
}

void GUIBase::ShowPopupScale(platform::RectTransform& popup, platform::Action<void()> then) {
    platform::Transform& t = popup.transform();
    platform::TweenSystem& tweens = platform::TweenSystem::Get();
    // A tween left from an earlier opening would go on writing the scale or alpha against the new
    // one.
    tweens.Kill(popup.gameObject(), false);
    auto* group = popup.gameObject().GetComponent<platform::CanvasGroup>();
    // Reduced motion: the panel stands at its size and fades in.
    if (platform::ReducedMotion::On()) {
        if (!group) group = &popup.gameObject().AddComponent<platform::CanvasGroup>();
        t.SetLocalScale({1, 1, 1});
        group->SetAlpha(0);
        platform::TweenRef tween =
            tweens
                .To(popup.gameObject(), 0, 1, FadeInTime, [group](float a) { group->SetAlpha(a); })
                .SetEase(platform::Ease::OutQuad);
        if (then) tween.OnComplete(std::move(then));
        return;
    }
    // A fade cut short may have left the panel partly transparent, and the scaling below doesn't
    // touch alpha.
    if (group) group->SetAlpha(1);
    t.SetLocalScale({0, 0, 1});
    platform::TweenRef tween = tweens.Scale(t, platform::Vec3{1, 1, 1}, 0.5f);
    // Without the tuned curve, OutBack gives a similar pop: it runs a little past full size and
    // settles back.
    if (const platform::AnimationCurve* curve = AnimationCurveScale())
        tween.SetEase(*curve);
    else
        tween.SetEase(platform::Ease::OutBack);
    if (then) tween.OnComplete(std::move(then));
}

}  // namespace dino
