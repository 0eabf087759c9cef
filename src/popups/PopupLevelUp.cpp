/*
 * Runs the popup as three timed stages, each held by its own Disposable: the opening, the count-up
 * after a watched advertisement, and the timer that then hides the popup. PopShow unpacks the
 * parameters for Show, which sets the amount and starts Opening; Ads2XCallBack pays through
 * GameActions and starts CountUp, which sets the timer. Show, Hide and OnDestroy stop all three,
 * so no stage of one showing runs on into the next.
 */
#include "popups/PopupLevelUp.h"

#include <fmt/format.h>

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "core/Common.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

void PopupLevelUp::PopShow(const PopupArgs& parameters) {
    // get_if gives null for a wrong type as well, so a misplaced parameter is handled like a
    // missing one.
    const int* level = parameters.size() > 0 ? std::get_if<int>(&parameters[0]) : nullptr;
    const BigNumber* reward =
        parameters.size() > 1 ? std::get_if<BigNumber>(&parameters[1]) : nullptr;
    if (!level || !reward) {
        // Nothing to show: release the queue rather than hold it for ever.
        Log::Error("PopupLevelUp.PopShow: expected a level and a reward");
        UIStation::Instance().RemoveAction(UI::LevelUp);
        return;
    }
    if (auto* popup = UIStation::Instance().Canvas<PopupLevelUp>()) popup->Show(*level, *reward);
}

// Level 10 gives the first state and 11 the second. Whatever is outside 2 to 12 takes the last,
// including levels below 2.
std::string_view PopupLevelUp::LevelState(int level) {
    if (level >= 2 && level <= 10) return State_Show_2_10;
    if (level == 11 || level == 12) return State_Show_11_12;
    return State_Show_13;
}

void PopupLevelUp::Start() {
    if (ButtonAds3X) ButtonAds3X->AddListener([this] { Ads3X(); });
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupLevelUp::OnDestroy() {
    opening_.Dispose();
    countUp_.Dispose();
    closeTimer_.Dispose();
}

// Changes only the amount kept and displayed; paying is done by CollectReward.
void PopupLevelUp::SetProfit(const BigNumber& value) {
    profit = value;
    if (TextAddMoney)
        TextAddMoney->SetText(fmt::format("<sprite=0>{0}", Common::BigNumberString(profit)));
}

void PopupLevelUp::Show(int level, const BigNumber& levelUpProfit) {
    GUIBase::Show();
    Level = level;
    if (TextLevel) TextLevel->SetText(std::to_string(level));
    SetProfit(levelUpProfit);
    // A close timer left from an earlier showing would otherwise hide this one.
    countUp_.Dispose();
    closeTimer_.Dispose();
    GameActions::Instance().PresentPopup(PopupKind::LevelUp, PresentMoment::Opened);
    SetLevelScreen();
    if (!ParticleStar) {
        ParticleStar = PoolSystem::Instance().GetInstance(Bundle::Particle, "ParticleStar",
                                                          FileExtension::Template, &transform());
        if (ParticleStar) ParticleStar->transform().SetLocalPosition({0, 84, 0});
    }
}

void PopupLevelUp::SetButtons(bool shown) {
    if (ButtonAds3X) ButtonAds3X->gameObject().SetActive(shown);
    if (ButtonX) ButtonX->gameObject().SetActive(shown);
}

// Keeps the buttons hidden and IsPlaying set until Opening has run its 0.5 + 0.8 = 1.3 seconds, so
// that neither a tap nor the back key cuts it short.
void PopupLevelUp::SetLevelScreen() {
    IsPlaying = true;
    SetButtons(false);
    if (AnimatorLevelUp) AnimatorLevelUp->Play(std::string(State_Wait));
    if (AnimatorLVObject) AnimatorLVObject->Play(std::string(State_Wait));
    opening_.Dispose();
    opening_ = platform::Scheduler::Get().Start(Opening(), "PopupLevelUp.Opening", &gameObject());
}

platform::Routine PopupLevelUp::Opening() {
    if (AnimatorLevelUp) AnimatorLevelUp->Play(std::string(State_Show));
    co_await platform::WaitSeconds(0.5);
    if (AnimatorLVObject) AnimatorLVObject->Play(std::string(LevelState(Level)));
    co_await platform::WaitSeconds(0.8);
    IsPlaying = false;
    SetButtons(true);
}

void PopupLevelUp::Ads3X() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    GameActions::Instance().WatchAd(RewardKind::LevelUp2X, [this] { Ads2XCallBack(); });
}

void PopupLevelUp::Ads2XCallBack() {
    // The reward is paid twice at most: the offer goes once it has been earned.
    if (ButtonAds3X) ButtonAds3X->gameObject().SetActive(false);
    // Must come before the count-up starts, because CountUp raises profit step by step. Here it is
    // still the plain reward: for 500, another 500 is collected and the target is 1000.
    GameActions::Instance().CollectReward(RewardKind::LevelUp2X, profit);
    countUp_.Dispose();
    countUp_ = platform::Scheduler::Get().Start(CountUp(profit * 2), "PopupLevelUp.CountUp",
                                                &gameObject());
}

platform::Routine PopupLevelUp::CountUp(BigNumber target) {
    co_await platform::WaitSeconds(0.1);
    if (AnimatorLVObject) AnimatorLVObject->Play(std::string(State_X3));
    const BigNumber difference = target - profit;
    const BigNumber step =
        difference > BigNumber(SpaceCount) ? (difference / SpaceCount).Round() : BigNumber(1);
    co_await platform::NextFrame();
    // Ten changes 0.06 seconds apart spread the count over the 0.6 seconds of TotalTweenTime.
    for (int i = 0; i < SpaceCount; ++i) {
        SetProfit(profit + step);
        co_await platform::WaitSeconds(TotalTweenTime / SpaceCount);
    }
    // Hide disposes countUp_, the routine running here, so it is left to a timer that calls it
    // from outside, one second after the last change.
    closeTimer_ = Common::Timer(1.0, [this] { Hide(); });
}

void PopupLevelUp::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupLevelUp::EscapeDo() {
    if (IsPlaying) return;
    GUIBase::EscapeDo();
}

// The common end for the button, the back key and the timer. Stopping the stages first keeps them
// from acting on a hidden popup.
void PopupLevelUp::Hide() {
    opening_.Dispose();
    countUp_.Dispose();
    closeTimer_.Dispose();
    UIStation::Instance().RemoveAction(UI::LevelUp);
    if (ParticleStar) {
        PoolSystem::Instance().Recover(ParticleStar);
        // The object belongs to the pool again; clearing the pointer makes the next Show fetch one
        // instead of using it still.
        ParticleStar = nullptr;
    }
    GUIBase::Hide();
}

}  // namespace dino
