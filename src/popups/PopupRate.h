#pragma once
// Asks the player to rate the game: lined up when the new-dinosaur popup closes at
// the levels it lists, never again once the player chose to rate. The answer is
// reported by the highest dinosaur's level; the back key closes it without a report.
#include "platform/Routine.h"
#include "ui/GUIBase.h"
#include "ui/GameSettings.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace dino::platform

namespace dino {

class PopupRate : public GUIBase, public ITextSettingsObserver {
public:
    static constexpr const char* ClassName = "PopupRate";
    // The popup stays this long after the store page opened.
    static constexpr double HideDelay = 0.25;

    // Set by the template.
    platform::RectTransform* popupGroup = nullptr;
    platform::Animator* AnimatorDinosaur = nullptr;
    // The rate button's label, in the current language and its font.
    platform::Text* TextButton = nullptr;
    platform::Button* ButtonRateUs = nullptr;
    platform::Button* ButtonClose = nullptr;
    // From the pool while shown.
    platform::GameObject* ParticleStar = nullptr;

    static void PopShow(const PopupArgs& parameters);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void Close();
    void RateUs();
    void SendAnalytics(bool isRate);
    void SetButtonText();
    void OnTextSettingsChange() override { SetButtonText(); }

private:
    platform::Disposable hideTimer_;
};

}  // namespace dino
