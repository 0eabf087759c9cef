#pragma once
// The options: music and sound toggles that always show the stored mutes, the rate
// button, the cross-promotion from level 9 on, the player's settings (number
// notation, language, reduced motion) and the way to export or import the saved game.
#include <array>

#include "ui/GUIBase.h"
#include "ui/GameSettings.h"
#include "ui/UiLineUp.h"

namespace dino::platform {
class Animator;
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace dino::platform

namespace dino {

class PopupOption : public GUIBase, public ITextSettingsObserver {
public:
    static constexpr const char* ClassName = "PopupOption";
    // From this player level on the cross-promotion shows and the options move up.
    static constexpr int CrossPromoLevel = 9;
    static constexpr float OptionUIHighY = 250;
    // The rate button and the way back to the game before the import share their row;
    // alone, the way back takes the row's middle and width (its text is long).
    static constexpr float RateBesideX = -220;
    static constexpr float BringBackBesideX = 220;
    static constexpr platform::Vec2 BringBackBeside{400, 156};
    static constexpr platform::Vec2 BringBackAlone{440, 172};

    // Set by the template.
    platform::RectTransform* popupGroup = nullptr;
    platform::Image* BGM = nullptr;
    platform::Image* Sound = nullptr;
    // Index 0: on, index 1: muted.
    std::array<const platform::Sprite*, 2> SpriteBGM{};
    std::array<const platform::Sprite*, 2> SpriteSound{};
    platform::Button* ButtonRateUs = nullptr;
    platform::Button* ButtonClose = nullptr;
    platform::Button* ButtonCloseSmall = nullptr;
    platform::GameObject* CrossPromoBackground = nullptr;
    platform::Button* ButtonCrossPromo = nullptr;
    platform::GameObject* CrossPromoPanel = nullptr;
    platform::RectTransform* OptionUI = nullptr;
    platform::Animator* AnimatorCrossPromo = nullptr;
    // Shown in the developer cheat mode only: fills the board with different dinosaurs.
    platform::GameObject* CheatObject = nullptr;
    // The settings rows: each button cycles its setting, the text shows the choice.
    platform::Button* ButtonNotation = nullptr;
    platform::Text* TextNotation = nullptr;
    platform::Button* ButtonLanguage = nullptr;
    platform::Text* TextLanguage = nullptr;
    platform::Button* ButtonMotion = nullptr;
    platform::Text* TextMotion = nullptr;
    platform::Button* ButtonExport = nullptr;
    platform::Button* ButtonImport = nullptr;
    // Beside the rate button while the game an import replaced is kept.
    platform::Button* ButtonBringBack = nullptr;

    static void PopShow(const PopupArgs& parameters);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    void Close();
    void SwitchBGMMute();
    void SwitchSoundMute();
    void SetBGMSprite();
    void SetSoundSprite();
    void RateUs();
    void ClickButtonCrossAd();
    // The layout by player level; the rating and the cross-promotion only where this
    // platform has a page for them.
    void GetLevel();
    void SwitchNotation();
    void SwitchLanguage();
    void SwitchMotion();
    void Export();
    void Import();
    void BringBack();
    void OnTextSettingsChange() override { SetSettingTexts(); }

private:
    void SetSettingTexts();
    // The way back to the game before the import shows only while that game is kept.
    void SetBringBack();
};

}  // namespace dino
