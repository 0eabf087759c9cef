/*
 * Builds the grid of entries and the gift slots on the first Show, and on every Show brings both
 * up to date with the saved game. Create makes the entries and the click handlers; CheckHave and
 * RefreshFurniture then only change how existing objects look. Each gift object is given its
 * decoration's name, and DoOpenGift turns that name back into a decoration on a tap, so renaming
 * those objects would break the taps. Hide releases the album's action in UIStation.
 */
#include "popups/PopupAlbum.h"

#include <string>
#include <vector>

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/DecorationAttribute.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTriggerListener.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ElementAlbum.h"
#include "save/PlayerDataSystem.h"
#include "ui/CanvasBottomRight.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

namespace {

// The canvas is looked up at each call and may be absent, in which case there is no hint to
// refresh.
void RefreshAlbumButton() {
    if (auto* button = platform::World::Get().FindObjectOfType<CanvasBottomRight>())
        button->ShowTip();
}

void SetActive(platform::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}

// An image is switched through its game object, so RefreshFurniture can treat both kinds of slot
// array alike. As above, a slot the template left null is skipped.
void SetActive(platform::Image* image, bool active) {
    if (image) image->gameObject().SetActive(active);
}

}  // namespace

void PopupAlbum::PopShow(const PopupArgs&) {
    UIStation::Instance().Show<PopupAlbum>();
}

void PopupAlbum::Start() {
    if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

// The flag keeps a second Show from appending the same entries again and doubling the grid.
void PopupAlbum::Create() {
    if (created_) return;
    created_ = true;
    CreateEntries();
    CreateGiftTrack();
}

void PopupAlbum::CreateEntries() {
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!table || !ScrollRectAlbum || !ScrollRectAlbum->content) return;
    platform::RectTransform& content = *ScrollRectAlbum->content;
    const std::vector<std::string> ids = table->GetStageDinosaurList(Common::NowStage());
    const int columns = GridColumns > 0 ? GridColumns : 1;
    // Rounds up so that a part-filled last row still counts: 10 ids in 4 columns give (10 + 3) / 4
    // = 3 rows, and no ids give 0.
    const int rows = (static_cast<int>(ids.size()) + columns - 1) / columns;
    content.SetSizeDelta({content.sizeDelta().x, rows * GridCell.y});
    // The centre of the first column, measured from the content's middle: with 4 columns of 220 it
    // is -330, and the others follow at -110, 110 and 330.
    const float left = -0.5f * (columns - 1) * GridCell.x;
    for (size_t i = 0; i < ids.size(); ++i) {
        auto* entry = UIStation::Instance().LoadElement<ElementAlbum>(ElementAlbum::ClassName,
                                                                      &content.transform());
        // Positions come from i, not from the number of entries made, so an entry that fails to
        // load leaves a gap and shifts no other.
        if (!entry) continue;
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        // Offsets run down from the top edge to the cell's centre. With the default grid, i = 5 is
        // column 1, row 1, placed at x = -110, y = -390.
        if (auto* rect = entry->gameObject().GetComponent<platform::RectTransform>())
            rect->Place({0.5f, 1}, {left + column * GridCell.x, -(row + 0.5f) * GridCell.y},
                        GridCell);
        entry->SetData(ids[i]);
        entry->CheckHave();
        ElementAlbums.push_back(entry);
    }
}

void PopupAlbum::CreateGiftTrack() {
    AtlasStation& atlas = AtlasStation::Instance();
    for (int slot = 1; slot <= DecorationGifts::Count; ++slot) {
        const size_t k = static_cast<size_t>(slot - 1);
        DecorationAttribute attribute{FeatureDeco::None, "None", {0, 0}};
        // The attribute above is a placeholder for Retrieve to fill. A slot whose decoration is
        // not found gets no sprite, name or click handler.
        if (!DecorationAttribute::Retrieve(DecorationGifts::Decoration(slot), attribute)) continue;
        if (CircleNo[k]) CircleNo[k]->SetFont(std::string(LocalizationTable::FontNum));
        const std::string name(attribute.Name());
        if (ItemImgs[k]) ItemImgs[k]->SetSprite(atlas.GetSprite(Bundle::BackgroundIconAtlas, name));
        // The owned picture and the gift icon share one name and one handler; DoOpenGift tells the
        // two cases apart by asking the save, not by which image was tapped.
        for (platform::Image* target : {ItemImgs[k], GiftIcons[k]}) {
            if (!target) continue;
            target->gameObject().SetName(name);
            target->SetRaycastTarget(true);
            platform::EventTriggerListener::Get(target->gameObject()).onClick =
                [this](platform::GameObject& clicked) { DoOpenGift(clicked); };
        }
    }
}

void PopupAlbum::Show() {
    GUIBase::Show();
    // Must run before CheckHave and RefreshFurniture, which work on the entries and sprites it
    // sets up.
    Create();
    if (RectTransformGroup) ShowPopupScale(*RectTransformGroup);
    CheckHave();
    RefreshFurniture();
    RefreshAlbumButton();
}

void PopupAlbum::CheckHave() {
    for (ElementAlbum* entry : ElementAlbums) entry->CheckHave();
}

void PopupAlbum::RefreshFurniture() {
    const auto* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (!table) return;
    const int stage = Common::NowStage();
    for (int slot = 1; slot <= DecorationGifts::Count; ++slot) {
        const size_t k = static_cast<size_t>(slot - 1);
        const DecorationGifts::SlotState state =
            DecorationGifts::State(PlayerDataSystem::Instance(), *table, stage, slot);
        // Available counts as open too, so the connector lights and the locked marker goes as soon
        // as the gift can be claimed, before it is taken.
        const bool open = state != DecorationGifts::SlotState::Locked;
        // The first slot has no connector before it.
        if (slot > 1) SetActive(LineOns[k], open);
        SetActive(Circles[k], !open);
        SetActive(ItemImgs[k], state == DecorationGifts::SlotState::Owned);
        SetActive(GiftIcons[k], state == DecorationGifts::SlotState::Available);
    }
}

void PopupAlbum::DoOpenGift(platform::GameObject& clicked) {
    Log::Info("Album: gift {0} tapped", clicked.name());
    FeatureDeco decoration = FeatureDeco::None;
    if (!DecorationAttribute::FromName(clicked.name(), decoration)) {
        Log::Error("Album: {0} is not a decoration", clicked.name());
        return;
    }
    // An owned decoration only has its popup shown again; returning here keeps it from being
    // claimed a second time.
    if (BackgroundSystem::HadFurniture(PlayerDataSystem::Instance(), decoration)) {
        GameActions::Instance().Present({.Type = GameEventType::PopupRequested,
                                         .Decoration = decoration,
                                         .Popup = PopupKind::NewItem});
        return;
    }
    // The new-item popup follows the claim's event.
    if (!GameActions::Instance().ClaimGift(decoration)) return;
    // Reached only after a successful claim: the slot changes from gift to decoration and the
    // button's hint is brought up to date.
    RefreshFurniture();
    RefreshAlbumButton();
}

// Adds the button press to the common way out; releasing the action is left to Hide, so it happens
// however the album is hidden.
void PopupAlbum::Close() {
    GameActions::Instance().PressButton(ButtonKind::No);
    Hide();
}

void PopupAlbum::Hide() {
    UIStation::Instance().RemoveAction(UI::Album);
    RefreshAlbumButton();
    GUIBase::Hide();
}

}  // namespace dino
