// How each event moves the tutorial on.
#include "actions/GameActions.h"
#include "platform/Routine.h"
#include "reactions/Reaction.h"
#include "track/DinosaurRun.h"
#include "tutorial/TutorialSystem.h"

namespace dino {

namespace {

TutorialSystem& Tutorial() {
    return TutorialSystem::Instance();
}

constexpr Reaction Table[] = {
    {GameEventType::DinosaurBought,
     [](const GameEvent& e) {
         // Purchases from any other source leave the buying lesson where it is.
         if (e.Buy != BuySource::Tutorial) return;
         // The first purchase lesson must be had before the second can count: while HadTip denies
         // ClickBuy1st the purchase touches that tip, and after that it touches ClickBuy2nd.
         Tutorial().TouchTip(Tutorial().HadTip(FeatureTip::ClickBuy1st) ? FeatureTip::ClickBuy2nd
                                                                        : FeatureTip::ClickBuy1st);
     }},
    {GameEventType::DinosaursMerged,
     [](const GameEvent& e) {
         // The merge event does not say which drag lesson it belongs to, so both merge tips are
         // offered to TouchCurrTip, the first lesson's tip first.
         Tutorial().CheckNewDinosaurTip(e.DinosaurID);
         Tutorial().TouchCurrTip(FeatureTip::DragToMerge1);
         Tutorial().TouchCurrTip(FeatureTip::DragToMerge2);
     }},
    {GameEventType::DinosaurSold,
     [](const GameEvent& e) {
         // The sale lesson teaches dropping a dinosaur from the board into the bin.
         if (e.InLesson && !e.FromTrack) Tutorial().TouchTip(FeatureTip::Sale);
     }},
    {GameEventType::DinosaurSentToTrack,
     [](const GameEvent&) {
         // As with merging, both track tips are offered, because the event names no lesson.
         Tutorial().TouchCurrTip(FeatureTip::DragToTrack1);
         Tutorial().TouchCurrTip(FeatureTip::DragToTrack2);
     }},
    {GameEventType::BoxLanded,
     [](const GameEvent& e) {
         // Only the tutorial's own box counts; boxes of other types land without touching the tip.
         if (e.Box == BoxType::Tutorial) Tutorial().TouchTip(FeatureTip::NewBox);
     }},
    {GameEventType::BoxOpened,
     [](const GameEvent& e) {
         if (e.Box == BoxType::Tutorial) Tutorial().TouchTip(FeatureTip::OpenBox);
     }},
    {GameEventType::LapPaid,
     [](const GameEvent&) {
         // After a lap the next tip may be due; the lap's own effects come first.
         platform::Scheduler::Get().Timer(
             DinosaurRun::TipCheckDelay, [] { Tutorial().ActiveTipTask(); },
             &GameActions::Instance().gameObject());
     }},
    // A dinosaur set on the board may leave only different kinds: the sale lesson's moment.
    {GameEventType::DinosaurPlaced, [](const GameEvent&) { Tutorial().CheckTipSale(); }},
    {GameEventType::BinShown, [](const GameEvent&) { Tutorial().CheckTipSale(); }},
    {GameEventType::TwoRunnersOnTrack,
     [](const GameEvent&) { Tutorial().TouchTip(FeatureTip::RunCountGE2); }},
    {GameEventType::PopupPresented,
     [](const GameEvent& e) {
         // The two tests name different popups, so one event passes at most one of them: the shop
         // counts when it opens, the new dinosaur's popup when it closes.
         if (e.Popup == PopupKind::Shop && e.Moment == PresentMoment::Opened)
             Tutorial().TouchTip(FeatureTip::OpenShop);
         if (e.Popup == PopupKind::NewDinosaur && e.Moment == PresentMoment::Closed)
             Tutorial().CloseNewDinosaurCheck();
     }},
    {GameEventType::DinosaurTouched, [](const GameEvent&) { Tutorial().DisposeDragTip(); }},
    {GameEventType::LessonDinosaurSettled,
     [](const GameEvent& e) {
         // The event may come without a subject, and the pointer is dereferenced only after this
         // test.
         if (e.Subject) Tutorial().ResetTutorialIdleDinosaur(*e.Subject);
     }},
    {GameEventType::GameStarted,
     [](const GameEvent&) {
         Tutorial().ActiveTipTask();
         Tutorial().ActivePollingTask();
     }},
};

}  // namespace

// Hands out a view of the static table; the caller owns nothing and need not copy the rows.
std::span<const Reaction> TutorialReactions() {
    return Table;
}

}  // namespace dino
