/*
 * Offers to turn a dinosaur just bought into the next kind in return for a video. Show stores the
 * dinosaur and the result callback, then starts an endless preview in which SwitchToNew and
 * SwitchBack start each other. Declining reports false and hides the popup. A reward reports true,
 * ends the preview and starts the Upgrading routine, which plays the change, closes the shop and
 * hides the popup. Nothing here changes the dinosaur itself; the outcome goes out through the
 * callback.
 */
#include "popups/PopupAdsUpgrade.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "popups/PopupShop.h"
#include "ui/UIStation.h"

namespace dino {

using platform::TweenSystem;

void PopupAdsUpgrade::Start() {
    if (ButtonAds) ButtonAds->AddListener([this] { Ads(); });
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupAdsUpgrade::OnDestroy() {
    // The routine uses this popup's members after each wait, so it must not outlive the popup.
    upgrading_.Dispose();
}

void PopupAdsUpgrade::Show(const std::string& id, ::dino::Dinosaur* dinosaur, Result callBack) {
    GUIBase::Show();
    CallBack = std::move(callBack);
    ID = id;
    Dinosaur = dinosaur;
    IsPlaying = false;
    upgrading_.Dispose();
    // AdsCallBack hides the buttons, and this is the one place that brings them back.
    SetButtons(true);
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (table) {
        AtlasStation& atlas = AtlasStation::Instance();
        if (ImageDinosaurNow)
            ImageDinosaurNow->SetSprite(
                atlas.GetSprite(Bundle::DinosaurSpriteAtlas, table->Asset(ID)));
        if (ImageDinosaurNew)
            ImageDinosaurNew->SetSprite(
                atlas.GetSprite(Bundle::DinosaurSpriteAtlas, table->Asset(table->NextKind(ID))));
    }
    // A preview still running from an earlier Show would otherwise go on beside the new one, both
    // moving the same pictures.
    StopTweens();
    SwitchToNew();
}

// Puts both pictures back in the centre at the given scales. Each half of the preview starts from
// here, so it does not depend on where the last one left them.
void PopupAdsUpgrade::Rest(float nowScale, float newScale) {
    for (auto [rt, s] : {std::pair{RectTransformDinosaurNow, nowScale},
                         std::pair{RectTransformDinosaurNew, newScale}}) {
        if (!rt) continue;
        rt->SetAnchoredPosition(CenterPos);
        rt->transform().SetLocalScale({s, s, 1});
    }
}

// The bought dinosaur shrinks away to the left while the next level grows in on the
// right; then back the other way, until the player decides.
void PopupAdsUpgrade::SwitchToNew() {
    if (!RectTransformDinosaurNow || !RectTransformDinosaurNew) return;
    Rest(ShownScale, 0);
    TweenSystem& tweens = TweenSystem::Get();
    // All four tweens share one delay and one duration, so the completion of this one stands for
    // the whole half and starts the other.
    tweens.Scale(RectTransformDinosaurNow->transform(), 0, TweenOnceTime)
        .SetEase(platform::Ease::Linear)
        .SetDelay(DelayNowDinosaur)
        .OnComplete([this] { SwitchBack(); });
    tweens.AnchorPosX(*RectTransformDinosaurNow, -150, TweenOnceTime)
        .SetEase(AnimationCurveTweenMove)
        .SetDelay(DelayNowDinosaur);
    tweens.Scale(RectTransformDinosaurNew->transform(), ShownScale, TweenOnceTime)
        .SetEase(platform::Ease::Linear)
        .SetDelay(DelayNowDinosaur);
    tweens.AnchorPosX(*RectTransformDinosaurNew, 150, TweenOnceTime)
        .SetEase(AnimationCurveTweenMove)
        .SetDelay(DelayNowDinosaur);
}

// The second half: the bought dinosaur grows in again while the next kind shrinks away, after its
// own delay. Its completion leads back to SwitchToNew.
void PopupAdsUpgrade::SwitchBack() {
    if (!RectTransformDinosaurNow || !RectTransformDinosaurNew) return;
    Rest(0, ShownScale);
    TweenSystem& tweens = TweenSystem::Get();
    tweens.Scale(RectTransformDinosaurNow->transform(), ShownScale, TweenOnceTime)
        .SetEase(platform::Ease::Linear)
        .SetDelay(DelayNewDinosaur)
        .OnComplete([this] { SwitchToNew(); });
    tweens.AnchorPosX(*RectTransformDinosaurNow, 150, TweenOnceTime)
        .SetEase(AnimationCurveTweenMove)
        .SetDelay(DelayNewDinosaur);
    tweens.Scale(RectTransformDinosaurNew->transform(), 0, TweenOnceTime)
        .SetEase(platform::Ease::Linear)
        .SetDelay(DelayNewDinosaur);
    tweens.AnchorPosX(*RectTransformDinosaurNew, -150, TweenOnceTime)
        .SetEase(AnimationCurveTweenMove)
        .SetDelay(DelayNewDinosaur);
}

void PopupAdsUpgrade::StopTweens() {
    // Without this test, a call during shutdown could reach for a tween system that is already
    // gone.
    if (!TweenSystem::Exists()) return;
    for (platform::RectTransform* rt : {RectTransformDinosaurNow, RectTransformDinosaurNew})
        if (rt) TweenSystem::Get().Kill(rt->gameObject());
}

void PopupAdsUpgrade::SetButtons(bool shown) {
    if (ButtonAds) ButtonAds->gameObject().SetActive(shown);
    if (ButtonX) ButtonX->gameObject().SetActive(shown);
}

void PopupAdsUpgrade::Ads() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    // Runs only when the player earned the reward.
    GameActions::Instance().WatchAd(RewardKind::Upgrade, [this] { AdsCallBack(); });
}

void PopupAdsUpgrade::AdsCallBack() {
    // The offer may have been closed by the back key while the video played.
    if (!IsOpen() || IsPlaying) return;
    GameActions::Instance().CollectReward(RewardKind::Upgrade, BigNumber(0));
    if (CallBack) CallBack(ID, true, Dinosaur);
    // Cleared once used, so the result is reported only once per Show.
    CallBack = nullptr;
    StopTweens();
    // The preview may have stopped halfway, so the pictures are set to the starting pose the
    // routine expects: the old kind at full size, the new one at zero.
    Rest(ShownScale, 0);
    SetButtons(false);
    upgrading_.Dispose();
    upgrading_ =
        platform::Scheduler::Get().Start(Upgrading(), "PopupAdsUpgrade.Upgrading", &gameObject());
}

// Waits half a second, shakes the old picture for 0.25 seconds, then swaps the pictures and leaves
// 1.5 seconds for the effect, so the popup closes about 2.25 seconds after the start. The second
// wait matches the length of the shake; change them together, or the shrinking starts while the
// shake still runs.
platform::Routine PopupAdsUpgrade::Upgrading() {
    // While this is set, the back key is ignored and a second reward is turned away.
    IsPlaying = true;
    co_await platform::WaitSeconds(0.5);
    TweenSystem& tweens = TweenSystem::Get();
    if (RectTransformDinosaurNow)
        tweens.Shake(RectTransformDinosaurNow->transform(), 0.25f, 25, 100, 90, true);
    co_await platform::WaitSeconds(0.25);
    if (RectTransformDinosaurNow)
        tweens.Scale(RectTransformDinosaurNow->transform(), 0, TweenOnceTime)
            .SetEase(platform::Ease::Linear);
    if (RectTransformDinosaurNew)
        tweens.Scale(RectTransformDinosaurNew->transform(), ShownScale, TweenOnceTime)
            .SetEase(AnimationCurveUpgradeScale);
    if (auto* effect = PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleAdsUpgrade",
                                                          FileExtension::Template, nullptr))
        if (RectTransformDinosaurNew)
            effect->transform().SetPosition(RectTransformDinosaurNew->transform().position());
    co_await platform::WaitSeconds(1.5);
    IsPlaying = false;
    // The player sees the box on the board.
    UIStation& station = UIStation::Instance();
    if (station.IsOpen(UI::Shop))
        if (auto* shop = station.Canvas<PopupShop>()) shop->EscapeDo();
    // Has to stay the last step, because Hide disposes the routine this code runs in.
    Hide();
}

void PopupAdsUpgrade::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    // Reported before Hide, which drops the callback.
    if (CallBack) CallBack(ID, false, Dinosaur);
    CallBack = nullptr;
    Hide();
}

void PopupAdsUpgrade::EscapeDo() {
    if (IsPlaying) return;
    Hide();
}

// Stops the routine and the preview before closing, so neither goes on moving pictures in a hidden
// popup.
void PopupAdsUpgrade::Hide() {
    upgrading_.Dispose();
    IsPlaying = false;
    StopTweens();
    CallBack = nullptr;
    GUIBase::Hide();
}

}  // namespace dino
