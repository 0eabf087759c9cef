/*
 * Runs one appearance of the bonus runner, from Show to MoveOut, on top of the lap movement of
 * LapRunner. Show reads the scene context from Board, sets the runner going and arms a timer; a
 * tap goes through RandomBonus, which either asks for the offer popup or pays coins. The timer,
 * the offer and the last paying tap lead to MoveOut, which keeps the current piece in LastState
 * for the next Show. The payout methods use the context unchecked, so Show must have found one
 * first.
 */
#include "track/BonusObject.h"

#include "actions/GameActions.h"
#include "assets/FileExtension.h"
#include "assets/PoolSystem.h"
#include "assets/ResourceStation.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/ValueTable.h"
#include "dinosaur/SceneContext.h"
#include "economy/Boosts.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"
#include "track/MoneyEarn.h"

namespace dino {

using platform::Time;
using platform::Vec3;

void BonusObject::Awake() {
    rootTrans = &transform();
    rootObject = &gameObject();
    rootTrans->SetPosition(StartPosition);
}

Vec3 BonusObject::Translation() const {
    // The same speed factor scales Angle, so straights and half circles quicken together. With
    // moveSpeed 3, factor 1 and a 0.02 s frame the step is 0.06 units.
    return Vec3{0, 1, 0} * (moveSpeed * BonusObjectSpeed * Time::deltaTime());
}

float BonusObject::Angle() const {
    return turnSpeed * BonusObjectSpeed * Time::deltaTime();
}

void BonusObject::UpdateDo() {
    LapRunner::UpdateDo();
    // After the step, because a half circle turns the root and the figure with it.
    KeepFigureUpright();
}

void BonusObject::AfterStep() {
    const Vec3 position = rootTrans->position();
    rootTrans->SetPosition({position.x, position.y, DrawDepth});
}

void BonusObject::KeepFigureUpright() {
    if (TransformFigure == nullptr) return;
    TransformFigure->SetEulerZ(0);
    if (SpriteRendererFigure == nullptr) return;
    const DinosaurRunState state = GetState();
    SpriteRendererFigure->SetFlipX(state == DinosaurRunState::UpperCircle ||
                                   state == DinosaurRunState::StraightDown);
}

void BonusObject::Show() {
    context_ = Board ? Board->Context : nullptr;
    if (context_ == nullptr) return;
    // Without the table the runner keeps the speed it had.
    if (const auto* table = context_->Resources->LoadJson<ValueTable>())
        BonusObjectSpeed = table->BonusObjectSpeed();
    context_->Actions->Present({.Type = GameEventType::BonusRunnerShown});
    ShowSmoke();
    IsRandom = false;
    SetState(LastState);
    trackPlanner.SetData(0, 0);
    context_->Updates->AddToList(this);
    KeepFigureUpright();
    DisappearTimer.Dispose();
    DisappearTimer = platform::Scheduler::Get().Timer(
        DisappearTime, [this] { MoveOut(); }, &gameObject());
}

void BonusObject::MoveOut() {
    // Smoke first, at the spot where the runner still stands; LastState must be read before the
    // state goes to None.
    ShowSmoke();
    DisappearTimer.Dispose();
    LastState = GetState();
    SetState(DinosaurRunState::None);
    LapRunner::MoveOut();
}

void BonusObject::OnPointerDown(platform::PointerEventData&) {
    if (Board && Board->IsDragDinosaur) return;
    RandomBonus();
}

void BonusObject::RandomBonus() {
    // One draw serves every tap of the appearance: 0.2 asks for the offer on the first tap, while
    // 0.2 with the five-fold boost running, or 0.5, pays coins.
    if (!IsRandom) {
        RandomValue = platform::Random::Value();
        IsRandom = true;
    }
    if (RandomValue < OfferChance && !context_->Boosts->profit5X().IsRunning()) {
        context_->Actions->RequestPopup(PopupKind::Profit5XOffer);
        MoveOut();
        return;
    }
    ShowBonusMoney();
    AddMoney();
    TouchTimes += 1;
    if (TouchTimes > MaxTouchTimes) {
        TouchTimes = 0;
        MoveOut();
    }
}

float BonusObject::GetMultiple() {
    const int count = static_cast<int>(randomAdd.size());
    const int index = Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
    return randomAdd[static_cast<size_t>(index)];
}

BigNumber BonusObject::Pay(const BigNumber& highestProfit, bool speedUp, float multiple) {
    // Profit 100 during the speed-up with multiple 1.5 gives 100 * 2 * 8 * 1.5 = 2400.
    BigNumber amount = highestProfit;
    if (speedUp) amount *= SpeedUpFactor;
    amount *= ProfitMagnification;
    amount *= BigNumber::FromFloat(multiple);
    return std::move(amount).Round();
}

void BonusObject::AddMoney() {
    const auto* table = context_->Resources->LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    // Profit of a dinosaur with no record reads 0.
    const BigNumber amount = Pay(table->Profit(context_->Data->GetMaxDinosaur()),
                                 context_->Boosts->speedUp().IsRunning(), GetMultiple());
    // The reward is booked before the effect is fetched, so an effect that cannot be had costs no
    // coins.
    context_->Actions->CollectReward(RewardKind::BonusRunner, amount);
    if (auto* money = context_->Pool->Get<MoneyEarn>(Bundle::Game, "MoneyEarn",
                                                     FileExtension::Template, EffectParent()))
        money->Show(*context_->Pool, rootTrans->position(), amount);
}

platform::Transform* BonusObject::EffectParent() const {
    return rootTrans->parent();
}

void BonusObject::ShowSmoke() {
    if (auto* smoke = context_->Pool->Get<platform::ParticleSystem>(
            Bundle::Particle, "ParticleSmoke", FileExtension::Template, EffectParent()))
        smoke->transform().SetPosition(rootTrans->position());
}

void BonusObject::ShowBonusMoney() {
    if (auto* coins = context_->Pool->Get<platform::ParticleSystem>(
            Bundle::Particle, "ParticleEarn", FileExtension::Template, EffectParent()))
        coins->transform().SetPosition(rootTrans->position());
}

}  // namespace dino
