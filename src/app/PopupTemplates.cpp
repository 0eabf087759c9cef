/*
 * Builds the popups and the shop row as object trees, one function per template, and registers
 * those functions by name with ResourceStation. A popup builder makes the dimmed root, adds the
 * popup's component to it, lays a panel or group on top and stores pointers to the parts in the
 * component's public fields; the component then fills in texts and sprites and reacts to the
 * buttons. Those pointers do not own anything: they are good as long as the tree under the root
 * is. Siblings are drawn in the order they are built, so a backdrop has to be made before what
 * stands on it. The parent passed in is dereferenced and must not be null.
 */
#include "app/PopupTemplates.h"

#include "app/PopupParts.h"
#include "app/UiBuilder.h"
#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementShop.h"
#include "popups/PopupAdsProfit5X.h"
#include "popups/PopupAdsUpgrade.h"
#include "popups/PopupExport.h"
#include "popups/PopupImport.h"
#include "popups/PopupLevelUp.h"
#include "popups/PopupLoading.h"
#include "popups/PopupNewDinosaur.h"
#include "popups/PopupNoSpace.h"
#include "popups/PopupOffline.h"
#include "popups/PopupOption.h"
#include "popups/PopupQuit.h"
#include "popups/PopupRate.h"
#include "popups/PopupShop.h"
#include "popups/PopupSpeedUp.h"
#include "ui/GameTitle.h"

namespace dino {

using namespace platform;
using ui::Body;
using ui::CloseButton;
using ui::Header;
using ui::Panel;
using ui::PopupRoot;
using ui::WideButton;

namespace {

// The banner and the star each get an animator of their own, so the popup can start the two
// reveals separately.
GameObject& BuildLevelUp(Transform* parent) {
    GameObject& root = PopupRoot("PopupLevelUp", parent);
    auto& popup = root.AddComponent<PopupLevelUp>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 1000});

    // The 160 high ribbon straddles the panel's top edge: at y 20 it reaches 100 above and 60
    // below. Builders using ui/Panel pass 20, those using ui/Panel_Small pass 50.
    GameObject& banner = Header(panel.transform(), "LevelUp_Title", 20);
    auto& bannerAnim = banner.AddComponent<Animator>();
    AnimationClips::AddPopupReveal(bannerAnim);
    popup.AnimatorLevelUp = &bannerAnim;

    GameObject& star =
        ui::Placed("LevelObject", panel.transform(), {0.5f, 0.5f}, {0, 150}, {340, 340});
    ui::AddImage(star, "ui/LevelStar");
    // A child of the star, so the number moves and scales with the star's animation.
    GameObject& levelText = ui::Stretched("TextLevel", star.transform());
    ui::AddText(levelText, 130).SetFont(std::string(LocalizationTable::FontNum));
    popup.TextLevel = levelText.GetComponent<Text>();
    auto& starAnim = star.AddComponent<Animator>();
    AnimationClips::AddLevelUpObject(starAnim);
    popup.AnimatorLVObject = &starAnim;

    ui::AddLabel(ui::Placed("LabelReward", panel.transform(), {0.5f, 0.5f}, {0, -90}, {760, 70}),
                 "LevelUp_Reward", 46, ui::TextBrown, false);
    GameObject& money =
        ui::Placed("TextAddMoney", panel.transform(), {0.5f, 0.5f}, {0, -190}, {760, 110});
    // Made without words, unlike the labels, which carry a text id: the popup writes the amount.
    popup.TextAddMoney = &ui::AddRichText(money, 86);

    // Spans y -275 to -445, between the amount, which ends at -245, and the panel's lower edge at
    // -500.
    popup.ButtonAds3X = &WideButton(panel.transform(), "ButtonAds3X", "ui/Button_Purple",
                                    "LevelUp_Ads", {0, -360}, {520, 170});
    popup.ButtonX = &CloseButton(panel.transform());
    return root;
}

// The holder carries the reveal's animator and has the glow, the new dinosaur and the two old ones
// as children, so moving or scaling the holder takes the whole group along.
GameObject& BuildNewDinosaur(Transform* parent) {
    GameObject& root = PopupRoot("PopupNewDinosaur", parent);
    auto& popup = root.AddComponent<PopupNewDinosaur>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 1000});
    Header(panel.transform(), "NewDinosaur_Title", 20);

    GameObject& holder =
        ui::Placed("DinosaurParent", panel.transform(), {0.5f, 0.5f}, {0, 90}, {480, 480});
    popup.RectTransformDinosaurParent = &ui::Rect(holder);
    // Built first among the holder's children, so the glow stays behind the dinosaurs.
    GameObject& glow = ui::Stretched("Glow", holder.transform());
    ui::AddImage(glow, "ui/Glow");
    GameObject& fresh = ui::Stretched("ImageNew", holder.transform());
    // Empty until the popup knows which dinosaur to show; keeping the aspect lets a sprite of any
    // shape fit the square without distortion.
    popup.ImageNew = &ui::AddImage(fresh, "");
    popup.ImageNew->SetPreserveAspect(true);
    fresh.SetActive(false);
    // Goes through the addresses of the two fields, so one body fills both ImageOldL and
    // ImageOldR. The objects share a name and a starting place; tell them apart by the fields, not
    // by a search for the name.
    for (Image** side : {&popup.ImageOldL, &popup.ImageOldR}) {
        GameObject& old =
            ui::Placed("ImageOld", holder.transform(), {0.5f, 0.5f}, {0, 0}, {300, 300});
        *side = &ui::AddImage(old, "");
        (*side)->SetPreserveAspect(true);
        // Both old dinosaurs start hidden, as the new one does, so no empty image shows before the
        // reveal.
        old.SetActive(false);
    }
    auto& reveal = holder.AddComponent<Animator>();
    AnimationClips::AddNewDinosaurReveal(reveal);
    popup.AnimatorNewDinosaur = &reveal;

    GameObject& name =
        ui::Placed("TextDinosaurName", panel.transform(), {0.5f, 0.5f}, {0, -210}, {780, 90});
    popup.TextDinosaurName = &ui::AddText(name, 64, ui::TextBrown, false);

    // Its place is 120 above the bottom edge, which is y -380 from the middle of this 1000 high
    // panel. The share button, built later and centred on -360, therefore lies over it while both
    // are visible. The field keeps the object rather than the image so that the popup can switch
    // the logo on and off.
    popup.Logo = &ui::Logo(panel.transform(), AtlasStation::Instance().GetSceneSprite("ui/Logo"),
                           {0.5f, 0}, {0, 120}, 420)
                      .gameObject();

    popup.ButtonShare = &WideButton(panel.transform(), "ButtonShare", "ui/Button_Blue",
                                    "NewDinosaur_Share", {0, -360});
    popup.ButtonX = &CloseButton(panel.transform());
    return root;
}

GameObject& BuildNoSpace(Transform* parent) {
    GameObject& root = PopupRoot("PopupNoSpace", parent);
    auto& popup = root.AddComponent<PopupNoSpace>();
    GameObject& panel = Panel(root.transform(), "ui/Panel_Small", {860, 600});
    Header(panel.transform(), "NoSpace_Title", 50);
    Body(panel.transform(), "NoSpace_Info", {0, -20}, {740, 260});
    // The panel and not the root: what the popup does to this rectangle leaves the full-screen
    // dimming alone.
    popup.RectTransformGroup = &ui::Rect(panel);
    popup.ButtonX = &CloseButton(panel.transform());
    return root;
}

// GameSystem shows this one directly when Back is pressed with no popup open, and sets
// SaveBeforeQuit just before. There is no corner cross here, so the Stay button takes the role of
// ButtonClose.
GameObject& BuildQuit(Transform* parent) {
    GameObject& root = PopupRoot("PopupQuit", parent);
    auto& popup = root.AddComponent<PopupQuit>();
    GameObject& panel = Panel(root.transform(), "ui/Panel_Small", {860, 640});
    Header(panel.transform(), "Quit_Title", 50);
    Body(panel.transform(), "Quit_Info", {0, 40}, {740, 200});
    // The pair is symmetrical: 340 wide at -200 and 200, the buttons cover -370 to -30 and 30 to
    // 370, leaving 60 between them.
    popup.ButtonQuit = &WideButton(panel.transform(), "ButtonQuit", "ui/Button_Orange", "Quit_Quit",
                                   {-200, -180}, {340, 140});
    popup.ButtonClose = &WideButton(panel.transform(), "ButtonClose", "ui/Button_Green",
                                    "Quit_Stay", {200, -180}, {340, 140});
    popup.RectTransformGroup = &ui::Rect(panel);
    return root;
}

// Has neither panel nor button, so the player cannot dismiss it from here; code has to take it
// down again.
GameObject& BuildLoading(Transform* parent) {
    GameObject& root = PopupRoot("PopupLoading", parent, 0.5f);
    auto& popup = root.AddComponent<PopupLoading>();
    // The backdrop image that PopupRoot put on the root, the one that takes the touches. No second
    // blocker is needed.
    popup.RawImageBlock = root.GetComponent<Image>();
    GameObject& spinner =
        ui::Placed("ImageLoading", root.transform(), {0.5f, 0.5f}, {0, 40}, {170, 170});
    popup.ImageLoading = &ui::AddImage(spinner, "ui/Spinner");
    ui::AddLabel(ui::Placed("Text", root.transform(), {0.5f, 0.5f}, {0, -110}, {800, 80}),
                 "Loading_Ads", 48);
    return root;
}

// No corner cross is built: the ways on are the doubling offer and ButtonGet.
GameObject& BuildOffline(Transform* parent) {
    GameObject& root = PopupRoot("PopupOffline", parent);
    auto& popup = root.AddComponent<PopupOffline>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 980});
    Header(panel.transform(), "Offline_Title", 20);
    // Smaller than Body's usual 46, to get the longer text into a box 120 high.
    Body(panel.transform(), "Offline_Info", {0, 240}, {780, 120}).SetFontSize(34);

    GameObject& amount =
        ui::Placed("TextProfit", panel.transform(), {0.5f, 0.5f}, {0, 70}, {780, 130});
    popup.TextProfit = &ui::AddRichText(amount, 96);
    // The rectangle of the same object as TextProfit, kept for scaling with the curve below: it
    // starts at 0, reaches 1.08 at time 0.6 and ends on exactly 1, so the amount is left at its
    // designed size.
    popup.RectTransformProfit = &ui::Rect(amount);
    // Grows past its size and settles a little back.
    popup.AnimationCurveTextProfit =
        AnimationCurve({{0, 0, 0, 2.4f}, {0.6f, 1.08f, 0, 0}, {1, 1, 0, 0}});

    // The clock, then the line beside it, the pair about the middle.
    GameObject& away = ui::Placed("MaxAway", panel.transform(), {0.5f, 0.5f}, {0, -60}, {560, 70});
    // Covers x 0 to 64 from the left edge of the group.
    GameObject& clock = ui::Placed("ImageClock", away.transform(), {0, 0.5f}, {32, 0}, {64, 64});
    popup.clockIcon = &ui::AddImage(clock, "ui/Icon_Clock");
    // Covers x 70 to 630, so the words start 6 after the clock.
    GameObject& awayText =
        ui::Placed("TextMaxAway", away.transform(), {0, 0.5f}, {350, 0}, {560, 70});
    popup.TextMaxAway = &ui::AddText(awayText, 42, ui::TextBrown, false);
    // Left alignment keeps that gap the same for a short text and a long one; centred words would
    // drift away from the clock.
    popup.TextMaxAway->SetAlignment(TextAlign::Left);

    // A group of its own, so that hiding GroupOffer removes the button together with its
    // advertisement mark while ButtonGet, a child of the panel, stays.
    GameObject& offer =
        ui::Placed("GroupOffer", panel.transform(), {0.5f, 0.5f}, {0, -230}, {900, 180});
    popup.GroupOffer = &offer;
    popup.Button2X = &WideButton(offer.transform(), "Button2X", "ui/Button_Purple", "Offline_2X",
                                 {0, 0}, {560, 160});
    // The advertisement mark sits on the button's corner, clear of its label.
    ui::AddImage(
        ui::Placed("IconAds", popup.Button2X->transform(), {0.5f, 0.5f}, {-185, 52}, {76, 76}),
        "ui/Icon_Ads");
    // Spans y -335 to -465, clear of the offer group's lower edge at -320 and inside the panel's
    // at -490.
    popup.ButtonGet = &WideButton(panel.transform(), "ButtonGet", "ui/Button_Green", "Offline_Get",
                                  {0, -400}, {360, 130});
    return root;
}

// Dimmed at 0.35 against the usual 0.62, so the game stays easier to see behind it. There is no
// panel picture and no button.
GameObject& BuildSpeedUp(Transform* parent) {
    GameObject& root = PopupRoot("PopupSpeedUp", parent, 0.35f);
    auto& popup = root.AddComponent<PopupSpeedUp>();
    // An empty rectangle whose purpose is to be animated: badge, title and line are its children
    // and follow the one animator.
    GameObject& group = ui::Placed("Group", root.transform(), {0.5f, 0.5f}, {0, 120}, {800, 800});
    ui::AddImage(ui::Placed("Badge", group.transform(), {0.5f, 0.5f}, {0, 80}, {520, 520}),
                 "ui/Badge_SpeedUp");
    ui::AddLabel(ui::Placed("Title", group.transform(), {0.5f, 0.5f}, {0, -230}, {780, 110}),
                 "SpeedUp_Title", 84);
    ui::AddLabel(ui::Placed("Info", group.transform(), {0.5f, 0.5f}, {0, -330}, {780, 80}),
                 "SpeedUp_Info", 48);
    auto& animator = group.AddComponent<Animator>();
    AnimationClips::AddSpeedUpPopup(animator);
    popup.AnimatorSpeedUp = &animator;
    return root;
}

// The panel goes to RectTransformGroup, which leaves the backdrop out of whatever the popup does
// to that rectangle.
GameObject& BuildAdsProfit5X(Transform* parent) {
    GameObject& root = PopupRoot("PopupAdsProfit5X", parent);
    auto& popup = root.AddComponent<PopupAdsProfit5X>();
    GameObject& panel = Panel(root.transform(), "ui/Panel_Small", {860, 820});
    Header(panel.transform(), "AdsProfit5X_Title", 50);
    ui::AddImage(ui::Placed("Badge", panel.transform(), {0.5f, 0.5f}, {0, 120}, {260, 260}),
                 "ui/Badge_5X");
    Body(panel.transform(), "AdsProfit5X_Info", {0, -60}, {740, 150});
    popup.ButtonAds = &WideButton(panel.transform(), "ButtonAds", "ui/Button_Purple",
                                  "AdsProfit5X_Ads", {0, -250}, {440, 150});
    // A child of the button, so it moves and hides with it. Centred 48 up and 76 high it reaches
    // 86, which is 11 past the button's upper edge at 75.
    ui::AddImage(
        ui::Placed("IconAds", popup.ButtonAds->transform(), {0.5f, 0.5f}, {-160, 48}, {76, 76}),
        "ui/Icon_Ads");
    popup.ButtonClose = &CloseButton(panel.transform());
    popup.RectTransformGroup = &ui::Rect(panel);
    return root;
}

// A toggle picture with its label under it.
Image& Toggle(Transform& parent, const char* name, const char* textId, Vec2 position) {
    // The picture itself takes the touches, since no Button component is added. It has no sprite
    // yet: the popup picks one of its on and off pair.
    GameObject& o = ui::Placed(name, parent, {0.5f, 0.5f}, position, {190, 190});
    Image& image = ui::AddImage(o, "", true);
    image.SetPreserveAspect(true);
    // Hung on the parent and not on the picture, so scaling the picture leaves the words still.
    // Moving a toggle later means moving both.
    ui::AddLabel(
        ui::Placed("Label", parent, {0.5f, 0.5f}, {position.x, position.y - 118}, {300, 60}),
        textId, 44, ui::TextBrown, false);
    return image;
}

// A settings row: its name on the left, the choice on the right; tapping it moves to
// the next choice.
Button& SettingRow(Transform& parent, const char* name, const char* textId, float y, Text*& value) {
    // With y as the row's centre and a height of 118, rows have to be at least 118 apart;
    // BuildOption uses 128, which leaves 10 between them.
    GameObject& row = ui::Placed(name, parent, {0.5f, 0.5f}, {0, y}, {780, 118});
    Button& button = ui::AddButton(row, "ui/LoadingBar");
    // The bar picture is stretched to the row; with its proportions kept it would not fill 780 by
    // 118.
    row.GetComponent<Image>()->SetPreserveAspect(false);
    // Covers x 30 to 430 of the row, while the value covers 440 to 760. A long text in either
    // shrinks inside its own box instead of running into the other.
    Text& label = ui::AddLabel(ui::Placed("Label", row.transform(), {0, 0.5f}, {230, 0}, {400, 90}),
                               textId, 40, ui::TextBrown, false);
    label.SetAlignment(TextAlign::Left);
    label.SetSmallestSize(ui::SmallestButtonText);
    GameObject& choice = ui::Placed("Value", row.transform(), {1, 0.5f}, {-180, 0}, {320, 90});
    // Written straight into the caller's pointer, so the popup's field is set by the same call
    // that returns the button.
    value = &ui::AddText(choice, 40, Color::Bytes(200, 96, 24), false);
    value->SetAlignment(TextAlign::Right);
    value->SetSmallestSize(ui::SmallestButtonText);
    return button;
}

GameObject& BuildOption(Transform* parent) {
    GameObject& root = PopupRoot("PopupOption", parent);
    auto& popup = root.AddComponent<PopupOption>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {940, 1500});
    popup.popupGroup = &ui::Rect(panel);
    Header(panel.transform(), "Option_Title", 20);
    AtlasStation& atlas = AtlasStation::Instance();

    // Toggles, rows and the buttons down to the rate button are children of this block, so the
    // popup can shift them together through OptionUI. Header, promotion and close buttons belong
    // to the panel and stay put.
    GameObject& options =
        ui::Placed("OptionUI", panel.transform(), {0.5f, 0.5f}, {0, 0}, {860, 900});
    popup.OptionUI = &ui::Rect(options);
    Transform& block = options.transform();
    popup.BGM = &Toggle(block, "BGM", "Option_Music", {-170, 330});
    // The order is on first, then off, the same as for SpriteSound below; swapping the two would
    // show the opposite of the setting.
    popup.SpriteBGM = {atlas.GetSceneSprite("ui/Icon_Music_On"),
                       atlas.GetSceneSprite("ui/Icon_Music_Off")};
    popup.Sound = &Toggle(block, "Sound", "Option_Sound", {170, 330});
    popup.SpriteSound = {atlas.GetSceneSprite("ui/Icon_Sound_On"),
                         atlas.GetSceneSprite("ui/Icon_Sound_Off")};
    popup.ButtonNotation =
        &SettingRow(block, "ButtonNotation", "Option_Notation", 112, popup.TextNotation);
    popup.ButtonLanguage =
        &SettingRow(block, "ButtonLanguage", "Option_Language", -16, popup.TextLanguage);
    popup.ButtonMotion =
        &SettingRow(block, "ButtonMotion", "Option_Motion", -144, popup.TextMotion);
    // Export and import mirror each other at -195 and 195, with 40 between them.
    popup.ButtonExport = &WideButton(block, "ButtonExport", "ui/Button_Blue", "Option_Export",
                                     {-195, -285}, {350, 136});
    popup.ButtonImport = &WideButton(block, "ButtonImport", "ui/Button_Blue", "Option_Import",
                                     {195, -285}, {350, 136});
    popup.ButtonRateUs = &WideButton(block, "ButtonRateUs", "ui/Button_Orange", "Option_Rate",
                                     {0, -440}, {400, 156});
    // Covers x 20 to 420, while the rate button at 0 covers -200 to 200. The two overlap from 20
    // to 200, so the rate button has to move aside before this one is shown.
    popup.ButtonBringBack = &WideButton(block, "ButtonBringBack", "ui/Button_Blue",
                                        "Option_BringBack", {220, -440}, {400, 156});
    // Hidden from the start, which leaves the rate button alone in the middle.
    popup.ButtonBringBack->gameObject().SetActive(false);

    // From level 9: the cross-promotion fills the bottom of the panel.
    GameObject& promo =
        ui::Placed("CrossPromoBackground", panel.transform(), {0.5f, 0.5f}, {0, -470}, {820, 290});
    // Takes touches, so a tap on the promotion does not fall through to what lies under it. The
    // box covers y -325 to -615, the same band as the rate button's -362 to -518 while the options
    // block is in its first place.
    ui::AddImage(promo, "ui/Panel_Row", true).SetPreserveAspect(false);
    popup.CrossPromoBackground = &promo;
    // Lies exactly over the background but is a separate object, so picture and words can be
    // switched apart from the box.
    GameObject& promoPanel =
        ui::Placed("CrossPromoPanel", panel.transform(), {0.5f, 0.5f}, {0, -470}, {820, 290});
    popup.CrossPromoPanel = &promoPanel;
    GameObject& character =
        ui::Placed("Character", promoPanel.transform(), {0.5f, 0.5f}, {-310, 20}, {150, 200});
    // Created empty because the dinosaur comes from DinosaurSpriteAtlas through GetSprite, while
    // the interface pictures are named with a ui/ path.
    ui::AddImage(character, "").SetPreserveAspect(true);
    character.GetComponent<Image>()->SetSprite(
        atlas.GetSprite(Bundle::DinosaurSpriteAtlas, "Dino09"));
    auto& characterAnim = character.AddComponent<Animator>();
    AnimationClips::AddPopupReveal(characterAnim);
    popup.AnimatorCrossPromo = &characterAnim;
    ui::AddLabel(ui::Placed("Text", promoPanel.transform(), {0.5f, 0.5f}, {110, 60}, {500, 110}),
                 "Option_CrossPromo", 38, ui::TextBrown, false);
    // A child of the panel and not of CrossPromoPanel, so hiding that panel does not hide the
    // button; it has to be switched as well.
    popup.ButtonCrossPromo = &WideButton(panel.transform(), "ButtonCrossPromo", "ui/Button_Purple",
                                         "Option_MoreGames", {110, -530}, {360, 140});

    // Added after the promotion, whose box reaches down to -615, so the close button is drawn on
    // top where the two meet.
    popup.ButtonClose =
        &WideButton(panel.transform(), "ButtonClose", "ui/Button_Green", "Option_Close", {0, -615});
    popup.ButtonCloseSmall = &CloseButton(panel.transform());
    // The developer cheat mode's hidden spot in the lower left corner.
    GameObject& cheat = ui::Placed("Cheat", panel.transform(), {0, 0}, {80, 80}, {110, 110});
    ui::AddImage(cheat, "ui/Icon_Gift", true);
    popup.CheatObject = &cheat;
    cheat.SetActive(false);
    return root;
}

// The upper part is the blinking dinosaur with the request under it, the lower part the rating
// button and a grey one for later.
GameObject& BuildRate(Transform* parent) {
    GameObject& root = PopupRoot("PopupRate", parent);
    auto& popup = root.AddComponent<PopupRate>();
    GameObject& panel = Panel(root.transform(), "ui/Panel_Small", {860, 1100});
    popup.popupGroup = &ui::Rect(panel);
    Header(panel.transform(), "Rate_Title", 50);
    AtlasStation& atlas = AtlasStation::Instance();

    GameObject& dinosaur =
        ui::Placed("Dinosaur", panel.transform(), {0.5f, 0.5f}, {0, 220}, {300, 300});
    // Used both as the image's first sprite and as a frame of the clip, so the dinosaur looks the
    // same before the animation runs.
    const Sprite* still = atlas.GetSprite(Bundle::DinosaurSpriteAtlas, "Dino12");
    ui::AddImage(dinosaur, "").SetSprite(still);
    dinosaur.GetComponent<Image>()->SetPreserveAspect(true);
    auto& animator = dinosaur.AddComponent<Animator>();
    AnimationClips::AddRateDinosaur(animator, still,
                                    atlas.GetSprite(Bundle::DinosaurSpriteAtlas, "Dino12_Blink"));
    popup.AnimatorDinosaur = &animator;
    Body(panel.transform(), "Rate_Info", {0, -20}, {740, 140});

    // Not made with WideButton, which keeps its label to itself: here the popup needs the Text in
    // TextButton to set the words on its own.
    GameObject& rate =
        ui::Placed("ButtonRateUs", panel.transform(), {0.5f, 0.5f}, {0, -195}, {410, 160});
    popup.ButtonRateUs = &ui::AddButton(rate, "ui/Button_Orange");
    popup.TextButton = &ui::AddText(
        ui::Placed("TextButton", rate.transform(), {0.5f, 0.5f}, {0, 8}, {350, 100}), 56);
    // A longer text shrinks down to this size and no further, as on the other buttons.
    popup.TextButton->SetSmallestSize(ui::SmallestButtonText);
    popup.ButtonClose = &WideButton(panel.transform(), "ButtonClose", "ui/Button_Grey",
                                    "Rate_Later", {0, -355}, {360, 140});
    return root;
}

// The code sits in a box of its own under the summary, and TextInfo between the box and the copy
// button is left empty for the popup to report in.
GameObject& BuildExport(Transform* parent) {
    GameObject& root = PopupRoot("PopupExport", parent);
    auto& popup = root.AddComponent<PopupExport>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 1000});
    popup.RectTransformGroup = &ui::Rect(panel);
    Header(panel.transform(), "Export_Title", 20);
    Body(panel.transform(), "Export_Info", {0, 250}, {780, 170}).SetFontSize(38);
    popup.TextSummary = &ui::AddText(
        ui::Placed("TextSummary", panel.transform(), {0.5f, 0.5f}, {0, 110}, {780, 80}), 42,
        ui::TextBrown, false);
    GameObject& code = ui::Placed("Code", panel.transform(), {0.5f, 0.5f}, {0, -10}, {800, 120});
    // The loading bar's picture serves as a text field here and is stretched to 800 by 120.
    ui::AddImage(code, "ui/LoadingBar").SetPreserveAspect(false);
    // 740 wide inside the 800 wide box, which leaves 30 at either end.
    popup.TextCode =
        &ui::AddText(ui::Placed("TextCode", code.transform(), {0.5f, 0.5f}, {0, 0}, {740, 70}), 32,
                     Color::Bytes(70, 90, 120), false);
    popup.TextInfo =
        &ui::AddText(ui::Placed("TextInfo", panel.transform(), {0.5f, 0.5f}, {0, -140}, {780, 80}),
                     40, Color::Bytes(40, 140, 60), false);
    popup.ButtonCopy = &WideButton(panel.transform(), "ButtonCopy", "ui/Button_Blue", "Export_Copy",
                                   {0, -320}, {440, 140});
    popup.ButtonClose = &CloseButton(panel.transform());
    return root;
}

// Uses the same panel size and box picture as the export popup, but the two texts trade places:
// the message stands above and the summary goes into the box.
GameObject& BuildImport(Transform* parent) {
    GameObject& root = PopupRoot("PopupImport", parent);
    auto& popup = root.AddComponent<PopupImport>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 1000});
    popup.RectTransformGroup = &ui::Rect(panel);
    Header(panel.transform(), "Import_Title", 20);
    popup.TextInfo =
        &ui::AddText(ui::Placed("TextInfo", panel.transform(), {0.5f, 0.5f}, {0, 210}, {780, 220}),
                     42, ui::TextBrown, false);
    GameObject& summary =
        ui::Placed("Summary", panel.transform(), {0.5f, 0.5f}, {0, 20}, {800, 120});
    ui::AddImage(summary, "ui/LoadingBar").SetPreserveAspect(false);
    // The summary text is a child of this box, so hiding SummaryBox while there is nothing to sum
    // up hides the words too.
    popup.SummaryBox = &summary;
    popup.TextSummary = &ui::AddText(
        ui::Placed("TextSummary", summary.transform(), {0.5f, 0.5f}, {0, 0}, {740, 80}), 42,
        Color::Bytes(200, 96, 24), false);
    // Covers x -380 to -20, the left half of the button row.
    popup.ButtonReplace = &WideButton(panel.transform(), "ButtonReplace", "ui/Button_Orange",
                                      "Import_Replace", {-200, -300}, {360, 140});
    // The place comes from a constant in PopupImport, so popup and template cannot disagree about
    // where the button stands beside Replace.
    popup.ButtonPaste = &WideButton(panel.transform(), "ButtonPaste", "ui/Button_Blue",
                                    "Import_Paste", {PopupImport::PasteBesideX, -300}, {360, 140});
    popup.ButtonClose = &CloseButton(panel.transform());
    return root;
}

// An advertisement offer on a row: a small purple button with the advertisement mark;
// ElementShop puts it in its place.
Button& OfferButton(Transform& row, const char* name, const char* textId) {
    // The button picture's own shape, so the label stays on it; the advertisement mark
    // before the label says what the offer costs.
    GameObject& o = ui::Placed(name, row, {0.5f, 0.5f}, {ElementShop::OfferX, 0}, {236, 92});
    Button& b = ui::AddButton(o, "ui/Button_Purple");
    // The mark covers x 14 to 66 of the 236 wide button and the label 66 to 222: they meet without
    // overlapping, with 14 free at both ends. Change one box and the other has to follow.
    ui::AddImage(ui::Placed("IconAds", o.transform(), {0, 0.5f}, {40, 2}, {52, 52}), "ui/Icon_Ads");
    ui::AddLabel(ui::Placed("Label", o.transform(), {0.5f, 0.5f}, {26, 4}, {156, 56}), textId, 36)
        .SetSmallestSize(ui::SmallestButtonText);
    return b;
}

// One shop row, 900 x 240: the picture and level on the left, the offers in the middle,
// the price on the buy button at the right, which the lock covers while shown.
GameObject& BuildElementShop(Transform* parent) {
    // Anchored to the parent's top centre at offset 0, so freshly made rows lie on one another
    // until each is given its own position.
    GameObject& row = ui::Placed("ElementShop", *parent, {0.5f, 1}, {0, 0}, {900, 240});
    ui::AddImage(row, "ui/Panel_Row").SetPreserveAspect(false);
    auto& element = row.AddComponent<ElementShop>();

    // Covers x -420 to -250 in a row that runs from -450 to 450.
    GameObject& slot = ui::Placed("Slot", row.transform(), {0.5f, 0.5f}, {-335, 0}, {170, 190});
    ui::AddImage(slot, "ui/Panel_Slot");
    GameObject& icon =
        ui::Placed("ImageDinosaurIcon", slot.transform(), {0.5f, 0.5f}, {0, 24}, {132, 132});
    element.ImageDinosaurIcon = &ui::AddImage(icon, "");
    element.ImageDinosaurIcon->SetPreserveAspect(true);
    GameObject& level = ui::Placed("TextLevel", slot.transform(), {0.5f, 0}, {0, 26}, {160, 50});
    element.TextLevel = &ui::AddText(level, 38);
    element.TextLevel->SetFont(std::string(LocalizationTable::FontNum));

    // Both offers are created on the same spot at OfferX; they are left active and overlap until
    // ElementShop arranges them.
    element.ButtonDiscount = &OfferButton(row.transform(), "ButtonDiscount", "Shop_Discount");
    element.ButtonFree = &OfferButton(row.transform(), "ButtonFree", "Shop_Free");

    // Covers x 125 to 425. The coin and the cost are its children and follow the button.
    GameObject& buy = ui::Placed("ButtonBuy", row.transform(), {0.5f, 0.5f}, {275, -6}, {300, 126});
    element.ButtonBuy = &ui::AddButton(buy, "ui/Button_Green");
    ui::AddImage(ui::Placed("Coin", buy.transform(), {0, 0.5f}, {52, 6}, {64, 64}), "ui/Coin");
    GameObject& cost = ui::Placed("TextCost", buy.transform(), {0.5f, 0.5f}, {30, 8}, {200, 70});
    element.TextCost = &ui::AddText(cost, 46);
    element.TextCost->SetFont(std::string(LocalizationTable::FontNum));

    // Where the discount offer was, a tag pointing at the price it lowered.
    GameObject& mark = ui::Placed("DiscountMark", row.transform(), {0.5f, 0.5f},
                                  {ElementShop::OfferX, 0}, {240, 92});
    ui::AddImage(mark, "ui/DiscountTag").SetPreserveAspect(false);
    ui::AddLabel(ui::Placed("Label", mark.transform(), {0.5f, 0.5f}, {26, 2}, {164, 52}),
                 "Shop_DiscountMark", 36);
    element.DiscountMark = &mark;
    // Hidden at first: it takes the offer's place once a discount has been accepted.
    mark.SetActive(false);

    // Takes the touches of the buy button under it; says which dinosaur level opens it
    // (the star is the player's level, a dinosaur's level is written "Lv.").
    // A locked row has no offers: the lock reaches into the middle for its words.
    GameObject& lock =
        ui::Placed("ImageLock", row.transform(), {0.5f, 0.5f}, {235, -6}, {380, 126});
    // The lock is the last child and takes touches, which is what keeps the buy button from being
    // pressed. It covers x 45 to 425: the same right edge as the button, but 80 further to the
    // left. Building the button after it would undo the cover.
    ui::AddImage(lock, "ui/Button_Grey", true).SetPreserveAspect(false);
    ui::AddImage(ui::Placed("Icon", lock.transform(), {0, 0.5f}, {56, 4}, {68, 68}),
                 "ui/Icon_Lock");
    // Covers x 100 to 364 of the 380 wide lock, 10 after the lock icon ends at 90.
    GameObject& unlock =
        ui::Placed("TextUnlockLevel", lock.transform(), {0.5f, 0.5f}, {42, 6}, {264, 100});
    element.TextUnlockLevel = &ui::AddText(unlock, 34);
    element.ImageLock = &lock;
    return row;
}

// Builds the frame and an empty list; the rows are the separate ElementShop template.
GameObject& BuildShop(Transform* parent) {
    GameObject& root = PopupRoot("PopupShop", parent);
    auto& popup = root.AddComponent<PopupShop>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {1000, 1640}, {0, -20});
    Header(panel.transform(), "Shop_Title", 20);
    GameObject& money = ui::Placed("TextMoney", panel.transform(), {0.5f, 1}, {0, -190}, {760, 90});
    popup.TextMoney = &ui::AddRichText(money, 66);

    // Stands 72 above the panel's bottom and is 1316 high, so it ends at 1388 of 1640, which is
    // 252 below the top. The money line above ends 235 below the top, so 17 remain between them.
    GameObject& view =
        ui::Placed("ScrollRectShop", panel.transform(), {0.5f, 0}, {0, 72}, {920, 1316});
    // With the pivot on the lower edge, the 72 counts from the view's bottom and not from its
    // middle.
    view.GetComponent<RectTransform>()->SetPivot({0.5f, 0});
    // Clear, but it takes the touches between the rows so they scroll the list too.
    ui::AddImage(view, "", true).SetColor({0, 0, 0, 0.01f});
    // Cuts the rows off at the view's edges; without it, scrolled rows would be drawn over the
    // money line and the header.
    view.AddComponent<RectMask>();
    auto& scroll = view.AddComponent<ScrollRect>();
    // Starts with height 0 because there are no rows yet. Anchor and pivot are both on the upper
    // edge, so whatever height it is given later extends downwards and the first row stays at the
    // top of the view.
    GameObject& content = ui::Placed("Content", view.transform(), {0.5f, 1}, {0, 0}, {920, 0});
    content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
    scroll.content = content.GetComponent<RectTransform>();
    popup.ScrollRectShop = &scroll;

    popup.ButtonX = &CloseButton(panel.transform());
    popup.RectTransformGroup = &ui::Rect(panel);
    return root;
}

// Two dinosaurs, the present one and the upgraded one, share the middle of the panel; the popup
// moves and scales them with the two curves set below.
GameObject& BuildAdsUpgrade(Transform* parent) {
    GameObject& root = PopupRoot("PopupAdsUpgrade", parent);
    auto& popup = root.AddComponent<PopupAdsUpgrade>();
    GameObject& panel = Panel(root.transform(), "ui/Panel", {900, 1000});
    Header(panel.transform(), "AdsUpgrade_Title", 20);
    Body(panel.transform(), "AdsUpgrade_Info", {0, 250}, {760, 120});
    // Behind the two dinosaurs.
    ui::AddImage(
        ui::Placed("Glow", panel.transform(), {0.5f, 0.5f}, PopupAdsUpgrade::CenterPos, {520, 520}),
        "ui/Glow");
    // The tuples hold addresses of the popup's fields, so the assignments in the body reach the
    // popup although each tuple is copied. Both holders start at CenterPos, and the new dinosaur,
    // built second, lies on top.
    for (auto [holder, image, name] :
         {std::tuple{&popup.RectTransformDinosaurNow, &popup.ImageDinosaurNow, "DinosaurNow"},
          std::tuple{&popup.RectTransformDinosaurNew, &popup.ImageDinosaurNew, "DinosaurNew"}}) {
        // Sized for scale 1; the offer shows them at PopupAdsUpgrade::ShownScale.
        GameObject& o = ui::Placed(name, panel.transform(), {0.5f, 0.5f},
                                   PopupAdsUpgrade::CenterPos, {200, 200});
        *holder = &ui::Rect(o);
        *image = &ui::AddImage(ui::Stretched("Image", o.transform()), "");
        (*image)->SetPreserveAspect(true);
    }
    // Runs from 0 to 1, leaving fast and arriving with slope 0, so the move slows to a stop
    // without passing its target.
    popup.AnimationCurveTweenMove = AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    // Grows past its size and settles.
    popup.AnimationCurveUpgradeScale =
        AnimationCurve({{0, 0, 0, 2.6f}, {0.65f, 1.12f, 0, 0}, {1, 1, 0, 0}});
    // Covers y -315 to -465, inside the panel's lower edge at -500.
    popup.ButtonAds = &WideButton(panel.transform(), "ButtonAds", "ui/Button_Purple",
                                  "AdsUpgrade_Ads", {0, -390}, {480, 150});
    ui::AddImage(
        ui::Placed("IconAds", popup.ButtonAds->transform(), {0.5f, 0.5f}, {-175, 48}, {76, 76}),
        "ui/Icon_Ads");
    popup.ButtonX = &CloseButton(panel.transform());
    return root;
}

}  // namespace

// Passes the functions themselves and calls none of them here. The name and bundle are the key a
// template is found by, so a renamed popup needs its string changed here too.
void RegisterPopupTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(Bundle::UI, "PopupLevelUp", BuildLevelUp);
    station.RegisterTemplate(Bundle::UI, "PopupNewDinosaur", BuildNewDinosaur);
    station.RegisterTemplate(Bundle::UI, "PopupNoSpace", BuildNoSpace);
    station.RegisterTemplate(Bundle::UI, "PopupQuit", BuildQuit);
    station.RegisterTemplate(Bundle::UI, "PopupLoading", BuildLoading);
    station.RegisterTemplate(Bundle::UI, "PopupOffline", BuildOffline);
    station.RegisterTemplate(Bundle::UI, "PopupSpeedUp", BuildSpeedUp);
    station.RegisterTemplate(Bundle::UI, "PopupAdsProfit5X", BuildAdsProfit5X);
    station.RegisterTemplate(Bundle::UI, "PopupOption", BuildOption);
    station.RegisterTemplate(Bundle::UI, "PopupRate", BuildRate);
    station.RegisterTemplate(Bundle::UI, "PopupExport", BuildExport);
    station.RegisterTemplate(Bundle::UI, "PopupImport", BuildImport);
    station.RegisterTemplate(Bundle::UI, "PopupShop", BuildShop);
    station.RegisterTemplate(Bundle::UI, "PopupAdsUpgrade", BuildAdsUpgrade);
    // Filed under Element and not UI, since it is a row placed inside the shop's list and has no
    // backdrop of its own.
    station.RegisterTemplate(Bundle::Element, "ElementShop", BuildElementShop);
}

}  // namespace dino
