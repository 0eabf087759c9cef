#include "dinosaur/Dinosaur.h"

#include "actions/GameActions.h"
#include "assets/AtlasStation.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "data/DinosaurTable.h"
#include "economy/Boosts.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/World.h"
#include "save/PlayerDataSystem.h"
#include "ui/CanvasBottom.h"

namespace dino {

using platform::Color;
using platform::PointerEventData;
using platform::Vec3;

void Dinosaur::Awake() {
    Boosts::SpeedUpSystem().RegisterCD(this);
}

void Dinosaur::OnDestroy() {
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFromList(this);
    if (Boosts::HasInstance()) Boosts::SpeedUpSystem().UnRegisterCD(this);
}

void Dinosaur::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::SpeedUp && AnimatorDinosaur)
        AnimatorDinosaur->SetSpeed(isRunning ? 2.0f : 1.0f);
}

bool Dinosaur::IsActive() const {
    return TransformRoot != nullptr && TransformRoot->gameObject().activeInHierarchy();
}

// ---- touches ----

void Dinosaur::OnPointerDown(PointerEventData& e) {
    DinosaurStateContext.Run([&e](IDinosaurState& state) { state.OnPointerDown(e); });
    GameActions::Instance().Present({.Type = GameEventType::DinosaurTouched});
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
    ID = std::string(id);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    if (!data.HaveDinosaur(ID)) data.AddDinosaurHave(ID);
    UpdateSystem::Instance().AddToList(this);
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
    if (const auto* bottom = platform::World::Get().FindObjectOfType<CanvasBottom>())
        TransformDinosaurAnimate->SetPosition(bottom->BuyButtonPos());
    inLesson_ = true;
    SetState(isRun ? DinosaurState::RecoverRun : DinosaurState::MoveToPlace);
}

void Dinosaur::SetInLesson(bool inLesson) {
    inLesson_ = inLesson;
    const DinosaurState now = GetNowState();
    if (now == DinosaurState::Idle || now == DinosaurState::Running) SetState(now);
}

void Dinosaur::SetDataBuyMin(std::string_view id) {
    TakeId(id);
    SetSprite(ID);
    SetState(DinosaurState::MoveToPlace);
}

void Dinosaur::SetSprite(std::string_view id) {
    if (AnimatorDinosaur) {
        PoolSystem::Instance().Recover(&AnimatorDinosaur->gameObject());
        AnimatorDinosaur = nullptr;
    }
    ChangeSpriteAlpha(0);
    const DinosaurTable* table = ResourceStation::Instance().LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    const std::string& asset = table->Asset(id);
    if (asset.empty()) {
        platform::Log::Error("Dinosaur: the kind \"{}\" has no record; it has no picture", id);
        return;
    }
    const platform::Sprite* still =
        AtlasStation::Instance().GetSprite(Bundle::DinosaurSpriteAtlas, asset);
    SpriteRendererDinosaurL->SetSprite(still);
    SpriteRendererDinosaurR->SetSprite(still);
    TransformDinosaurAnimate->SetLocalPosition({});
    AnimatorDinosaur = PoolSystem::Instance().Get<platform::Animator>(
        Bundle::DinosaurAnimate, asset, FileExtension::Template, TransformAnimateParent);
    if (AnimatorDinosaur == nullptr) return;
    AnimatorDinosaur->transform().SetLocalPosition({});
    AnimatorDinosaur->transform().SetLocalScale({1, 1, 1});
    OnRunningChange(Boosts::SpeedUpSystem().IsRunning(), CoolDownType::SpeedUp);
}

// ---- shared by the states ----

void Dinosaur::ChangeSpriteAlpha(float a) {
    SpriteRendererDinosaurL->SetColor(Color{1, 1, 1, a});
    SpriteRendererDinosaurR->SetColor(Color{1, 1, 1, a < 1 ? 0.0f : 1.0f});
}

void Dinosaur::ShowAnimate(bool show) {
    TransformDinosaurAnimate->gameObject().SetActive(show);
}

void Dinosaur::SetDragLayer(bool dragging) {
    SortingGroupAnimate->SetSortingLayer(dragging ? platform::SortingLayer::DragDinosaur
                                                  : platform::SortingLayer::Dinosaur);
}

void Dinosaur::MathMouseSpacing(const PointerEventData& e) {
    const Vec3 figure = TransformDinosaurAnimate->position();
    MouseSpacing = {e.worldPosition.x - figure.x, e.worldPosition.y - figure.y};
}

void Dinosaur::DragMove(const PointerEventData& e) {
    TransformDinosaurAnimate->SetPosition(
        {e.worldPosition.x - MouseSpacing.x, e.worldPosition.y - MouseSpacing.y, 0});
}

bool Dinosaur::IsOverlapTrigger(const platform::BoxCollider2D& collider) const {
    return BoxCollider2DCheckRange->bounds().Intersects(collider.bounds());
}

bool Dinosaur::IsMaxDinosaur() const {
    return PlayerDataSystem::Instance().IsMaxDinosaur(ID);
}

void Dinosaur::MoveOut() {
    // The pool hands the object out again as a new dinosaur.
    inLesson_ = false;
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFromList(this);
    PoolSystem::Instance().Recover(&gameObject());
}

}  // namespace dino
