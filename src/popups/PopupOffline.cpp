/*
 * Shows the offline earnings and the time away, and on request doubles the amount after an
 * advertisement. PopShow unpacks the queued parameters and hands them to Show, which resets
 * whatever an earlier showing left behind. A watched advertisement pays first and then starts a
 * routine that counts the label up, while a scale tween leads to the timer that closes the popup.
 * The routine, the tween and the timer all act on this popup later, so StopDoubling ends them
 * together before a new start and on hiding.
 */
#include "popups/PopupOffline.h"

#include <fmt/format.h>

#include <cmath>

#include "actions/GameActions.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/LocalizationTable.h"
#include "economy/Boosts.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

namespace {

// The labels draw in one colour: the line takes the colour of its colour tag, and the
// tags themselves are left out.
std::string WithoutColorTags(std::string text) {
    // The opening tag carries a value and is cut up to its closing bracket, the closing tag is cut
    // as it stands; a coloured "2.5" comes out as plain "2.5".
    for (const std::string_view tag : {std::string_view("<color="), std::string_view("</color>")}) {
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) {
            // When no closing bracket follows, find returns npos and adding 1 wraps to 0; the
            // check below then leaves the unfinished tag in place instead of erasing a wrong
            // range.
            const size_t end = tag.back() == '>' ? at + tag.size() : text.find('>', at) + 1;
            if (end == 0) break;
            text.erase(at, end - at);
        }
    }
    return text;
}

}  // namespace

void PopupOffline::PopShow(const PopupArgs& parameters) {
    // Both pointers are null when the parameter is absent or holds another type, so one check
    // covers both cases.
    const BigNumber* amount =
        parameters.size() > 0 ? std::get_if<BigNumber>(&parameters[0]) : nullptr;
    const int* minutes = parameters.size() > 1 ? std::get_if<int>(&parameters[1]) : nullptr;
    if (!amount || !minutes) {
        // Nothing to show: release the queue rather than hold it for ever.
        Log::Error("PopupOffline.PopShow: expected an amount and the minutes");
        UIStation::Instance().RemoveAction(UI::Offline);
        return;
    }
    if (auto* popup = UIStation::Instance().Canvas<PopupOffline>()) popup->Show(*amount, *minutes);
}

std::string PopupOffline::HoursText(int totalMin) {
    // Halves go to the even neighbour, as the default rounding mode does.
    const double hours = std::nearbyint(totalMin / 60.0 * 10.0) / 10.0;
    // Very short absences land here too: 2 minutes are 0.03 hours and round to zero.
    return hours == 0 ? "0.0" : fmt::format("{}", hours);
}

std::string PopupOffline::MaxAwayText(int totalMin, int limit) {
    // An absence equal to the limit already counts as at the limit. SetMaxAway makes the same
    // comparison with the same colours as bytes (47, 123, 3 is 2F7B03), so the two must change
    // together.
    const char* color = totalMin < limit ? ColorUnderLimit : ColorAtLimit;
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (table == nullptr) return {};
    return table->LocalizationFormat("Offline_MaxAway", color, HoursText(totalMin), limit / 60.0);
}

void PopupOffline::Start() {
    if (Button2X) Button2X->AddListener([this] { Profit2X(); });
    if (ButtonGet) ButtonGet->AddListener([this] { Get(); });
}

void PopupOffline::OnDestroy() {
    doubling_.Dispose();
    closeTimer_.Dispose();
}

void PopupOffline::SetProfit(const BigNumber& value) {
    profit = value;
    if (TextProfit)
        TextProfit->SetText(fmt::format("<sprite=0>{0}", Common::BigNumberString(profit)));
}

void PopupOffline::Show(const BigNumber& totalProfit, int totalMin) {
    GUIBase::Show();
    // Must come before the new amount is set: a count still running would add its steps to it, and
    // a pending timer would close the fresh popup.
    StopDoubling();
    SetProfit(totalProfit);
    // An earlier doubling may have left the label enlarged, up to 1.5 times.
    if (RectTransformProfit) RectTransformProfit->transform().SetLocalScale({1, 1, 1});
    GameActions::Instance().PresentPopup(PopupKind::Offline, PresentMoment::Opened);
    // AdsCallBack hides the offer, so a reused popup has to bring it back.
    if (GroupOffer) GroupOffer->SetActive(true);
    SetMaxAway(totalMin);
}

void PopupOffline::SetMaxAway(int totalMin) {
    const int limit = Boosts::Instance().offline().TimeLimit();
    const bool underLimit = totalMin < limit;
    const platform::Color color = underLimit ? platform::Color::Bytes(47, 123, 3, 255)
                                             : platform::Color::Bytes(255, 0, 0, 255);
    if (clockIcon) clockIcon->SetColor(color);
    if (TextMaxAway == nullptr) return;
    TextMaxAway->SetColor(color);
    // The whole label is coloured above, so the tags in the localized line would be redundant
    // here.
    TextMaxAway->SetText(WithoutColorTags(MaxAwayText(totalMin, limit)));
}

void PopupOffline::Profit2X() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    // Nothing is paid or counted at this point; both wait for the callback.
    GameActions::Instance().WatchAd(RewardKind::Offline2X, [this] { AdsCallBack(); });
}

void PopupOffline::AdsCallBack() {
    if (GroupOffer) GroupOffer->SetActive(false);
    // Pays before the count starts, since the routine raises profit and a later read would pay a
    // larger amount.
    GameActions::Instance().CollectReward(RewardKind::Offline2X, profit);
    StopDoubling();
    doubling_ = platform::Scheduler::Get().Start(Doubling(profit * 2), "PopupOffline.Doubling",
                                                 &gameObject());
}

// Counts up in SpaceCount steps, 0.06 seconds apart: from 1000 to 2000 the difference is 1000, so
// each of the ten steps adds 100. The scaling runs beside the count and takes longer, 1 second
// against 0.6, so closing is timed from the scaling.
platform::Routine PopupOffline::Doubling(BigNumber target) {
    const BigNumber difference = target - profit;
    const BigNumber step =
        difference > BigNumber(SpaceCount) ? (difference / SpaceCount).Round() : BigNumber(1);
    co_await platform::NextFrame();
    if (RectTransformProfit) {
        platform::TweenRef tween = platform::TweenSystem::Get().Scale(
            RectTransformProfit->transform(), ProfitScale, ScaleTweenTime);
        if (!AnimationCurveTextProfit.empty()) tween.SetEase(AnimationCurveTextProfit);
        tween.OnComplete([this] { closeTimer_ = Common::Timer(CloseDelay, [this] { Hide(); }); });
    } else {
        // Without a label to scale there is no completion to wait for, so the timer covers both
        // spans: 1 second of scaling plus 1 second of delay.
        closeTimer_ = Common::Timer(ScaleTweenTime + CloseDelay, [this] { Hide(); });
    }
    for (int i = 0; i < SpaceCount; ++i) {
        SetProfit(profit + step);
        co_await platform::WaitSeconds(TotalTweenTime / SpaceCount);
    }
}

// The tween has to go along with the timer, because its completion starts a new timer that would
// hide the popup.
void PopupOffline::StopDoubling() {
    doubling_.Dispose();
    closeTimer_.Dispose();
    if (RectTransformProfit)
        platform::TweenSystem::Get().Kill(RectTransformProfit->gameObject(), false);
}

void PopupOffline::Get() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

// The close timer, the get button and outside callers all end here, so the queue entry is released
// whichever way the popup closes.
void PopupOffline::Hide() {
    StopDoubling();
    UIStation::Instance().RemoveAction(UI::Offline);
    GUIBase::Hide();
}

}  // namespace dino
