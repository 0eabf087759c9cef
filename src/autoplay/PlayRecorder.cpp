/*
 * Subscribes to game events and turns them into log steps stamped with the caller's frame counter.
 * Attach opens the subscriptions, Record receives the events, and Checkpoint adds a summary from
 * the value, save and track systems. The log and the counter are held by reference and must
 * outlive the recorder.
 */
#include "autoplay/PlayRecorder.h"

#include "actions/GameEvents.h"
#include "app/GameSystem.h"
#include "economy/ValueSystem.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"

namespace dino::autoplay {

// Dropping the old tickets first keeps a second Attach from recording events twice.
void PlayRecorder::Attach(GameEvents& events) {
    Detach();
    events_ = &events;
    for (size_t i = 0; i < tickets_.size(); ++i) {
        const auto type = static_cast<GameEventType>(i);
        if (simulation::PlayLog::Keeps(type) || type == GameEventType::LapPaid)
            tickets_[i] = events.Subscribe(type, [this](const GameEvent& e) { Record(e); });
    }
}

void PlayRecorder::Detach() {
    if (events_ == nullptr) return;
    // Ticket 0 means not subscribed. The event source must still exist here.
    for (int& ticket : tickets_)
        if (ticket != 0) events_->Unsubscribe(std::exchange(ticket, 0));
    events_ = nullptr;
}

void PlayRecorder::Record(const GameEvent& e) {
    // Laps are only counted; the running total goes into the next checkpoint and survives a new
    // Attach.
    if (e.Type == GameEventType::LapPaid) {
        ++laps_;
        return;
    }
    log_.steps.push_back({.frame = frame_,
                          .type = e.Type,
                          .kind = std::string(e.DinosaurID),
                          .place = e.PlaceID,
                          .from = e.FromPlaceID,
                          .buy = e.Buy,
                          .box = e.Box,
                          .reward = e.Reward,
                          .boost = e.Boost,
                          .decoration = e.Decoration,
                          .x = e.Position.x,
                          .y = e.Position.y,
                          .minutes = e.Minutes,
                          .amount = e.Amount ? e.Amount->ToString() : std::string()});
}

void PlayRecorder::Checkpoint() {
    simulation::Checkpoint c;
    c.frame = frame_;
    const ValueSystem& values = ValueSystem::Instance();
    c.money = values.Money().ToString();
    c.moneyPer = values.MoneyPer().ToString();
    c.level = values.Level();
    c.exp = values.Exp();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    c.highest = data.GetMaxDinosaur();
    // Kinds never bought are left out, so a missing entry means zero.
    for (const auto& [kind, state] : data.NowSceneData().DinosaurBuyStates)
        if (state.MoneyTimes > 0) c.purchases[kind] = state.MoneyTimes;
    if (GameSystem::HasInstance() && GameSystem::Instance().scene().runners)
        c.runners = GameSystem::Instance().scene().runners->NowRunPlaceCount();
    c.laps = laps_;
    log_.checkpoints.push_back(std::move(c));
}

}  // namespace dino::autoplay
