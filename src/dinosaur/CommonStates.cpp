/*
 * Runs the held figure, the flight home, the fuse animation and the start of a run for the states
 * built on these bases. The game actions decide first, and the animation then shows a result that
 * already stands. Work that outlasts one call, a tween or a routine, is held in a member and
 * stopped in StateEnd, because its callbacks use the state object. The derived states supply the
 * id of the state that follows.
 */
#include "dinosaur/CommonStates.h"

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneRefs.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReducedMotion.h"
#include "platform/SpriteRenderer.h"
#include "platform/Transform.h"
#include "track/DinosaurRun.h"

namespace dino {

using namespace dinosaur_scene;
using platform::Scheduler;
using platform::TweenSystem;
using platform::Vec3;

// ---- CommonDrag ----

bool CommonDrag::SellAreaAnswers() const {
    return !Dinosaur.IsMaxDinosaur();
}

void CommonDrag::StateStart() {
    Actions().PickUp(Dinosaur);
    Dinosaur.SetDragLayer(true);
    if (PlaceGroup* board = Board()) board->ShowSameIDPlaceTips(Dinosaur.ID, Dinosaur.Place);
    // The same question guards showing, lighting and idling the bucket, so its answer has to hold
    // for the whole drag; otherwise StateEnd would not put back what was shown here.
    if (SellAreaAnswers())
        if (SellGroup* sell = Sell()) sell->ShowRemovePlace();
}

void CommonDrag::OnDrag(platform::PointerEventData& e) {
    Dinosaur.DragMove(e);
    if (PlaceGroup* board = Board()) board->ShowPlaceMergeTips(Dinosaur);
    if (SellAreaAnswers())
        if (SellGroup* sell = Sell()) sell->SwitchLightRemove(*Dinosaur.BoxCollider2DCheckRange);
}

void CommonDrag::OnPointerUp(platform::PointerEventData&) {
    Dinosaur.SetState(ReleaseState());
}

void CommonDrag::StateEnd() {
    Dinosaur.SetDragLayer(false);
    if (PlaceGroup* board = Board()) board->HidePlaceTips();
    SetDragging(false);
    if (SellAreaAnswers())
        if (SellGroup* sell = Sell()) sell->IdleRemoveBucket();
}

// ---- CommonMoveToPlace ----

void CommonMoveToPlace::SetMovement(DinosaurState nextState) {
    platform::Transform& figure = *Dinosaur.TransformDinosaurAnimate;
    // The world position is read before the root snaps to its place and is restored below, so the
    // flight starts where the finger let go.
    const Vec3 dropped = figure.position();
    Dinosaur.TransformRoot->SetLocalPosition({});
    Dinosaur.TransformRoot->SetLocalScale(Common::DinosaurScale);
    // Reduced motion: no flight across the screen; the dinosaur fades in on its place in
    // the flight's time.
    if (platform::ReducedMotion::On()) {
        figure.SetLocalPosition({});
        platform::SortingGroup* group = Dinosaur.SortingGroupAnimate;
        group->SetAlpha(0);
        tween_ =
            TweenSystem::Get()
                .To(figure.gameObject(), 0, 1, MoveTime, [group](float a) { group->SetAlpha(a); })
                .OnComplete([this, nextState] { Arrive(nextState); });
        return;
    }
    figure.SetPosition(dropped);
    tween_ = TweenSystem::Get().LocalMove(figure, {}, MoveTime).OnComplete([this, nextState] {
        Arrive(nextState);
    });
}

// Killing the tween keeps Arrive from running on a state that is over. The alpha is reset because
// a fade cut off at 0.4, say, would leave the figure translucent in the next state.
void CommonMoveToPlace::StateEnd() {
    tween_.Kill();
    Dinosaur.SortingGroupAnimate->SetAlpha(1);
}

// SetState ends this state, so the dinosaur is held in a local reference for the badge refresh
// after it.
void CommonMoveToPlace::Arrive(DinosaurState nextState) {
    ::dino::Dinosaur& dinosaur = Dinosaur;
    dinosaur.SetState(nextState);
    if (dinosaur.Place) dinosaur.Place->ShowLevel();
}

// ---- MergeStateBase ----

void MergeStateBase::Perform() {
    // A refusal starts no animation. On success NextID names the product that RunMerge hands to
    // SetData at its end.
    if (!Actions().Merge(Dinosaur, Place, NextID)) {
        Dinosaur.SetState(RefusedState());
        return;
    }
    mergeRoutine_ = Scheduler::Get().Start(RunMerge(), "Dinosaur.Merge", &Dinosaur.gameObject());
}

// Takes one frame plus three steps of 0.15 s, about 0.45 s: the two pictures part to x = -1 and x
// = 1, shake there, then meet at x = 0. Ending the state earlier disposes the routine, and SetData
// is then not reached.
platform::Routine MergeStateBase::RunMerge() {
    ::dino::Dinosaur& dinosaur = Dinosaur;
    platform::Transform& left = *dinosaur.TransformSpriteDinosaurL;
    platform::Transform& right = *dinosaur.TransformSpriteDinosaurR;
    TweenSystem& tweens = TweenSystem::Get();
    const float t = FuseTweenTime;

    dinosaur.TransformRoot->SetLocalPosition({});
    dinosaur.TransformRoot->SetLocalScale(Common::DinosaurScale);
    dinosaur.TransformDinosaurAnimate->SetLocalPosition({});
    // The figure gives way to both still pictures, which need alpha 1 because any lower value
    // hides the right one.
    dinosaur.ShowAnimate(false);
    dinosaur.ChangeSpriteAlpha(1);
    co_await platform::NextFrame();

    const Vec3 leftRest = left.localPosition();
    const Vec3 rightRest = right.localPosition();
    // Only x moves; y and z keep the rest values read above.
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
    // The pictures are swapped back for the figure before SetData, which fetches the figure of the
    // new kind.
    dinosaur.ChangeSpriteAlpha(0);
    dinosaur.ShowAnimate(true);
    // SetData ends this state and leaves the product idle; the id is copied first.
    const std::string product = NextID;
    dinosaur.SetData(product, false);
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
        // Undoes the hiding in StateStart, or the flight home would be invisible. The
        // half-transparent picture stays until Idle clears it.
        Dinosaur.ShowAnimate(true);
        Dinosaur.SetState(DinosaurState::MoveToPlace);
        return;
    }
    // The runner is stored before the switch, so the Running state finds it when it starts.
    Dinosaur.DinosaurRun = runner;
    Dinosaur.SetState(DinosaurState::Running);
}

}  // namespace dino
