/*
 * Moves one dinosaur round the track and turns goal crossings into money. SetGroup has to come
 * before SetData, which uses the context it stores; SetData then sets speed, lane, figure and
 * trail colour and puts the runner on the frame tick. Speed is a product of the kind's own speed,
 * the boost factor and the tap factor, each changed by its own path: the table, the boost observer
 * and a one-second timer. MoveOut undoes what SetData took (the colour, the observer registration)
 * before the body goes back to the pool.
 */
#include "track/DinosaurRun.h"

#include <algorithm>

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "platform/Animator.h"
#include "platform/BoxCollider2D.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"
#include "track/DinosaurRunGroup.h"
#include "track/MoneyEarn.h"

namespace dino {

using platform::Time;
using platform::Vec3;

void DinosaurRun::SetGroup(DinosaurRunGroup* group) {
    group_ = group;
    context_ = group ? group->Context : nullptr;
}

void DinosaurRun::OnDestroy() {
    // Covers a runner destroyed without passing through MoveOut, so that the boost holds no
    // observer that is gone.
    if (context_) context_->Boosts->speedUp().UnRegisterCD(this);
}

bool DinosaurRun::IsSpeedUp() const {
    return context_ && context_->Boosts->speedUp().IsRunning();
}

Vec3 DinosaurRun::Translation() const {
    // Boost and tap multiply: with RealSpeed 1 and moveSpeed 3, both together give 1 * 2 * 3 * 2 =
    // 12 units per second.
    return Vec3{0, 1, 0} *
           (RealSpeed * SpeedUpPower * moveSpeed * ClickSpeedUp * Time::deltaTime());
}

float DinosaurRun::Angle() const {
    return turnSpeed * RealSpeed * SpeedUpPower * ClickSpeedUp * Time::deltaTime();
}

void DinosaurRun::UpdateDo() {
    LapRunner::UpdateDo();
    KeepFigureUpright();
}

void DinosaurRun::KeepFigureUpright() {
    if (TransformAnimateDinosaurRun == nullptr) return;
    TransformAnimateDinosaurRun->SetEulerZ(0);
    if (figureRenderer_ == nullptr) return;
    const DinosaurRunState state = GetState();
    // On the walk in Ready the figure looks left only when the start lies left of it.
    const bool left = state == DinosaurRunState::UpperCircle ||
                      state == DinosaurRunState::StraightDown ||
                      (state == DinosaurRunState::Ready &&
                       trackPlanner.StraightUpEndPoint().x < rootTrans->position().x);
    figureRenderer_->SetFlipX(left);
}

void DinosaurRun::RunToStart() {
    const float dt = Time::deltaTime();
    const Vec3 position = rootTrans->position();
    Vec3 toStart = trackPlanner.StraightUpEndPoint() - position;
    toStart.z = 0;
    const float distance = toStart.Length();
    // At the start itself the length is 0, and the zero direction avoids dividing by it.
    const Vec3 direction = distance > 0 ? toStart / distance : Vec3{};
    // The walk is unturned, so own axes and world axes agree; moving in world axes keeps
    // a runner restored with a stray angle walking towards the track all the same. It stops
    // at the start, where it may have to wait for its lane.
    const float step = LapTiming::WalkStep(MoveStartSpeed, RealSpeed, StartLimitSpeed,
                                           SpeedUpPower * ClickSpeedUp, dt);
    // Capped at the distance left: a step of 0.3 with 0.1 to go lands exactly on the start.
    rootTrans->SetPosition(position + direction * std::min(step, distance));
}

bool DinosaurRun::MayEnterTrack() const {
    return group_ == nullptr || group_->StartIsClear(*this);
}

void DinosaurRun::SetData(const std::string& id, DinosaurRunState state) {
    ClickSpeedUp = 1;
    ID = id;
    // A runner from the pool may still be in a burst of its last run.
    clickBurst_.Dispose();
    context_->Boosts->speedUp().RegisterCD(this);
    // The boost may already be running, so its present state is read here instead of waiting for
    // the next change.
    SetSpeedUp(IsSpeedUp());

    const DinosaurTable* table = context_->Resources->LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    RealSpeed = table->Speed(ID);
    MoveStartSpeed = 1;
    StartLimitSpeed = LapTiming::WalkLimit(RealSpeed);

    trackPlanner.SetData(0, 0);
    // A runner walking onto the track takes the lane the group gives it; a restored one
    // keeps the lane it runs on, and on a half circle stands exactly on it.
    const int piece = static_cast<int>(state);
    if (piece >= 1 && piece <= 4) {
        trackPlanner.FitLane(rootTrans->position(), piece);
        rootTrans->SetPosition(trackPlanner.OntoLane(rootTrans->position(), piece));
    } else {
        trackPlanner.SetLane(group_ ? group_->LaneFor(*this) : 0.0f);
    }
    SetSprite(ID);
    SetState(state);
    context_->Updates->AddToList(this);

    NowTrailColor = group_ ? group_->TrailColors.Take() : std::string(TrailColors::None);
    if (TrailRendererSpeed != nullptr) {
        const platform::Color color = Common::HexToColor(NowTrailColor);
        TrailRendererSpeed->SetColors(color, Common::SetColorAlpha(color, 0));
    }
    rootTrans->SetLocalScale(Common::DinosaurScale);
}

void DinosaurRun::SetSprite(const std::string& id) {
    PoolSystem& pool = *context_->Pool;
    // The pointers are cleared with the old figure, since the returns below may leave the runner
    // without a new one.
    if (AnimatorDinosaurRun != nullptr) {
        pool.Recover(AnimatorDinosaurRun);
        AnimatorDinosaurRun = nullptr;
        figureRenderer_ = nullptr;
        figureAnimator_ = nullptr;
    }
    const DinosaurTable* table = context_->Resources->LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    const std::string& asset = table->Asset(id);
    if (asset.empty()) return;
    platform::GameObject* figure =
        pool.GetInstance(Bundle::DinosaurRunAnimate, asset + "_Run", FileExtension::Template,
                         TransformAnimateDinosaurRun);
    if (figure == nullptr) return;
    figure->transform().SetLocalPosition({0, 0, 0});
    AnimatorDinosaurRun = figure;
    figureRenderer_ = figure->GetComponent<platform::SpriteRenderer>();
    figureAnimator_ = figure->GetComponent<platform::Animator>();
    // The new figure takes over the current pace; in SetData, SetSpeedUp ran before it was there.
    if (figureAnimator_ != nullptr) figureAnimator_->SetSpeed(SpeedUpPower);
    KeepFigureUpright();
}

void DinosaurRun::SetSpeedUp(bool isRunning) {
    ShowTrail(isRunning);
    SpeedUpPower = isRunning ? 2.0f : 1.0f;
    if (figureAnimator_ != nullptr) figureAnimator_->SetSpeed(SpeedUpPower);
}

void DinosaurRun::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type == CoolDownType::SpeedUp) SetSpeedUp(isRunning);
}

void DinosaurRun::ShowTrail(bool show) {
    if (TrailRendererSpeed == nullptr) return;
    // Clearing drops points recorded earlier, which could otherwise show up as a streak from an
    // old position.
    TrailRendererSpeed->Clear();
    TrailRendererSpeed->SetEnabled(show);
}

void DinosaurRun::OnPointerDown(platform::PointerEventData&) {
    context_->Actions->TapRunner(*this);
    // A new tap restarts the burst rather than stacking: taps at 0 and 0.6 s keep the factor at 2
    // until 1.6 s. Left alive, the first timer would end it at 1.0 s.
    clickBurst_.Dispose();
    StartClickBurst();
}

void DinosaurRun::StartClickBurst() {
    ClickSpeedUp = 2;
    // A trail already showing is left alone, as ShowTrail would wipe it.
    if (!IsSpeedUp() && TrailRendererSpeed != nullptr && !TrailRendererSpeed->enabled())
        ShowTrail(true);
    clickBurst_ = platform::Scheduler::Get().Timer(
        ClickSpeedUpTime, [this] { EndClickBurst(); }, &gameObject());
}

void DinosaurRun::EndClickBurst() {
    ClickSpeedUp = 1;
    // While the boost runs the trail belongs to it and stays.
    if (!IsSpeedUp() && TrailRendererSpeed != nullptr && TrailRendererSpeed->enabled())
        ShowTrail(false);
}

void DinosaurRun::OnTriggerEnter2D(platform::BoxCollider2D& other) {
    // A part of the name is enough, so SpriteGoal with a suffix counts too.
    if (other.gameObject().name().find(GoalName) == std::string::npos) return;
    platform::Scheduler::Get().Timer(
        GoalDelay, [this] { GetProfit(); }, &gameObject());
}

void DinosaurRun::GetProfit() {
    // PayLap does the paying; the money effect needs a group and is skipped without one.
    const BigNumber& amount = context_->Actions->PayLap(*this);
    if (group_ != nullptr) group_->ShowLapMoney(rootTrans->position().x, amount);
}

void DinosaurRun::MoveOut() {
    SetState(DinosaurRunState::None);
    clickBurst_.Dispose();
    ClickSpeedUp = 1;
    // An empty colour pool hands out black; black is not a colour of the pool.
    if (!NowTrailColor.empty() && NowTrailColor != TrailColors::None) {
        if (group_) group_->TrailColors.Give(NowTrailColor);
        // Emptied so that a second MoveOut cannot give the same colour back twice.
        NowTrailColor.clear();
    }
    if (context_) context_->Boosts->speedUp().UnRegisterCD(this);
    LapRunner::MoveOut();
}

}  // namespace dino
