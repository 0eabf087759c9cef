/*
 * Builds the object trees of three popups and of the album's entry in code, and hands the working
 * parts of each tree to the component on its root. A build function makes the root, adds the
 * component, then creates the children and stores pointers to those the component works with
 * later. RegisterAlbumTemplates gives these functions to ResourceStation under their names, so a
 * tree comes into being when its factory is called with a parent.
 */
#include "app/AlbumTemplates.h"

#include <string>

#include "app/PopupParts.h"
#include "app/UiBuilder.h"
#include "assets/AnimationClips.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementAlbum.h"
#include "popups/PopupAlbum.h"
#include "popups/PopupNewItem.h"
#include "popups/PopupShare.h"
#include "ui/GameTitle.h"

namespace dino {

using namespace platform;

namespace {

constexpr Color Gold = Color::Bytes(255, 196, 48);
constexpr Color Unlit = Color::Bytes(200, 178, 150);

// The gift track: eight slots in two rows of four, joined along each row by connectors
// that light up as the slots open; each slot's unlock level below it. A row of eight
// would leave each slot narrower than a finger; a finger finds each slot anywhere in
// FingerStep around it.
void BuildGiftTrack(PopupAlbum& popup, Transform& panel) {
    // With a step of 220 the four columns stand at x = -330, -110, 110 and 330, symmetrical about
    // the track's middle. Slot 6 has column 1 and row index 1, so it lands at (-110, -75). RowY
    // holds two rows, so DecorationGifts::Count must not pass 8: a ninth slot would read beyond
    // the array.
    constexpr int PerRow = 4;
    constexpr float Step = 220, RowY[] = {95, -75}, SlotSize = 100, FingerStep = 124;
    GameObject& track = ui::Placed("GiftTrack", panel, {0.5f, 1}, {0, -270}, {900, 300});
    for (int slot = 1; slot <= DecorationGifts::Count; ++slot) {
        const size_t k = static_cast<size_t>(slot - 1);
        const int column = (slot - 1) % PerRow;
        const float x = (column - 0.5f * (PerRow - 1)) * Step;
        const float y = RowY[(slot - 1) / PerRow];
        // The first slot of a row has no neighbour on its left, so LineOns is not set here for
        // slots 1 and 5 (indices 0 and 4); code that walks LineOns has to allow for that.
        if (column > 0) {
            const Vec2 at{x - Step / 2, y}, size{Step - SlotSize + 24, 14};
            ui::AddImage(ui::Placed("Line", track.transform(), {0.5f, 0.5f}, at, size), "")
                .SetColor(Unlit);
            GameObject& on = ui::Placed("LineOn", track.transform(), {0.5f, 0.5f}, at, size);
            ui::AddImage(on, "").SetColor(Gold);
            popup.LineOns[k] = &on;
        }
        GameObject& holder = ui::Placed("Slot" + std::to_string(slot), track.transform(),
                                        {0.5f, 0.5f}, {x, y}, {SlotSize, SlotSize});
        GameObject& circle = ui::Stretched("Circle", holder.transform());
        ui::AddImage(circle, "ui/Button_Round").SetColor(Unlit);
        // The lock is a child of the circle, so hiding Circles[k] takes the lock away with it.
        ui::AddImage(ui::Placed("Lock", circle.transform(), {0.5f, 0.5f}, {0, 0}, {60, 60}),
                     "ui/Icon_Lock");
        popup.Circles[k] = &circle;

        // Circle, item and gift fill the same square of the holder, and nothing here hides one of
        // them: the popup has to choose what the slot shows.
        GameObject& item = ui::Stretched("Item", holder.transform());
        popup.ItemImgs[k] = &ui::AddImage(item, "");
        popup.ItemImgs[k]->SetPreserveAspect(true);
        // Item and gift both get the wide touch area, since either may be the one on show. It goes
        // 12 past the slot on each side, and with slots 220 apart across and 170 down, two areas
        // do not meet.
        popup.ItemImgs[k]->SetMinHitSize({FingerStep, FingerStep});
        GameObject& gift = ui::Stretched("Gift", holder.transform());
        popup.GiftIcons[k] = &ui::AddImage(gift, "ui/Icon_Gift");
        popup.GiftIcons[k]->SetMinHitSize({FingerStep, FingerStep});
        ui::AddAnimator(gift, AnimationClips::AddAttentionDot, "Pulse");

        GameObject& number =
            ui::Placed("CircleNo", track.transform(), {0.5f, 0.5f}, {x, y - 72}, {Step, 44});
        popup.CircleNo[k] = &ui::AddText(number, 36, Color::White());
        popup.CircleNo[k]->SetText(std::to_string(DecorationGifts::UnlockLevel(slot)));
    }
}

GameObject& BuildAlbum(Transform* parent) {
    GameObject& root = ui::PopupRoot("PopupAlbum", parent);
    auto& popup = root.AddComponent<PopupAlbum>();
    GameObject& panel = ui::Panel(root.transform(), "ui/Panel", {980, 1720}, {0, -30});
    popup.RectTransformGroup = &ui::Rect(panel);
    ui::Header(panel.transform(), "Album_Title", 20);
    popup.ButtonX = &ui::CloseButton(panel.transform());
    BuildGiftTrack(popup, panel.transform());
    ui::Body(panel.transform(), "Album_Gifts", {0, 370}, {860, 64}).SetFontSize(36);

    // The list shows through its own rectangle; entries are laid out in its content.
    GameObject& list =
        ui::Placed("ScrollRectAlbum", panel.transform(), {0.5f, 0.5f}, {0, -237.5f}, {900, 1135});
    ui::AddImage(list, "", true).SetColor(Color::Bytes(236, 214, 180));
    list.AddComponent<RectMask>();
    GameObject& content = ui::Element("Content", list.transform());
    // The content hangs from the list's top edge and takes its full width. With a size delta of 0
    // its height is 0 until the entries are laid out, and the pivot at the top makes it grow
    // downwards from there.
    ui::Rect(content).SetAnchors({0, 1}, {1, 1});
    ui::Rect(content).SetPivot({0.5f, 1});
    ui::Rect(content).SetAnchoredPosition({0, 0});
    ui::Rect(content).SetSizeDelta({0, 0});
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.content = &ui::Rect(content);
    popup.ScrollRectAlbum = &scroll;
    // Four columns of 220 take 880 of the list's 900. The card of BuildElementAlbum is 206 by 250,
    // so a cell leaves 14 between cards across and 20 down; change the two together.
    popup.GridColumns = 4;
    popup.GridCell = {220, 270};
    return root;
}

GameObject& BuildElementAlbum(Transform* parent) {
    // Parent is dereferenced here, so this factory must not be called with a null one.
    GameObject& root = ui::Element("ElementAlbum", *parent);
    auto& entry = root.AddComponent<ElementAlbum>();
    ui::AddImage(ui::Placed("Card", root.transform(), {0.5f, 0.5f}, {0, 0}, {206, 250}),
                 "ui/Panel_Slot");
    GameObject& picture =
        ui::Placed("ImageDinosaur", root.transform(), {0.5f, 0.5f}, {0, 24}, {176, 176});
    entry.ImageDinosaur = &ui::AddImage(picture, "");
    entry.ImageDinosaur->SetPreserveAspect(true);
    GameObject& level = ui::Placed("Level", root.transform(), {0.5f, 0.5f}, {-58, -88}, {72, 72});
    ui::AddImage(level, "ui/LevelStar");
    GameObject& levelText = ui::Stretched("TextLevel", level.transform());
    entry.TextLevel = &ui::AddText(levelText, 34);
    entry.TextLevel->SetFont(std::string(LocalizationTable::FontNum));
    GameObject& share =
        ui::Placed("ButtonShare", root.transform(), {0.5f, 0.5f}, {58, -88}, {72, 72});
    ui::FingerTarget(ui::AddImage(share, "ui/Icon_Share", true));
    entry.ButtonShare = &share.AddComponent<Button>();
    return root;
}

GameObject& BuildNewItem(Transform* parent) {
    GameObject& root = ui::PopupRoot("PopupNewItem", parent);
    auto& popup = root.AddComponent<PopupNewItem>();
    GameObject& panel = ui::Panel(root.transform(), "ui/Panel", {900, 1000});
    GameObject& banner = ui::Header(panel.transform(), "NewItem_Title", 20);
    // The banner and the picture below have an animator each, so the title's reveal and the icon's
    // entrance can be played independently.
    popup.AnimatorNew = &banner.AddComponent<Animator>();
    AnimationClips::AddPopupReveal(*popup.AnimatorNew);

    GameObject& holder =
        ui::Placed("ItemParent", panel.transform(), {0.5f, 0.5f}, {0, 120}, {440, 440});
    ui::AddImage(ui::Stretched("Glow", holder.transform()), "ui/Glow");
    popup.ParticleStarParent = &holder.transform();
    GameObject& item =
        ui::Placed("ImageItem", holder.transform(), {0.5f, 0.5f}, {0, 0}, {320, 320});
    popup.ImageItem = &ui::AddImage(item, "");
    popup.ImageItem->SetPreserveAspect(true);
    popup.AnimatorAddItem = &item.AddComponent<Animator>();
    AnimationClips::AddNewDecorationIcon(*popup.AnimatorAddItem);

    GameObject& name =
        ui::Placed("TextDecorationName", panel.transform(), {0.5f, 0.5f}, {0, -180}, {780, 90});
    popup.TextDecorationName = &ui::AddText(name, 64, ui::TextBrown, false);
    popup.TextMoneyAddTip = &ui::Body(panel.transform(), "NewItem_Tip", {0, -290}, {780, 110});
    popup.ButtonX = &ui::CloseButton(panel.transform());
    return root;
}

GameObject& BuildShare(Transform* parent) {
    GameObject& root = ui::PopupRoot("PopupShare", parent);
    auto& popup = root.AddComponent<PopupShare>();
    GameObject& panel = ui::Panel(root.transform(), "ui/Panel", {900, 1160});
    popup.RectTransformGroup = &ui::Rect(panel);
    ui::Header(panel.transform(), "Share_Title", 20);

    GameObject& photo = ui::Placed("Photo", panel.transform(), {0.5f, 0.5f}, {0, 110}, {700, 560});
    popup.Photo = &ui::AddImage(photo, "", true);
    // The photo fills its 700 by 560 frame even when its picture has another shape; keeping the
    // aspect would leave bars at the edges.
    popup.Photo->SetPreserveAspect(false);
    GameObject& holder =
        ui::Placed("DinosaurParent", photo.transform(), {0.5f, 0.5f}, {0, -30}, {420, 420});
    popup.RectTransformDinosaurParent = &ui::Rect(holder);

    GameObject& name =
        ui::Placed("TextDinosaurName", panel.transform(), {0.5f, 0.5f}, {0, -250}, {780, 90});
    popup.TextDinosaurName = &ui::AddText(name, 64, ui::TextBrown, false);
    popup.Logo = &ui::Logo(panel.transform(), AtlasStation::Instance().GetSceneSprite("ui/Logo"),
                           {0.5f, 0}, {0, 120}, 380)
                      .gameObject();
    popup.ButtonShare = &ui::WideButton(panel.transform(), "ButtonShare", "ui/Button_Blue",
                                        "NewDinosaur_Share", {0, -420});
    popup.ButtonX = &ui::CloseButton(panel.transform());
    return root;
}

}  // namespace

// Passes the functions themselves and builds nothing yet. It has to run before one of these names
// is requested from the station.
void RegisterAlbumTemplates() {
    ResourceStation& station = ResourceStation::Instance();
    station.RegisterTemplate(Bundle::UI, "PopupAlbum", BuildAlbum);
    station.RegisterTemplate(Bundle::UI, "PopupNewItem", BuildNewItem);
    station.RegisterTemplate(Bundle::UI, "PopupShare", BuildShare);
    station.RegisterTemplate(Bundle::Element, "ElementAlbum", BuildElementAlbum);
}

}  // namespace dino
