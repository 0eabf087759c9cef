/*
 * Offers the profit boost in return for a video. PopShow opens the popup through the UI station,
 * and the boost starts only from the reward callback, never from the button press itself.
 */
#include "popups/PopupAdsProfit5X.h"

#include "actions/GameActions.h"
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
    GameActions::Instance().PresentPopup(PopupKind::Profit5XOffer, PresentMoment::Opened);
}

void PopupAdsProfit5X::Ads() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    // The callback holds nothing of the popup, so the boost can start even if the offer was closed
    // meanwhile.
    GameActions::Instance().WatchAd(
        RewardKind::Profit5X, [] { GameActions::Instance().StartBoost(CoolDownType::Profit5X); });
}

void PopupAdsProfit5X::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupAdsProfit5X::Hide() {
    UIStation::Instance().RemoveAction(UI::AdsProfit5X);
    GUIBase::Hide();
}

}  // namespace dino
