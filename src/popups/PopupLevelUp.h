#pragma once
// Celebrates a new player level: shows the reward already paid, plays a staged
// opening whose look depends on the level, then offers a rewarded video that pays
// the reward once more.
#include <string_view>

#include "core/BigNumber.h"
#include "platform/Routine.h"
#include "ui/GUIBase.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Animator;
class Button;
class GameObject;
class RichText;
class Text;
}  // namespace dino::platform

namespace dino {

class PopupLevelUp : public GUIBase {
public:
    static constexpr const char* ClassName = "PopupLevelUp";
    static constexpr std::string_view State_Wait = "Wait";
    static constexpr std::string_view State_Show = "Show";
    static constexpr std::string_view State_Show_2_10 = "2_show";
    static constexpr std::string_view State_Show_11_12 = "1_show";
    static constexpr std::string_view State_Show_13 = "3_show";
    static constexpr std::string_view State_X3 = "Ads";
    static constexpr int SpaceCount = 10;
    static constexpr float TotalTweenTime = 0.6f;

    // Set by the template.
    platform::Button* ButtonAds3X = nullptr;
    platform::Button* ButtonX = nullptr;
    platform::RichText* TextAddMoney = nullptr;
    platform::Text* TextLevel = nullptr;
    platform::Animator* AnimatorLevelUp = nullptr;
    platform::Animator* AnimatorLVObject = nullptr;
    platform::GameObject* ParticleStar = nullptr;

    int Level = 0;
    bool IsPlaying = false;

    const BigNumber& Profit() const { return profit; }
    void SetProfit(const BigNumber& value);

    // Parameter 0: the new level (int); parameter 1: the reward (BigNumber).
    static void PopShow(const PopupArgs& parameters);
    // The opening state of the level object for a level.
    static std::string_view LevelState(int level);

    void Start() override;
    void OnDestroy() override;
    using GUIBase::Show;  // the plain Show stays in reach beside this one
    void Show(int level, const BigNumber& levelUpProfit);
    void Hide() override;
    void EscapeDo() override;
    void Close();
    // Offers a rewarded video that pays the reward once more.
    void Ads3X();
    // The reward of a watched advertisement: paid once more, counted up on screen.
    void Ads2XCallBack();

private:
    void SetLevelScreen();
    platform::Routine Opening();
    platform::Routine CountUp(BigNumber target);
    void SetButtons(bool shown);

    BigNumber profit;
    platform::Disposable opening_, countUp_, closeTimer_;
};

}  // namespace dino
