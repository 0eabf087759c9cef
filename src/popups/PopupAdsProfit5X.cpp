#include "popups/PopupAdsProfit5X.h"

#include "actions/GameActions.h"
#include "assets/MusicSystem.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "ui/UIStation.h"

namespace dino {

void PopupAdsProfit5X::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupAdsProfit5X>();
}

void PopupAdsProfit5X::Start() {
    if (ButtonAds) ButtonAds->AddListener([this] { Ads(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
}

void PopupAdsProfit5X::Show() {
    GUIBase::Show();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    MusicSystem::Instance().PlaySound(SoundName::Offline);
}

void PopupAdsProfit5X::Ads() {
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
    GameActions::Instance().WatchAd(
        RewardKind::Profit5X, [] { GameActions::Instance().StartBoost(CoolDownType::Profit5X); });
}

void PopupAdsProfit5X::Close() {
    MusicSystem::Instance().PlaySound(SoundName::ButtonNo);
    Hide();
}

void PopupAdsProfit5X::Hide() {
    UIStation::Instance().RemoveAction(UI::AdsProfit5X);
    GUIBase::Hide();
}

}  // namespace dino
