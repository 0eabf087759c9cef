// What the player hears of each event: the game's, the buttons' clicks, the popups'
// openings; the new dinosaur's fanfare follows its popup's moments.
#include "assets/MusicSystem.h"
#include "reactions/Reaction.h"

namespace dino {

namespace {

MusicSystem& Music() {
    return MusicSystem::Instance();
}

// Works by exclusion: every kind but these three counts as an ad's reward, so a kind added to
// RewardKind gets the AdsFinish sound unless it is listed here.
bool IsAdReward(RewardKind kind) {
    return kind != RewardKind::None && kind != RewardKind::Offline &&
           kind != RewardKind::BonusRunner;
}

// The share popup is the one popup here that sounds on a tap. Its test must stay ahead of the
// Opened check, which would drop the tap.
void PlayPresented(const GameEvent& e) {
    if (e.Popup == PopupKind::Share && e.Moment == PresentMoment::Tapped)
        return Music().PlayRandomSound(e.DinosaurID);
    if (e.Moment != PresentMoment::Opened) return;
    switch (e.Popup) {
        case PopupKind::LevelUp:
            return Music().PlaySound(SoundName::LevelUp);
        case PopupKind::Offline:
        case PopupKind::Profit5XOffer:
            return Music().PlaySound(SoundName::Offline);
        case PopupKind::Rate:
            return Music().PlaySound(SoundName::Rate);
        // Any other popup opens without a sound from this function.
        default:
            return;
    }
}

// The lambdas capture nothing, so each converts to the plain function pointer that Reaction holds,
// and the table can be a compile-time constant.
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
         // At most one of the two sounds plays, because IsAdReward refuses BonusRunner. None and
         // Offline pass neither test and stay silent.
         if (IsAdReward(e.Reward)) Music().PlaySound(SoundName::AdsFinish);
         if (e.Reward == RewardKind::BonusRunner) Music().PlaySound(SoundName::BonusCoins);
     }},
    {GameEventType::DecorationClaimed,
     [](const GameEvent&) { Music().PlaySound(SoundName::NewItem); }},
    {GameEventType::NewDinosaurPresented,
     [](const GameEvent& e) {
         // The fanfare has two parts: NewDinosaur2 plays on opening and NewDinosaur1 at the
         // reveal, so the numbers run against the order of play.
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
             case PresentMoment::Tapped:
                 break;
         }
     }},
    {GameEventType::ButtonPressed,
     [](const GameEvent& e) {
         // Every button kind other than Yes gets the ButtonNo sound.
         Music().PlaySound(e.Button == ButtonKind::Yes ? SoundName::ButtonYes
                                                       : SoundName::ButtonNo);
     }},
    {GameEventType::PopupPresented, PlayPresented},
    {GameEventType::BonusRunnerShown,
     [](const GameEvent&) { Music().PlaySound(SoundName::BonusShow); }},
};

}  // namespace

// The span stays valid for the whole run, since the table has static storage.
std::span<const Reaction> SoundReactions() {
    return Table;
}

}  // namespace dino
