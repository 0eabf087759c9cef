/*
 * Keeps a dinosaur's kind, its pictures and its place in the frame tick together, and passes
 * touches on to the current state. Each set-up method calls TakeId, then SetSprite, and switches
 * the state last, so the first state starts with its id and figure ready. LeaveTick is the
 * counterpart of TakeId and runs on the way to the pool and on destruction. Shared services are
 * reached through the board's context, so Board has to be set before any set-up method is called.
 */
#include "dinosaur/Dinosaur.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "data/DinosaurTable.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Color;
using platform::PointerEventData;
using platform::Vec3;

SceneContext* Dinosaur::Scene() const {
    return Board ? Board->Context : nullptr;
}

void Dinosaur::OnDestroy() {
    LeaveTick();
}

// Left registered, a pooled or destroyed dinosaur would still be called by the frame tick and the
// speed-up.
void Dinosaur::LeaveTick() {
    SceneContext* scene = Scene();
    if (scene == nullptr) return;
    scene->Updates->RemoveFromList(this);
    scene->Boosts->speedUp().UnRegisterCD(this);
}

// Other cool-downs are ignored. A change that comes while there is no figure is not lost, since
// SetSprite asks for the current speed when it fetches one.
void Dinosaur::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::SpeedUp && AnimatorDinosaur)
        AnimatorDinosaur->SetSpeed(isRunning ? 2.0f : 1.0f);
}

bool Dinosaur::IsActive() const {
    return TransformRoot != nullptr && TransformRoot->gameObject().activeInHierarchy();
}

// ---- touches ----

void Dinosaur::OnPointerDown(PointerEventData& e) {
    // The state reacts first; the touch is then announced whatever the state made of it.
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnPointerDown(e); });
    if (SceneContext* scene = Scene())
        scene->Actions->Present({.Type = GameEventType::DinosaurTouched});
}

void Dinosaur::OnBeginDrag(PointerEventData& e) {
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnBeginDrag(e); });
}

void Dinosaur::OnDrag(PointerEventData& e) {
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnDrag(e); });
}

void Dinosaur::OnEndDrag(PointerEventData& e) {
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnEndDrag(e); });
}

void Dinosaur::OnPointerUp(PointerEventData& e) {
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnPointerUp(e); });
}

// ---- set-up ----

void Dinosaur::TakeId(std::string_view id) {
    // The copy is made before the assignment, so a view into the present ID is still read
    // correctly. The set-up methods go on with ID, not with the view.
    ID = std::string(id);
    SceneContext& scene = *Scene();
    // A merge sets up its product on the same object without LeaveTick in between, so a dinosaur
    // may be added here while it is already listed.
    scene.Updates->AddToList(this);
    scene.Boosts->speedUp().RegisterCD(this);
}

void Dinosaur::SetData(std::string_view id, bool isRun) {
    TakeId(id);
    if (Place) Place->SetDinosaur(this, true);
    SetSprite(ID);
    SetState(isRun ? DinosaurState::RecoverRun : DinosaurState::Idle);
}

void Dinosaur::TutorialSetData(std::string_view id, bool isRun) {
    TakeId(id);
    if (Place) Place->SetDinosaur(this, true);
    SetSprite(ID);
    if (const SceneContext* scene = Scene(); scene && scene->PurchaseFrom) {
        // This has to follow SetSprite, which puts the figure back to its local origin.
        // MoveToPlace then takes this point as the start of its flight.
        const platform::Vec2 from = scene->PurchaseFrom();
        TransformDinosaurAnimate->SetPosition({from.x, from.y, 0});
    }
    // Set before the state switch, so that the first state already acts under the lesson's rules.
    inLesson_ = true;
    SetState(isRun ? DinosaurState::RecoverRun : DinosaurState::MoveToPlace);
}

void Dinosaur::SetInLesson(bool inLesson) {
    inLesson_ = inLesson;
    const DinosaurState now = GetNowState();
    // Other states are left to finish, since starting a drag or a merge again would repeat its
    // actions.
    if (now == DinosaurState::Idle || now == DinosaurState::Running) SetState(now);
}

void Dinosaur::SetDataBuyMin(std::string_view id) {
    TakeId(id);
    SetSprite(ID);
    SetState(DinosaurState::MoveToPlace);
}

void Dinosaur::SetSprite(std::string_view id) {
    SceneContext& scene = *Scene();
    if (AnimatorDinosaur) {
        // The old figure goes back before anything can fail, so a kind without a record doesn't
        // keep showing the previous one. The cleared pointer also covers the early returns below.
        scene.Pool->Recover(&AnimatorDinosaur->gameObject());
        AnimatorDinosaur = nullptr;
    }
    ChangeSpriteAlpha(0);
    const DinosaurTable* table = scene.Resources->LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    const std::string& asset = table->Asset(id);
    if (asset.empty()) {
        platform::Log::Error("Dinosaur: the kind \"{}\" has no record; it has no picture", id);
        return;
    }
    const platform::Sprite* still = scene.Atlas->GetSprite(Bundle::DinosaurSpriteAtlas, asset);
    SpriteRendererDinosaurL->SetSprite(still);
    SpriteRendererDinosaurR->SetSprite(still);
    TransformDinosaurAnimate->SetLocalPosition({});
    AnimatorDinosaur = scene.Pool->Get<platform::Animator>(
        Bundle::DinosaurAnimate, asset, FileExtension::Template, TransformAnimateParent);
    if (AnimatorDinosaur == nullptr) return;
    // A pooled figure may still carry the offset and scale of its last use.
    AnimatorDinosaur->transform().SetLocalPosition({});
    AnimatorDinosaur->transform().SetLocalScale({1, 1, 1});
    // A figure fetched while the speed-up runs starts at double speed at once instead of waiting
    // for the next change.
    OnRunningChange(scene.Boosts->speedUp().IsRunning(), CoolDownType::SpeedUp);
}

// ---- shared by the states ----

void Dinosaur::ChangeSpriteAlpha(float a) {
    SpriteRendererDinosaurL->SetColor(Color{1, 1, 1, a});
    // Where two pictures at 0.5 overlap they would cover 0.75, so the right one is dropped for any
    // alpha below 1.
    SpriteRendererDinosaurR->SetColor(Color{1, 1, 1, a < 1 ? 0.0f : 1.0f});
}

void Dinosaur::ShowAnimate(bool show) {
    TransformDinosaurAnimate->gameObject().SetActive(show);
}

void Dinosaur::SetDragLayer(bool dragging) {
    SortingGroupAnimate->SetSortingLayer(dragging ? platform::SortingLayer::DragDinosaur
                                                  : platform::SortingLayer::Dinosaur);
}

// Pressed at (5, 3) with the figure at (4, 1), the spacing is (1, 2); when the finger reaches (7,
// 6), DragMove puts the figure at (6, 4).
void Dinosaur::MathMouseSpacing(const PointerEventData& e) {
    const Vec3 figure = TransformDinosaurAnimate->position();
    MouseSpacing = {e.worldPosition.x - figure.x, e.worldPosition.y - figure.y};
}

void Dinosaur::DragMove(const PointerEventData& e) {
    TransformDinosaurAnimate->SetPosition(
        {e.worldPosition.x - MouseSpacing.x, e.worldPosition.y - MouseSpacing.y, 0});
}

bool Dinosaur::IsMaxDinosaur() const {
    const SceneContext* scene = Scene();
    // Without a board the answer is false.
    return scene != nullptr && scene->Data->IsMaxDinosaur(ID);
}

void Dinosaur::MoveOut() {
    // The pool hands the object out again as a new dinosaur.
    inLesson_ = false;
    // Leaving the tick needs Board, which stays set here, and comes before Recover so that the
    // pool receives an object no list still calls.
    LeaveTick();
    if (SceneContext* scene = Scene()) scene->Pool->Recover(&gameObject());
}

}  // namespace dino
