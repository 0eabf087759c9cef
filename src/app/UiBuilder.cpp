/*
 * Puts together the main screen and an empty popup layer as trees of game objects. BuildUi makes
 * both; BuildCanvasMain has one builder per screen area, and such a builder stretches an area over
 * the canvas, creates its children with the small ui helpers and stores pointers to them in the
 * area's component. The helpers add a RectTransform before anything else, which later placing
 * relies on. Positions count from an anchor given as a fraction of the parent, with y upward, and
 * pictures come from AtlasStation by name. The board and the sell area are kept as plain pointers,
 * so both must outlive the canvas.
 */
#include "app/UiBuilder.h"

#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ParticleEffects.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasBottomLeft.h"
#include "ui/CanvasBottomRight.h"
#include "ui/CanvasMain.h"
#include "ui/CanvasTop.h"
#include "ui/CanvasTopLeft.h"
#include "ui/CanvasTopRight.h"
#include "ui/GameTitle.h"
#include "ui/SafeAreaFit.h"
#include "ui/TextLocalization.h"
#include "ui/UIStation.h"

namespace dino {

using namespace platform;

namespace ui {

// The RectTransform goes on here, so anything made by Element, Placed or Stretched can be handed
// to Rect straight away.
GameObject& Element(std::string_view name, Transform& parent) {
    GameObject& o = GameObject::Create(std::string(name), &parent);
    o.AddComponent<RectTransform>();
    return o;
}

// Precondition: o already has a RectTransform. The result of GetComponent is dereferenced
// unchecked.
RectTransform& Rect(GameObject& o) {
    return *o.GetComponent<RectTransform>();
}

// The position is the element's centre measured from the anchor: anchor {0, 1} with {95, -84} lies
// 95 right of and 84 below the parent's top left corner.
GameObject& Placed(std::string_view name, Transform& parent, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject& o = Element(name, parent);
    Rect(o).Place(anchor, position, size);
    return o;
}

// A caller that needs a margin calls Stretch again with insets, as the experience bar's fill does.
GameObject& Stretched(std::string_view name, Transform& parent) {
    GameObject& o = Element(name, parent);
    Rect(o).Stretch();
    return o;
}

// With raycast false a picture lets touches through to what lies behind it, which icons and dots
// on buttons depend on. An empty sprite name skips both the lookup and the aspect setting.
Image& AddImage(GameObject& o, std::string_view sprite, bool raycast) {
    auto& img = o.AddComponent<Image>();
    img.SetRaycastTarget(raycast);
    if (!sprite.empty()) {
        img.SetSprite(AtlasStation::Instance().GetSceneSprite(sprite));
        img.SetPreserveAspect(true);
    }
    return img;
}

// The language's default font and the caption minimum of 31 are starting values; callers replace
// them on the returned text. With outline false no outline is set at all.
Text& AddText(GameObject& o, float size, Color color, bool outline) {
    auto& t = o.AddComponent<Text>();
    t.SetFontSize(size);
    t.SetSmallestSize(SmallestCaption);
    t.SetColor(color);
    t.SetFont(std::string(LocalizationTable::DefaultFont()));
    if (outline) t.SetOutline(Outline);
    return t;
}

// Only the id is stored here, not the words. Captions of buttons must raise the minimum on the
// returned text to SmallestButtonText, as AddText has set the lower caption size.
Text& AddLabel(GameObject& o, std::string_view textId, float size, Color color, bool outline) {
    Text& t = AddText(o, size, color, outline);
    o.AddComponent<TextLocalization>().LocalizationID = std::string(textId);
    return t;
}

// The sprite list has one entry, so 0 is the only index a text can use unless the caller sets
// another list.
RichText& AddRichText(GameObject& o, float size) {
    auto& t = o.AddComponent<RichText>();
    t.SetFont(std::string(LocalizationTable::RichTextFont));
    t.SetFontSize(size);
    t.SetOutline(Outline);
    t.SetSprites({AtlasStation::Instance().GetSceneSprite("ui/Coin")});
    return t;
}

// The picture and the Button share one object, and the picture is what receives the touch. The buy
// button is 330 x 128, so its touch area grows to 132 in height while its width is already enough.
Button& AddButton(GameObject& o, std::string_view sprite) {
    FingerTarget(AddImage(o, sprite, true));
    return o.AddComponent<Button>();
}

// Turns raycasting on as well, so it also works on a picture that AddImage made with the default
// of false.
void FingerTarget(Graphic& graphic) {
    graphic.SetRaycastTarget(true);
    graphic.SetMinHitSize(FingerSize);
}

// The clips go in before Play, because state names one of them.
Animator& AddAnimator(GameObject& o, void (*addClips)(Animator&), const char* state) {
    auto& a = o.AddComponent<Animator>();
    addClips(a);
    a.Play(state);
    return a;
}

// Everything scales by k, so the logo keeps its proportions. For width 400, k is 0.5: the logo is
// 400 x 240, the banner 250 x 65, the letters 39 high, the title 57.5 below the centre and the
// shadow 61 below it.
GameTitle& Logo(Transform& parent, const Sprite* emblem, Vec2 anchor, Vec2 position, float width) {
    // The emblem's own proportions (800 x 480) and its banner (500 x 130, 115 below
    // the centre), at the size asked for.
    const float k = width / 800.0f;
    GameObject& logo = Placed("Logo", parent, anchor, position, {width, 480 * k});
    Image& picture = logo.AddComponent<Image>();
    picture.SetSprite(emblem);
    picture.SetPreserveAspect(true);
    picture.SetRaycastTarget(false);

    // Cream letters with the banner's dark rim, over a deeper shadow a little lower.
    const float size = 78 * k;
    const Vec2 banner{500 * k, 130 * k};
    // The shadow is created before the title, so the title, as the later sibling, is drawn over
    // it.
    GameObject& shadow =
        Placed("TitleShadow", logo.transform(), {0.5f, 0.5f}, {0, -122 * k}, banner);
    Text& shadowText = AddText(shadow, size, Color::Bytes(106, 36, 16), true);
    // Replaces the standard outline from AddText. With rim and letters in one colour the shadow
    // reads as a single solid shape.
    shadowText.SetOutline(Color::Bytes(106, 36, 16));
    GameObject& title = Placed("Title", logo.transform(), {0.5f, 0.5f}, {0, -115 * k}, banner);
    Text& titleText = AddText(title, size, Color::Bytes(255, 251, 224), true);
    titleText.SetOutline(Color::Bytes(156, 58, 26));

    // No words are set here. GameTitle receives both texts because the title and its shadow have
    // to show the same ones.
    GameTitle& name = logo.AddComponent<GameTitle>();
    name.Title = &titleText;
    name.Shadow = &shadowText;
    return name;
}

}  // namespace ui

namespace {

// The round buttons: a disc, an icon and a label underneath.
Button& RoundButton(GameObject& o, std::string_view icon, std::string_view textId,
                    float labelWidth = 260) {
    Button& b = ui::AddButton(o, "ui/Button_Round");
    // The icon fills the disc but takes no touches, so a press on it reaches the button
    // underneath.
    ui::AddImage(ui::Stretched("Icon", o.transform()), icon);
    if (!textId.empty()) {
        // Anchored to the middle of the disc's bottom edge and 8 units lower, so the label follows
        // the button wherever it is placed.
        GameObject& label =
            ui::Placed("Label", o.transform(), {0.5f, 0}, {0, -8}, {labelWidth, 56});
        ui::AddLabel(label, textId, 40).SetSmallestSize(ui::SmallestButtonText);
    }
    return b;
}

CanvasTopLeft& BuildTopLeft(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasTopLeft", canvas);
    auto& c = area.AddComponent<CanvasTopLeft>();

    // The star's right edge is at 95 + 75 = 170 and the bar below starts at 265 - 100 = 165, so
    // the two overlap by 5 units and no gap shows between them.
    GameObject& level = ui::Placed("Level", area.transform(), {0, 1}, {95, -84}, {150, 150});
    ui::AddImage(level, "ui/LevelStar");
    c.RectTransformLevel = &ui::Rect(level);
    c.AnimatorLevel = &ui::AddAnimator(level, AnimationClips::AddLevelBadge, "LV_Idle");
    GameObject& levelText = ui::Stretched("TextLevel", level.transform());
    c.TextLevel = &ui::AddText(levelText, 58);
    c.TextLevel->SetFont(std::string(LocalizationTable::FontNum));

    GameObject& exp = ui::Placed("Exp", area.transform(), {0, 1}, {265, -89}, {200, 40});
    // AddImage keeps a sprite's proportions. The bar and its fill must take the shape of their
    // rectangles instead, so both switch that off.
    ui::AddImage(exp, "ui/ExpBar_Back").SetPreserveAspect(false);
    GameObject& fill = ui::Stretched("Fill", exp.transform());
    // Insets of 6 on all sides leave a fill of 188 x 28 inside the 200 x 40 bar.
    ui::Rect(fill).Stretch(6, 6, 6, 6);
    auto& fillImage = ui::AddImage(fill, "ui/ExpBar_Fill");
    fillImage.SetPreserveAspect(false);
    auto& slider = exp.AddComponent<Slider>();
    slider.fillImage = &fillImage;
    // Set after fillImage, so the slider already has its picture when it gets the starting value.
    slider.SetValue(0);
    c.SliderExp = &slider;
    c.RectTransformExp = &ui::Rect(exp);
    return c;
}

CanvasTop& BuildTop(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasTop", canvas);
    auto& c = area.AddComponent<CanvasTop>();
    GameObject& money = ui::Placed("TextMoney", area.transform(), {0.5f, 1}, {0, -89}, {420, 100});
    c.TextMoney = &ui::AddRichText(money, 68);
    GameObject& per = ui::Placed("TextMoneyPer", area.transform(), {0.5f, 1}, {0, -355}, {520, 70});
    c.TextMoneyPer = &ui::AddRichText(per, 50);
    // It ends in the localized "Second": the language's face has the glyphs.
    c.TextMoneyPer->SetFont(std::string(LocalizationTable::DefaultFont()));
    // The badge is a child of the per-second text and the remaining time is a child of the badge,
    // so deactivating the badge hides its time too.
    GameObject& badge = ui::Placed("Badge5X", per.transform(), {1, 0.5f}, {10, 0}, {110, 110});
    ui::AddImage(badge, "ui/Badge_5X");
    ui::AddText(ui::Stretched("Text", badge.transform()), 44).SetText("5X");
    c.Badge5X = &badge;
    // The time left under the badge, as the speed-up shows its own under its button.
    GameObject& time =
        ui::Placed("TextProfit5XTime", badge.transform(), {0.5f, 0}, {0, -24}, {220, 50});
    c.TextProfit5XTime = &ui::AddText(time, 40);
    c.TextProfit5XTime->SetFont(std::string(LocalizationTable::FontNum));
    // Coins sparkle around the money while the five-fold profit runs.
    c.ParticleMain5X = ParticleEffects::Build("ParticleMain5X", &money.transform());
    return c;
}

CanvasTopRight& BuildTopRight(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasTopRight", canvas);
    auto& c = area.AddComponent<CanvasTopRight>();
    // The centre is 90 from both edges and half the button is 65, which leaves a margin of 25 at
    // the top and right.
    GameObject& option =
        ui::Placed("ButtonOption", area.transform(), {1, 1}, {-90, -90}, {130, 130});
    c.ButtonOption = &RoundButton(option, "ui/Icon_Option", "");
    c.RectTransformOption = &ui::Rect(option);
    return c;
}

CanvasBottomLeft& BuildBottomLeft(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasBottomLeft", canvas);
    auto& c = area.AddComponent<CanvasBottomLeft>();
    GameObject& speed =
        ui::Placed("ButtonSpeedUp", area.transform(), {0, 0}, {130, 150}, {160, 160});
    c.ButtonSpeedUp = &RoundButton(speed, "ui/Icon_SpeedUp", "Main_SpeedUp");
    c.RectTransformSpeedUp = &ui::Rect(speed);
    c.AnimatorSpeedUp = &ui::AddAnimator(speed, AnimationClips::AddSpeedUpButton, "Tips");
    // The time stands above the disc because the button's label already takes the place below it.
    GameObject& time =
        ui::Placed("TextSpeedUpTime", speed.transform(), {0.5f, 1}, {0, 24}, {220, 50});
    c.TextSpeedUpTime = &ui::AddText(time, 40);
    c.TextSpeedUpTime->SetFont(std::string(LocalizationTable::FontNum));
    return c;
}

CanvasBottom& BuildBottom(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasBottom", canvas);
    auto& c = area.AddComponent<CanvasBottom>();

    // The buy and shop buttons side by side with a clear gap, the shop's label too.
    GameObject& buy =
        ui::Placed("ButtonBuyLvMin", area.transform(), {0.5f, 0}, {-90, 420}, {330, 128});
    c.ButtonBuyLvMin = &ui::AddButton(buy, "ui/Button_Orange");
    c.RectTransformBuyLvMin = &ui::Rect(buy);
    c.TransformButtonBuyLvMin = &buy.transform();
    ui::AddImage(ui::Placed("Icon", buy.transform(), {0, 0.5f}, {62, 4}, {86, 86}), "ui/Icon_Buy");
    // Label and price share the height of the button: the label spans 5 to 49 above the middle and
    // the price 1 above to 49 below, which leaves 4 units between them.
    GameObject& title = ui::Placed("Label", buy.transform(), {0.5f, 0.5f}, {40, 27}, {220, 44});
    ui::AddLabel(title, "Main_Buy", 34).SetSmallestSize(ui::SmallestButtonText);
    GameObject& price = ui::Placed("Price", buy.transform(), {0.5f, 0.5f}, {56, -24}, {190, 50});
    ui::AddImage(ui::Placed("Coin", price.transform(), {0, 0.5f}, {-4, 0}, {40, 40}), "ui/Coin");
    c.TextLvMinCost = &ui::AddText(ui::Stretched("TextLvMinCost", price.transform()), 42);
    c.TextLvMinCost->SetFont(std::string(LocalizationTable::FontNum));

    GameObject& shop =
        ui::Placed("ButtonShop", area.transform(), {0.5f, 0}, {200, 420}, {140, 140});
    // The label is narrower than the default 260 because of the buy button, whose right edge is at
    // -90 + 165 = 75. Around 200, a width of 180 starts at 110 and stays clear; 260 would start at
    // 70 and overlap.
    c.ButtonShop = &RoundButton(shop, "ui/Icon_Shop", "Main_Shop", 180);
    c.RectTransformShop = &ui::Rect(shop);
    // The dot's centre is 14 inside the corner and its half size is 22, so it sticks out 8 units
    // past both edges.
    GameObject& tip = ui::Placed("ShopTip", shop.transform(), {1, 1}, {-14, -14}, {44, 44});
    ui::AddImage(tip, "ui/AttentionDot");
    ui::AddAnimator(tip, AnimationClips::AddAttentionDot, "Pulse");
    c.ShopTip = &tip;
    return c;
}

CanvasBottomRight& BuildBottomRight(Transform& canvas) {
    GameObject& area = ui::Stretched("CanvasBottomRight", canvas);
    auto& c = area.AddComponent<CanvasBottomRight>();
    // The glow has the same centre as the album button and is created first, so it lies behind it
    // and shows as a ring 50 units wide. As a child of the button it would cover the disc.
    GameObject& light = ui::Placed("Light", area.transform(), {1, 0}, {-130, 150}, {260, 260});
    ui::AddImage(light, "ui/Glow");
    ui::AddAnimator(light, AnimationClips::AddGlow, "Glow");
    c.Light = &light;
    c.RectTransformLight = &ui::Rect(light);
    GameObject& album =
        ui::Placed("ButtonAlbum", area.transform(), {1, 0}, {-130, 150}, {160, 160});
    c.ButtonAlbum = &RoundButton(album, "ui/Icon_Album", "Main_Album");
    c.RectTransformAlbum = &ui::Rect(album);
    GameObject& tip = ui::Placed("AlbumTip", album.transform(), {1, 1}, {-14, -14}, {44, 44});
    ui::AddImage(tip, "ui/AttentionDot");
    ui::AddAnimator(tip, AnimationClips::AddAttentionDot, "Pulse");
    c.AlbumTip = &tip;
    return c;
}

// The six areas all stretch over the whole canvas and so overlap. They get no picture of their own
// here, so give one to an area only with care: as a touch target it would block the buttons of the
// areas behind it.
CanvasMain& BuildCanvasMain(const PlaceGroup& board, SellGroup& sell) {
    GameObject& root = GameObject::Create("CanvasMain");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(10);
    auto& scaler = root.AddComponent<CanvasScaler>();
    // By height: every bucket's reference height is its camera's view height in
    // pixels at 100 a unit, so the buttons keep their place over the world on any shape.
    scaler.SetMatchWidthOrHeight(1);
    auto& main = root.AddComponent<CanvasMain>();
    main.CanvasScalerThis = &scaler;
    main.CanvasTopLeft = &BuildTopLeft(root.transform());
    main.CanvasTop = &BuildTop(root.transform());
    main.CanvasTopRight = &BuildTopRight(root.transform());
    main.CanvasBottomLeft = &BuildBottomLeft(root.transform());
    main.CanvasBottom = &BuildBottom(root.transform());
    main.CanvasBottomRight = &BuildBottomRight(root.transform());
    main.Sell = &sell;
    // Comes after the area builders, because the lists below dereference the pointers they
    // returned.
    auto& safe = root.AddComponent<SafeAreaFit>();
    safe.Scaler = &scaler;
    safe.TopAreas = {&ui::Rect(main.CanvasTopLeft->gameObject()),
                     &ui::Rect(main.CanvasTop->gameObject()),
                     &ui::Rect(main.CanvasTopRight->gameObject())};
    // The buy and shop buttons stand on the field well above any home bar (their lowest
    // label 300 units up); moving them would cover the board's lowest places.
    safe.BottomAreas = {&ui::Rect(main.CanvasBottomLeft->gameObject()),
                        &ui::Rect(main.CanvasBottomRight->gameObject())};
    // Four areas receive the board; the top left and top middle ones are not given it.
    main.CanvasTopRight->Board = &board;
    main.CanvasBottomLeft->Board = &board;
    main.CanvasBottom->Board = &board;
    main.CanvasBottomRight->Board = &board;
    return main;
}

// Sorting order 100 puts popups above the main canvas at 10. The scaler here keeps its default
// match, while the main canvas is matched by height.
void BuildPopupRoot() {
    GameObject& root = GameObject::Create("UIStation");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().SetSortingOrder(100);
    root.AddComponent<CanvasScaler>();
    // The hidden layer: popups parked here are inactive and draw nothing.
    GameObject& disable = ui::Stretched("Disable", root.transform());
    disable.SetActive(false);
    // Added last, when the canvas and the Disable layer already exist.
    root.AddComponent<UIStation>();
}

}  // namespace

// Only the main canvas is returned. Each call creates both roots anew, so call it once per scene.
CanvasMain& BuildUi(const PlaceGroup& board, SellGroup& sell) {
    CanvasMain& main = BuildCanvasMain(board, sell);
    BuildPopupRoot();
    return main;
}

}  // namespace dino
