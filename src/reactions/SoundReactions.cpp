// What the player hears of each event. Button clicks and popup openings play their own
// sounds where they are drawn; the new dinosaur's fanfare follows its popup's moments.
#include "assets/MusicSystem.h"
#include "reactions/Reaction.h"

namespace dino {

namespace {

MusicSystem& Music() {
    return MusicSystem::Instance();
}

bool IsAdReward(RewardKind kind) {
    return kind != RewardKind::None && kind != RewardKind::Offline &&
           kind != RewardKind::BonusRunner;
}

constexpr Reaction Table[] = {
    {GameEventType::DinosaurBought,
     [](const GameEvent&) { Music().PlaySound(SoundName::ShopMoneyBuy); }},
    {GameEventType::DinosaurPickedUp,
     [](const GameEvent& e) { Music().PlayRandomSound(e.DinosaurID); }},
    {GameEventType::DinosaursMerged, [](const GameEvent&) { Music().PlaySound(SoundName::Fuse); }},
    {GameEventType::DinosaurSold,
     [](const GameEvent&) { Music().PlaySound(SoundName::BonusCoins); }},
    {GameEventType::RunnerTapped, [](const GameEvent& e) { Music().PlayTapSound(e.DinosaurID); }},
    {GameEventType::LapPaid, [](const GameEvent&) { Music().PlaySound(SoundName::AddMoney); }},
    {GameEventType::BoxLanded, [](const GameEvent&) { Music().PlaySound(SoundName::BoxDrop); }},
    {GameEventType::BoxOpened, [](const GameEvent&) { Music().PlaySound(SoundName::OpenBox); }},
    {GameEventType::RewardCollected,
     [](const GameEvent& e) {
         if (IsAdReward(e.Reward)) Music().PlaySound(SoundName::AdsFinish);
         if (e.Reward == RewardKind::BonusRunner) Music().PlaySound(SoundName::BonusCoins);
     }},
    {GameEventType::DecorationClaimed,
     [](const GameEvent&) { Music().PlaySound(SoundName::NewItem); }},
    {GameEventType::NewDinosaurPresented,
     [](const GameEvent& e) {
         switch (e.Moment) {
             case PresentMoment::Opened:
                 Music().PlaySound(SoundName::NewDinosaur2);
                 break;
             case PresentMoment::Revealed:
                 Music().PlaySound(SoundName::NewDinosaur1);
                 break;
             case PresentMoment::Closed:
                 Music().PlaySound(SoundName::ButtonNo);
                 break;
         }
     }},
};

}  // namespace

std::span<const Reaction> SoundReactions() {
    return Table;
}

}  // namespace dino
