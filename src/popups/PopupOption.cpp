/*
 * Runs the options popup: Start connects the controls, Show redraws them from the stored state and
 * Hide releases the queue entry. The popup keeps no copy of a setting; a switch computes the next
 * value from the current one, stores it through the owning system, and the display is then read
 * back from there. From Awake to OnDestroy it is registered as an observer of the text settings,
 * whose callback redraws the settings rows. The layout depends on the player level, on the pages
 * this platform offers and on whether a replaced game is kept.
 */
#include "popups/PopupOption.h"

#include "actions/GameActions.h"
#include "assets/MusicSystem.h"
#include "assets/ResourceStation.h"
#include "board/DebugMode.h"
#include "core/BigNumber.h"
#include "core/Common.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ReducedMotion.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTriggerListener.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "services/StoreLink.h"
#include "ui/UIStation.h"

namespace dino {

namespace {

// Each language's own name, shown in its own font.
std::string_view LanguageName(Language language) {
    // English leaves the switch and shares the final return, which also serves a value outside the
    // list. With no default label, a compiler can warn when a new language is not handled.
    switch (language) {
        case Language::ZH_TW:
            return "繁體中文";
        case Language::ZH_CH:
            return "简体中文";
        case Language::JP:
            return "日本語";
        case Language::EN:
            break;
    }
    return "English";
}

void SetActive(platform::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// Switches the button's whole object, so a hidden button disappears rather than merely ignoring
// taps.
void SetActive(platform::Button* b, bool active) {
    if (b) b->gameObject().SetActive(active);
}

}  // namespace

void PopupOption::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupOption>();
}

void PopupOption::Awake() {
    GUIBase::Awake();
    GameSettings::Register(this);
}

void PopupOption::OnDestroy() {
    // GameSettings was given a plain pointer to this popup, so it has to be withdrawn before the
    // object is gone.
    GameSettings::UnRegister(this);
}

void PopupOption::Start() {
    // The two pictures are images, not buttons, so their taps come through an event listener. The
    // handler is assigned, which replaces an earlier one instead of adding to it.
    if (BGM)
        platform::EventTriggerListener::Get(BGM->gameObject()).onClick = [this](auto&) {
            SwitchBGMMute();
        };
    if (Sound)
        platform::EventTriggerListener::Get(Sound->gameObject()).onClick = [this](auto&) {
            SwitchSoundMute();
        };
    if (ButtonRateUs) ButtonRateUs->AddListener([this] { RateUs(); });
    if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
    if (ButtonCloseSmall) ButtonCloseSmall->AddListener([this] { Close(); });
    if (CrossPromoBackground)
        platform::EventTriggerListener::Get(*CrossPromoBackground).onClick = [this](auto&) {
            ClickButtonCrossAd();
        };
    if (ButtonCrossPromo) ButtonCrossPromo->AddListener([this] { ClickButtonCrossAd(); });
    if (CheatObject) {
        // HasInstance is asked first, so that Instance is not called where no debug mode exists;
        // the cheat entry is then simply hidden.
        DebugMode* debug = DebugMode::HasInstance() ? &DebugMode::Instance() : nullptr;
        // Read once in Start: changing the flag later does not show or hide the entry on this
        // popup.
        const bool cheat = debug && debug->cancheat;
        CheatObject->SetActive(cheat);
        if (cheat)
            platform::EventTriggerListener::Get(*CheatObject).onClick = [](auto&) {
                DebugMode::Instance().CloneAllDifferent();
            };
    }
    if (ButtonNotation) ButtonNotation->AddListener([this] { SwitchNotation(); });
    if (ButtonLanguage) ButtonLanguage->AddListener([this] { SwitchLanguage(); });
    if (ButtonMotion) ButtonMotion->AddListener([this] { SwitchMotion(); });
    if (ButtonExport) ButtonExport->AddListener([this] { Export(); });
    if (ButtonImport) ButtonImport->AddListener([this] { Import(); });
    if (ButtonBringBack) ButtonBringBack->AddListener([this] { BringBack(); });
}

// Everything is read again on each opening, because the mutes, the level and the kept game can
// change while the popup is closed.
void PopupOption::Show() {
    GUIBase::Show();
    if (popupGroup) ShowPopupScale(*popupGroup);
    SetBGMSprite();
    SetSoundSprite();
    SetSettingTexts();
    SetBringBack();
    GetLevel();
    if (AnimatorCrossPromo) AnimatorCrossPromo->Play("Show");
}

void PopupOption::GetLevel() {
    // Entries that lead nowhere on this platform are not offered.
    SetActive(ButtonRateUs, StoreLink::CanRate());
    // Both conditions are needed: level 8 keeps the plain layout, and so does level 9 on a
    // platform with nothing to promote.
    const bool high =
        PlayerDataSystem::Instance().GetLevel() >= CrossPromoLevel && StoreLink::CanPromote();
    SetActive(CrossPromoBackground, high);
    SetActive(ButtonCrossPromo, high);
    SetActive(CrossPromoPanel, high);
    if (OptionUI) OptionUI->SetAnchoredPosition({0, high ? OptionUIHighY : 0});
    // Each layout has its own close button, so exactly one of the two is offered at a time.
    SetActive(ButtonCloseSmall, high);
    SetActive(ButtonClose, !high);
}

void PopupOption::SwitchBGMMute() {
    MusicSystem& music = MusicSystem::Instance();
    // The new state is the opposite of the stored mute. The sprite is chosen from the stored value
    // as well, so it must be set after the change.
    music.SetBGMMute(!PreferenceSystem::IsMuteBGM());
    GameActions::Instance().PressButton(ButtonKind::Yes);
    SetBGMSprite();
}

void PopupOption::SwitchSoundMute() {
    MusicSystem& music = MusicSystem::Instance();
    music.SetSoundMute(!PreferenceSystem::IsMuteSound());
    GameActions::Instance().PressButton(ButtonKind::Yes);
    SetSoundSprite();
}

void PopupOption::SetBGMSprite() {
    if (BGM) BGM->SetSprite(SpriteBGM[PreferenceSystem::IsMuteBGM() ? 1 : 0]);
}

void PopupOption::SetSoundSprite() {
    if (Sound) Sound->SetSprite(SpriteSound[PreferenceSystem::IsMuteSound() ? 1 : 0]);
}

void PopupOption::RateUs() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    StoreLink::OpenRatePage();
}

void PopupOption::ClickButtonCrossAd() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    // The click is stored and reported before the page opens, since opening it may take the player
    // out of the game.
    PreferenceSystem::SetIsClickCrossPromoAds(true);
    actions.Present({.Type = GameEventType::CrossPromoOpened});
    StoreLink::OpenPromotedProduct();
}

void PopupOption::SwitchNotation() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    // No redraw here, unlike in SwitchMotion: the row is left to OnTextSettingsChange. The same
    // holds for SwitchLanguage.
    GameSettings::SetNotation(GameSettings::Next(Common::GetNotation()));
}

void PopupOption::SwitchLanguage() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    GameSettings::SetLanguage(GameSettings::Next(LocalizationTable::language));
}

void PopupOption::SwitchMotion() {
    GameActions::Instance().PressButton(ButtonKind::Yes);
    GameSettings::SetReducedMotion(!platform::ReducedMotion::On());
    // Redrawn directly, so that the on or off text follows at once without relying on the observer
    // callback.
    SetSettingTexts();
}

void PopupOption::Export() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    // Only requests the other popup; the options do not hide themselves here, nor in Import or
    // BringBack.
    actions.RequestPopup(PopupKind::Export);
}

void PopupOption::Import() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    actions.RequestPopup(PopupKind::Import);
}

void PopupOption::BringBack() {
    GameActions& actions = GameActions::Instance();
    actions.PressButton(ButtonKind::Yes);
    actions.RequestPopup(PopupKind::BringBack);
}

// Arranges the shared row. With both buttons, rate sits at -220 and the way back at 220 in its
// smaller size, 400 by 156; whichever is alone moves to 0, and the way back then grows to 440 by
// 172.
void PopupOption::SetBringBack() {
    const bool kept = PlayerDataSystem::Instance().ReplacedGame().has_value();
    const bool rate = ButtonRateUs && StoreLink::CanRate();
    SetActive(ButtonBringBack, kept);
    if (ButtonBringBack) {
        // Used without a check, so the template must give this button a RectTransform; the rate
        // button below needs one too.
        auto* back = ButtonBringBack->gameObject().GetComponent<platform::RectTransform>();
        const platform::Vec2 size = rate ? BringBackBeside : BringBackAlone;
        // Only the horizontal place changes; the height in the row stays as the template set it.
        back->SetAnchoredPosition({rate ? BringBackBesideX : 0, back->anchoredPosition().y});
        back->SetSizeDelta(size);
    }
    if (!ButtonRateUs) return;
    auto* rateAt = ButtonRateUs->gameObject().GetComponent<platform::RectTransform>();
    rateAt->SetAnchoredPosition({kept ? RateBesideX : 0, rateAt->anchoredPosition().y});
}

void PopupOption::SetSettingTexts() {
    const auto* table = ResourceStation::Instance().LoadJson<LocalizationTable>();
    // Asked for on each call and applied together with the texts, so that a label does not keep
    // the font of an earlier language.
    const std::string font(LocalizationTable::DefaultFont());
    if (TextNotation) {
        // An example amount in the notation: the choice explains itself.
        static const BigNumber example =
            BigNumber::ParseOr("123456789012345678901", BigNumber(), "notation example");
        // The example is parsed once and kept; only its formatting follows the current notation.
        TextNotation->SetText(Common::BigNumberString(example, Common::GetNotation()));
    }
    if (TextLanguage) {
        TextLanguage->SetText(LanguageName(LocalizationTable::language));
        TextLanguage->SetFont(font);
    }
    // This row alone takes its words from the table, so without one it keeps its old text while
    // the others still update.
    if (TextMotion && table) {
        TextMotion->SetText(
            table->LocalizationText(platform::ReducedMotion::On() ? "Option_On" : "Option_Off"));
        TextMotion->SetFont(font);
    }
}

void PopupOption::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

// The queue entry is released here rather than in Close, so hiding the popup without its button
// frees the queue too.
void PopupOption::Hide() {
    GUIBase::Hide();
    UIStation::Instance().RemoveAction(UI::Option);
}

}  // namespace dino
