/*
 * Keeps the views of one board cell: its dinosaur or box, its tile and its level badge. New
 * objects come from the scene's pool and are linked both ways, the place pointing at the object
 * and the object told its place through SetPlace. The swap and move methods rewire those links
 * between two places without taking anything from the pool. ShowLevel derives the badge from the
 * links as they stand, so links have to be right before it runs.
 */
#include "board/Place.h"

#include <algorithm>
#include <string>

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/Box.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/LevelColorTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/WorldText.h"

namespace dino {

using platform::Log;
using platform::Vec3;

// The offset is added in world space, so it does not shrink with the place: a place at (2, 3)
// scaled to 0.65 still gives (2.5, 2).
Vec3 Place::Finger_Position() const {
    return transform().position() + Vec3{0.5f, -1, 0};
}
Vec3 Place::Click_Position() const {
    return transform().position() + Vec3{1.5f, -1, 0};
}
Vec3 Place::OpenBox_Position() const {
    return transform().position() + Vec3{1.1f, -1, 0};
}

// Sets only this side of the link. The caller also has to call SetPlace on the dinosaur and clear
// the place it came from; null empties this place.
void Place::SetDinosaur(::dino::Dinosaur* dinosaur, bool showLevel) {
    Dinosaur = dinosaur;
    if (Dinosaur && Dinosaur->TransformRoot) Dinosaur->TransformRoot->SetParent(&transform(), true);
    if (showLevel) ShowLevel();
}

void Place::SetBox(::dino::Box* box) {
    Box = box;
    if (Box) Box->SetParent(&transform());
    // With a box set, ShowLevel switches the badge off, whatever dinosaur pointer is still here.
    ShowLevel();
}

::dino::Dinosaur* Place::TakeDinosaur() {
    auto* dinosaur = Board->Context->Pool->Get<::dino::Dinosaur>(
        Bundle::Game, "Dinosaur", FileExtension::Template, &transform());
    if (dinosaur == nullptr)
        Log::Error("Place {0}: no dinosaur object could be taken", PlaceID);
    else
        dinosaur->Board = Board;
    return dinosaur;
}

// Resetting the scale is optional because the tutorial's clone keeps the scale it came with.
void Place::SeatDinosaur(::dino::Dinosaur& dinosaur, bool resetScale) {
    platform::Transform* root = dinosaur.TransformRoot;
    if (root == nullptr) return;
    root->SetLocalPosition({0, 0, 0});
    if (resetScale) root->SetLocalScale(Common::DinosaurScale);
}

::dino::Dinosaur* Place::CloneDinosaur(std::string_view id, bool isRun) {
    return BuyDinosaur(id, isRun);
}

::dino::Dinosaur* Place::BuyDinosaur(std::string_view id, bool isRun) {
    ::dino::Dinosaur* dinosaur = TakeDinosaur();
    if (dinosaur == nullptr) return nullptr;
    SetDinosaur(dinosaur, true);
    dinosaur->SetPlace(this);
    SeatDinosaur(*dinosaur, true);
    dinosaur->SetData(id, isRun);
    // Presented last, so the dinosaur is already linked, seated and filled with data when the
    // event goes out.
    Board->Context->Actions->Present(
        {.Type = GameEventType::DinosaurPlaced, .DinosaurID = id, .PlaceID = PlaceID});
    return dinosaur;
}

::dino::Dinosaur* Place::BuyLvMinDinosaur(std::string_view id) {
    ::dino::Dinosaur* dinosaur = TakeDinosaur();
    if (dinosaur == nullptr) return nullptr;
    // Here the data is set before the links, and SetDinosaur gets false, so this method does not
    // redraw the badge itself.
    dinosaur->SetDataBuyMin(id);
    dinosaur->SetPlace(this);
    SetDinosaur(dinosaur, false);
    SeatDinosaur(*dinosaur, true);
    Board->Context->Actions->Present(
        {.Type = GameEventType::DinosaurPlaced, .DinosaurID = id, .PlaceID = PlaceID});
    return dinosaur;
}

::dino::Dinosaur* Place::TutorialCloneDinosaur(std::string_view id, bool isRun) {
    ::dino::Dinosaur* dinosaur = TakeDinosaur();
    if (dinosaur == nullptr) return nullptr;
    SetDinosaur(dinosaur, true);
    dinosaur->SetPlace(this);
    SeatDinosaur(*dinosaur, false);
    // Unlike BuyDinosaur, this path presents no DinosaurPlaced event.
    dinosaur->TutorialSetData(id, isRun);
    return dinosaur;
}

bool Place::CloneBox(BoxType boxType, std::string_view id) {
    auto* box = Board->Context->Pool->Get<::dino::Box>(Bundle::Game, "Box", FileExtension::Template,
                                                       &transform());
    // Returning before SetBox leaves the place as it was; the board's restore uses the false to
    // clear the model's record.
    if (box == nullptr) {
        Log::Error("Place {0}: no box object could be taken", PlaceID);
        return false;
    }
    box->SetContext(*Board->Context);
    SetBox(box);
    box->ResetlocalPosition();
    box->ResetlocalScale();
    box->SetBox(boxType, id);
    box->SetPlace(this);
    return true;
}

void Place::Swap_Dinosaur_Box(Place& other) {
    ::dino::Box* box = Box;
    ::dino::Dinosaur* dinosaur = other.Dinosaur;
    if (box == nullptr || dinosaur == nullptr) return;
    other.Dinosaur = nullptr;
    other.SetBox(box);
    box->SetPlace(&other);
    box->Swapped = true;
    // Cleared before SetDinosaur, because ShowLevel hides the badge for as long as Box is set.
    Box = nullptr;
    SetDinosaur(dinosaur, true);
    dinosaur->SetPlace(this);
    other.ShowLevel();
}

void Place::Swap_Dinosaur_Dinosaur(Place& other) {
    ::dino::Dinosaur* mine = Dinosaur;
    ::dino::Dinosaur* theirs = other.Dinosaur;
    // Both pointers were read before either place changes; otherwise the first SetDinosaur would
    // overwrite the one still needed.
    if (mine == nullptr || theirs == nullptr) return;
    SetDinosaur(theirs, true);
    theirs->SetPlace(this);
    other.SetDinosaur(mine, true);
    mine->SetPlace(&other);
}

void Place::DinosaurMoveEmpty(Place& other) {
    ::dino::Dinosaur* dinosaur = other.Dinosaur;
    // The IsEmpty test also covers a drop on the dinosaur's own place, which is not empty and so
    // stays untouched.
    if (dinosaur == nullptr || !IsEmpty()) return;
    // Emptying the source with showLevel true also takes its badge away.
    other.SetDinosaur(nullptr, true);
    SetDinosaur(dinosaur, true);
    dinosaur->SetPlace(this);
}

bool Place::HasIdleDinosaur() const {
    return Dinosaur && Dinosaur->GetNowState() == DinosaurState::Idle && !Dinosaur->InLesson();
}

bool Place::HasIdleLessonDinosaur() const {
    return Dinosaur && Dinosaur->GetNowState() == DinosaurState::Idle && Dinosaur->InLesson();
}

bool Place::IsOnPlace(const platform::BoxCollider2D& collider) const {
    return BoxCollider2DCheckRange &&
           BoxCollider2DCheckRange->bounds().Intersects(collider.bounds());
}

// Refreshes two fields of a member and returns a reference to it, so the next call overwrites what
// an earlier caller still refers to.
const PlaceSaveState& Place::PlaceSaveStateNow() {
    PlaceSaveStateTemp.DinosaurID = Dinosaur ? Dinosaur->ID : std::string();
    PlaceSaveStateTemp.BoxType = Box ? Box->BoxType : BoxType::None;
    return PlaceSaveStateTemp;
}

void Place::SetScale(float scale) {
    transform().SetLocalScale({scale, scale, scale});
    if (Badge == nullptr) return;
    const float world = transform().lossyScale().x * BadgeScale;
    // Enlarges the badge to make up for a small place. With BadgeScale 1 and a world scale of
    // 0.65, k is 1.3 / 0.65 = 2, and the badge ends at 0.65 * 2 = 1.3 in the world. The max with 1
    // keeps larger badges from shrinking, and a world scale of zero or less skips the division.
    const float k =
        world > 0 ? BadgeScale * std::max(1.0f, LeastBadgeWorldScale / world) : BadgeScale;
    Badge->transform().SetLocalScale({k, k, 1});
}

void Place::ShowLevel() {
    // An empty ID means the dinosaur has no kind to look up yet, so it is drawn like a place
    // without one.
    if (Dinosaur == nullptr || Box != nullptr || Dinosaur->ID.empty()) {
        if (Badge) Badge->SetActive(false);
        if (TextNumberPlace) TextNumberPlace->SetText("");
        return;
    }
    ResourceStation& station = *Board->Context->Resources;
    const DinosaurTable* dinosaurs = station.LoadJson<DinosaurTable>();
    // Without the table the badge shows level 1.
    const int level = dinosaurs ? dinosaurs->Level(Dinosaur->ID) : 1;
    const std::string levelText = std::to_string(level);
    if (Badge) Badge->SetActive(true);
    if (TextNumberPlace) TextNumberPlace->SetText(levelText);
    if (SpriteRendererNumberPlace) {
        const LevelColorTable* colors = station.LoadJson<LevelColorTable>();
        if (colors) SpriteRendererNumberPlace->SetColor(colors->PlaceColor(levelText));
    }
}

// The index is not range-checked and must be 0, 1 or 2; a missing sprite leaves the present tile.
void Place::SetTile(int index) {
    if (SpriteRendererPlace && SpritesPlace[static_cast<size_t>(index)])
        SpriteRendererPlace->SetSprite(SpritesPlace[static_cast<size_t>(index)]);
}

void Place::ShowSameID() {
    SetTile(1);
}
void Place::ShowMergeTarget() {
    SetTile(2);
}
void Place::CancelSameID() {
    SetTile(0);
}

}  // namespace dino
