#include "dinosaur/CommonStates.h"

#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/Log.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "track/DinosaurRun.h"
#include "track/DinosaurRunGroup.h"

namespace dino {

using namespace dinosaur_scene;
using platform::Scheduler;
using platform::TweenSystem;
using platform::Vec3;

namespace {

const DinosaurTable* Dinosaurs() {
    return ResourceStation::Instance().LoadJson<DinosaurTable>();
}

// The kind a merge of id produces; empty when id is the last of its line or unknown.
std::string_view NextKind(std::string_view id) {
    const DinosaurTable* table = Dinosaurs();
    if (table == nullptr) return {};
    const std::string& next = table->Next(id);
    return next == DinosaurTable::NoNext ? std::string_view() : std::string_view(next);
}

bool IsRunning(DinosaurState state) {
    return state == DinosaurState::Running || state == DinosaurState::TutorialRunning;
}

}  // namespace

void dinosaur_scene::PlayParticle(std::string_view name, Vec3 position) {
    platform::GameObject* effect = PoolSystem::Instance().GetInstance(
        Bundle::Particle, name, FileExtension::Template, nullptr);
    if (effect) effect->transform().SetPosition(position);
}

// ---- CommonDrag ----

bool CommonDrag::SellFeedback() const {
    return !Dinosaur.IsMaxDinosaur();
}

void CommonDrag::StateStart() {
    Actions().PickUp(Dinosaur);
    Dinosaur.SetDragLayer(true);
    if (PlaceGroup* board = Board()) board->ShowSameIDPlaceTips(Dinosaur.ID, Dinosaur.Place);
    if (SellFeedback())
        if (SellGroup* sell = Sell()) sell->ShowRemovePlace();
}

void CommonDrag::OnDrag(platform::PointerEventData& e) {
    Dinosaur.DragMove(e);
    if (PlaceGroup* board = Board()) board->ShowPlaceMergeTips(Dinosaur);
    if (SellFeedback())
        if (SellGroup* sell = Sell()) sell->SwitchLightRemove(*Dinosaur.BoxCollider2DCheckRange);
}

void CommonDrag::OnPointerUp(platform::PointerEventData&) {
    Dinosaur.SetState(ReleaseState());
}

void CommonDrag::StateEnd() {
    Dinosaur.SetDragLayer(false);
    if (PlaceGroup* board = Board()) board->HidePlaceTips();
    GameSystem::Instance().IsDragDinosaur = false;
    if (SellFeedback())
        if (SellGroup* sell = Sell()) sell->IdleRemoveBucket();
}

// ---- CommonCheckPlace ----

void CommonCheckPlace::StateStart() {
    if (CheckToRun()) return;
    if (CheckSell()) return;
    CheckPlace();
}

// ---- CommonCheckDinosaur ----

void CommonCheckDinosaur::Check(DinosaurState idleState) {
    ::dino::Dinosaur* other = Place.Dinosaur;
    if (other == nullptr || Dinosaur.Place == nullptr) {
        Dinosaur.SetState(MoveState());
        return;
    }
    if (other->ID != Dinosaur.ID) {
        if (other->GetNowState() == idleState)
            SwapDinosaur(*other, *Dinosaur.Place);
        else
            Dinosaur.SetState(MoveState());
        return;
    }
    const DinosaurState otherState = other->GetNowState();
    if (!NextKind(Dinosaur.ID).empty() &&
        (otherState == DinosaurState::Idle || IsRunning(otherState)))
        Dinosaur.SetState(MergeState(), Place);
    else
        Dinosaur.SetState(MoveState());
}

void CommonCheckDinosaur::SwapDinosaur(::dino::Dinosaur& other, ::dino::Place& placeOld) {
    if (Actions().Swap(placeOld, Place)) other.SetState(MoveState());
    Dinosaur.SetState(MoveState());
}

// ---- CommonMoveToPlace ----

void CommonMoveToPlace::SetMovement(DinosaurState nextState) {
    platform::Transform& figure = *Dinosaur.TransformDinosaurAnimate;
    const Vec3 dropped = figure.position();
    Dinosaur.TransformRoot->SetLocalPosition({});
    Dinosaur.TransformRoot->SetLocalScale(Common::DinosaurScale);
    figure.SetPosition(dropped);
    tween_ = TweenSystem::Get().LocalMove(figure, {}, MoveTime).OnComplete([this, nextState] {
        Arrive(nextState);
    });
}

void CommonMoveToPlace::Arrive(DinosaurState nextState) {
    ::dino::Dinosaur& dinosaur = Dinosaur;
    dinosaur.SetState(nextState);
    if (dinosaur.Place) dinosaur.Place->ShowLevel();
}

void CommonRunMoveToPlace::Arrive(DinosaurState nextState) {
    Dinosaur.ShowAnimate(false);
    Dinosaur.SetState(nextState);
}

// ---- MergeStateBase ----

void MergeStateBase::Perform() {
    if (!Actions().Merge(Dinosaur, Place, NextID)) {
        Dinosaur.SetState(RefusedState());
        return;
    }
    mergeRoutine_ =
        Scheduler::Get().Start(RunMerge(NextState()), "Dinosaur.Merge", &Dinosaur.gameObject());
}

platform::Routine MergeStateBase::RunMerge(DinosaurState nextState) {
    ::dino::Dinosaur& dinosaur = Dinosaur;
    platform::Transform& left = *dinosaur.TransformSpriteDinosaurL;
    platform::Transform& right = *dinosaur.TransformSpriteDinosaurR;
    TweenSystem& tweens = TweenSystem::Get();
    const float t = FuseTweenTime;

    dinosaur.TransformRoot->SetLocalPosition({});
    dinosaur.TransformRoot->SetLocalScale(Common::DinosaurScale);
    dinosaur.TransformDinosaurAnimate->SetLocalPosition({});
    dinosaur.ShowAnimate(false);
    dinosaur.ChangeSpriteAlpha(1);
    co_await platform::NextFrame();

    const Vec3 leftRest = left.localPosition();
    const Vec3 rightRest = right.localPosition();
    tweens.LocalMove(left, {-1, leftRest.y, leftRest.z}, t);
    tweens.LocalMove(right, {1, rightRest.y, rightRest.z}, t);
    co_await platform::WaitSeconds(t);
    tweens.Shake(left, t, 0.25f, 100, 90, true);
    tweens.Shake(right, t, 0.25f, 100, 90, true);
    co_await platform::WaitSeconds(t);
    tweens.LocalMove(left, {0, leftRest.y, leftRest.z}, t);
    tweens.LocalMove(right, {0, rightRest.y, rightRest.z}, t);
    co_await platform::WaitSeconds(t);

    PlayParticle("ParticleCloner",
                 dinosaur.TransformDinosaurAnimate->position() + Vec3{0, 0.5f, 0});
    dinosaur.ChangeSpriteAlpha(0);
    dinosaur.ShowAnimate(true);
    // SetData ends this state; the id is copied first.
    const std::string product = NextID;
    dinosaur.SetData(product, false);
    dinosaur.SetState(nextState);
}

// ---- CommonStartRun ----

void CommonStartRun::StateStart() {
    Dinosaur.ShowAnimate(false);
    Dinosaur.ChangeSpriteAlpha(0.5f);
    SetDinosaurRun();
}

void CommonStartRun::TakeRunner(::dino::DinosaurRun* runner) {
    if (runner == nullptr) {
        platform::Log::Error("Place {0}: no runner could be made for {1}; it stays on its place",
                             Dinosaur.Place ? Dinosaur.Place->PlaceID : -1, Dinosaur.ID);
        Dinosaur.ShowAnimate(true);
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    Dinosaur.DinosaurRun = runner;
    Dinosaur.SetState(NextState());
}

// ---- CommonRunning ----

void CommonRunning::StateStart() {
    Dinosaur.ChangeSpriteAlpha(0.5f);
}

void CommonRunning::OnPointerUp(platform::PointerEventData&) {
    Dinosaur.SetState(NextState());
}

void CommonRunning::OnBeginDrag(platform::PointerEventData&) {
    Dinosaur.SetState(DragState());
}

// ---- CommonRunDrag ----

void CommonRunDrag::StateStart() {
    Actions().PickUp(Dinosaur);
    Dinosaur.ShowAnimate(true);
    Dinosaur.SetDragLayer(true);
    if (PlaceGroup* board = Board()) board->ShowSameIDPlaceTips(Dinosaur.ID, Dinosaur.Place);
    if (!Dinosaur.IsMaxDinosaur())
        if (SellGroup* sell = Sell()) sell->ShowRemovePlace();
}

void CommonRunDrag::OnDrag(platform::PointerEventData& e) {
    Dinosaur.DragMove(e);
    if (PlaceGroup* board = Board()) board->ShowPlaceMergeTips(Dinosaur);
    if (!Dinosaur.IsMaxDinosaur())
        if (SellGroup* sell = Sell()) sell->SwitchLightRemove(*Dinosaur.BoxCollider2DCheckRange);
}

void CommonRunDrag::OnPointerUp(platform::PointerEventData&) {
    Dinosaur.SetState(ReleaseState());
}

void CommonRunDrag::StateEnd() {
    Dinosaur.SetDragLayer(false);
    if (PlaceGroup* board = Board()) board->HidePlaceTips();
    GameSystem::Instance().IsDragDinosaur = false;
    if (!Dinosaur.IsMaxDinosaur())
        if (SellGroup* sell = Sell()) sell->IdleRemoveBucket();
}

// ---- CommonRunCheckPlace, CommonRunCheckDinosaur ----

void CommonRunCheckPlace::CheckPlace() {
    const platform::BoxCollider2D& range = *Dinosaur.BoxCollider2DCheckRange;
    SellGroup* sell = Sell();
    if (sell && sell->IsOnSell(range) && !Dinosaur.IsMaxDinosaur()) {
        Dinosaur.SetState(DinosaurState::RunSell);
        return;
    }
    PlaceGroup* board = Board();
    ::dino::Place* target =
        board ? board->GetOnPlace(range, Dinosaur.TransformDinosaurAnimate->position()) : nullptr;
    if (target && target != Dinosaur.Place && target->HasDinosaur())
        Dinosaur.SetState(CheckDinosaurState(), *target);
    else
        Dinosaur.SetState(MoveState());
}

bool CommonRunCheckDinosaur::CanMerge(DinosaurState other) const {
    return other == DinosaurState::Idle || IsRunning(other);
}

void CommonRunCheckDinosaur::Check() {
    ::dino::Dinosaur* other = Place.Dinosaur;
    if (other && other->ID == Dinosaur.ID && !NextKind(Dinosaur.ID).empty() &&
        CanMerge(other->GetNowState()))
        Dinosaur.SetState(MergeState(), Place);
    else
        Dinosaur.SetState(MoveState());
}

// ---- CommonEndRun ----

void CommonEndRun::StateStart() {
    Dinosaur.ShowAnimate(true);
    if (Dinosaur.DinosaurRun)
        Dinosaur.TransformDinosaurAnimate->SetPosition(
            Dinosaur.DinosaurRun->transform().position());
    Actions().CallBack(Dinosaur);
    tween_ = TweenSystem::Get()
                 .LocalMove(*Dinosaur.TransformDinosaurAnimate, {}, MoveTime)
                 .OnComplete([this] { Dinosaur.SetState(NextState()); });
}

void CommonEndRun::StateEnd() {
    tween_.Kill();
    Dinosaur.ChangeSpriteAlpha(0);
}

}  // namespace dino
