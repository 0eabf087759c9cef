/*
 * Drives the tutorial from a set of completed tips, featureTip, and two collections of tips still
 * to come: a sequence whose first entry is the current tip, and polled tips that are checked side
 * by side. TouchTip records a completed tip, drops it from both and sets off what follows;
 * ActiveTipTask and ActivePollingTask run the actions attached to what remains. One shared finger
 * is shown either as a delayed tap or by a routine that drags it from start to end until its tip
 * is recorded. The scene, track and sell area are all reached through the board, so without a
 * board those parts do nothing.
 */
#include "tutorial/TutorialSystem.h"

#include <array>
#include <string>

#include "assets/FileExtension.h"
#include "assets/ResourceStation.h"
#include "board/DinosaurCloner.h"
#include "board/Place.h"
#include "board/PlaceGroup.h"
#include "board/SellGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "dinosaur/Dinosaur.h"
#include "dinosaur/SceneContext.h"
#include "economy/ValueSystem.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "save/PlayerData.h"
#include "save/PlayerDataSystem.h"
#include "track/DinosaurRunGroup.h"
#include "tutorial/FingerClick.h"

namespace dino {

using platform::Log;
using platform::Vec3;

namespace {

constexpr std::array SequenceTips{
    FeatureTip::ClickBuy1st,  FeatureTip::ClickBuy2nd,  FeatureTip::DragToMerge1,
    FeatureTip::DragToTrack1, FeatureTip::NewBox,       FeatureTip::OpenBox,
    FeatureTip::DragToMerge2, FeatureTip::DragToTrack2,
};
constexpr std::array PolledTips{FeatureTip::OpenShop, FeatureTip::RunCountGE2, FeatureTip::Sale};

std::string StepName(TutorialStep step) {
    return step == TutorialStep::None ? "None" : std::to_string(static_cast<int>(step));
}

// Where the finger waits while it is not needed.
constexpr Vec3 ParkPosition{100000, 0, 0};

// Read once when a drag starts, so the end point stays fixed for the whole animation. Without
// runners it is FingerOffset from the world origin.
Vec3 TrackFingerPos(const DinosaurRunGroup* runners) {
    const platform::Vec2 pos = runners ? runners->FingerPos() : platform::Vec2{};
    return Vec3{pos.x, pos.y, 0} + TutorialSystem::FingerOffset;
}

// Towards target by at most maxDelta; lands exactly on it when it is that close.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    // From (0, 0) towards (3, 4) the distance is 5, so a maxDelta of 1 scales the delta by 0.2 and
    // gives (0.6, 0.8). FingerMoving compares positions for equality and relies on the exact
    // landing below.
    const Vec3 delta = target - current;
    const float distance = delta.Length();
    if (distance <= maxDelta || distance == 0) return target;
    return current + delta * (maxDelta / distance);
}

}  // namespace

// Null without a board, as with the three accessors below; callers test the result before using
// it.
SceneContext* TutorialSystem::Scene() const {
    return board_ ? board_->Context : nullptr;
}
SellGroup* TutorialSystem::Sell() const {
    return board_ ? board_->Sell : nullptr;
}
DinosaurRunGroup* TutorialSystem::Runners() const {
    return board_ ? board_->Runners : nullptr;
}
DinosaurCloner* TutorialSystem::Cloner() const {
    return board_ ? board_->Cloner : nullptr;
}

TutorialSystem::TutorialSystem() {
    ResetTips();
}

// ---- the saved game ----

void TutorialSystem::Initialize(const PlayerData& playerData) {
    Log::Error("TutorialStep = {0}", StepName(playerData.TutorialStep));
    Log::Error("FeatureTip = {0}", ToString(playerData.FeatureTip));
    tiroStep = playerData.TutorialStep;
    featureTip = playerData.FeatureTip;
    // This drops actions attached earlier, so SetAction calls for the loaded game have to come
    // after Initialize. The order here matters too: SetPolling attaches only to tips already
    // listed, and the tips the saved game has completed are taken out last.
    ResetTips();
    SetPolling(FeatureTip::RunCountGE2, [this] { CheckCountDownIdleToTip(); });
    SetPolling(FeatureTip::Sale, [this] { CheckTipSale(); });
    RemoveHadTipAction();
}

void TutorialSystem::ResetTips() {
    tipSequence.clear();
    pollingTips.clear();
    // Indexing creates an entry with an empty action list. The entry alone makes the tip pending,
    // even if no action is ever attached.
    for (FeatureTip tip : SequenceTips) tipSequence[tip];
    for (FeatureTip tip : PolledTips) pollingTips[tip];
}

void TutorialSystem::RemoveHadTipAction() {
    std::erase_if(tipSequence, [this](const auto& entry) { return HadTip(entry.first); });
    std::erase_if(pollingTips, [this](const auto& entry) { return HadTip(entry.first); });
}

// ---- tips ----

bool TutorialSystem::HadTip(FeatureTip tip) const {
    return Common::IsFlagTrue(featureTip, tip);
}

FeatureTip TutorialSystem::CurrentTip() const {
    return tipSequence.empty() ? FeatureTip::None : tipSequence.begin()->first;
}

bool TutorialSystem::CanBuyDinosaur() const {
    if (!HadTip(FeatureTip::ClickBuy1st | FeatureTip::ClickBuy2nd)) return true;
    // Once the check on the two buying tips passes, buying stays closed until DragToTrack1 is
    // recorded.
    return HadTip(FeatureTip::DragToTrack1);
}

void TutorialSystem::SetAction(FeatureTip tip, TipAction action) {
    auto entry = tipSequence.find(tip);
    // An action for a tip that is already completed, or is not part of the sequence, is dropped
    // without notice, as is an empty one.
    if (entry != tipSequence.end() && action) entry->second.push_back(std::move(action));
}

void TutorialSystem::SetPolling(FeatureTip tip, TipAction action) {
    auto entry = pollingTips.find(tip);
    if (entry != pollingTips.end() && action) entry->second.push_back(std::move(action));
}

void TutorialSystem::ActiveTipTask() {
    if (tipSequence.empty()) return;
    const FeatureTip tip = tipSequence.begin()->first;
    // An action may complete its tip and start the next one: run a copy.
    const std::vector<TipAction> actions = tipSequence.begin()->second;
    for (const TipAction& action : actions) action();
    // The dragging tips get their finger animation here; for the others, the attached actions are
    // all that runs.
    switch (tip) {
        case FeatureTip::DragToMerge1:
        case FeatureTip::DragToMerge2:
            FingerMove(tip);
            break;
        case FeatureTip::DragToTrack1:
        case FeatureTip::DragToTrack2:
            FingerMoveToTrack(tip);
            break;
        default:
            break;
    }
}

void TutorialSystem::ActivePollingTask() {
    // Gathered first because an action may call TouchTip, which erases from pollingTips and would
    // break the loop over it. A gathered action still runs if its tip is completed meanwhile, so
    // actions need their own HadTip check.
    std::vector<TipAction> actions;
    for (const auto& [tip, tipActions] : pollingTips)
        actions.insert(actions.end(), tipActions.begin(), tipActions.end());
    for (const TipAction& action : actions) action();
}

void TutorialSystem::TouchTip(FeatureTip tip) {
    // Makes a repeated call harmless: nothing is saved, refreshed or started a second time.
    if (HadTip(tip)) return;
    featureTip = featureTip | tip;
    Log::Error("TouchTip({0}) : {1}", ToString(tip), ToString(featureTip));
    if (savedGame_) savedGame_->SetTip(featureTip);
    // Erased before the switch, so that ActiveTipTask below starts on the next pending tip and not
    // on this one again. Tips in neither collection, such as the dinosaur levels, are just
    // recorded and saved.
    tipSequence.erase(tip);
    pollingTips.erase(tip);

    switch (tip) {
        case FeatureTip::ClickBuy1st:
        case FeatureTip::NewBox:
        case FeatureTip::OpenBox:
            SetFinger(false, std::nullopt);
            ActiveTipTask();
            break;
        case FeatureTip::ClickBuy2nd:
            SetFinger(false, std::nullopt);
            RefreshMainButtons();
            ActiveTipTask();
            break;
        case FeatureTip::DragToMerge1:
        case FeatureTip::DragToTrack1:
        case FeatureTip::OpenShop:
            SetFinger(false, std::nullopt);
            // The next tip is not started here; CloseNewDinosaurCheck is one call that does so.
            break;
        case FeatureTip::DragToMerge2:
            SetFinger(false, std::nullopt);
            // The options button shows from this tip on.
            RefreshMainButtons();
            break;
        case FeatureTip::DragToTrack2:
            // The finger is not hidden in this case: a drag still running for this tip hides it at
            // its next HadTip check.
            if (DinosaurCloner* cloner = Cloner()) cloner->SetState(DinosaurClonerState::Wait);
            RefreshMainButtons();
            break;
        case FeatureTip::Sale:
            SetFinger(false, std::nullopt);
            dinosaurToSell_ = nullptr;
            // Stops the drag at once instead of leaving it to notice the recorded tip on its next
            // pass.
            saleAnimation_.Dispose();
            if (PlaceGroup* board = Board()) board->UndoAllDinosaurState();
            if (SellGroup* sell = Sell()) sell->SellAnimator(false);
            break;
        default:
            break;
    }
}

void TutorialSystem::TouchCurrTip(FeatureTip tip) {
    // A tip out of turn is ignored. CurrentTip gives None once the sequence is empty, so the
    // second test keeps None from matching and being recorded.
    if (CurrentTip() == tip && tip != FeatureTip::None) TouchTip(tip);
}

void TutorialSystem::CheckNewDinosaurTip(std::string_view id) {
    const SceneContext* scene = Scene();
    if (scene == nullptr) return;
    const DinosaurTable* table = scene->Resources->LoadJson<DinosaurTable>();
    if (table == nullptr) return;
    switch (table->Level(id)) {
        case 4:
            TouchTip(FeatureTip::DinosaurLv4);
            break;
        case 5:
            TouchTip(FeatureTip::DinosaurLv5);
            break;
        case 6:
            TouchTip(FeatureTip::DinosaurLv6);
            break;
        case 7:
            TouchTip(FeatureTip::DinosaurLv7);
            break;
        default:
            break;
    }
}

void TutorialSystem::CloseNewDinosaurCheck() {
    ActiveTipTask();
    ActivePollingTask();
    CheckTipReward();
}

void TutorialSystem::CheckTipReward() {
    // The highest tip reached decides alone: with Lv4 and Lv6 both recorded, the Lv6 branch runs,
    // the one that also starts the current tip's task again.
    if (HadTip(FeatureTip::DinosaurLv7)) {
        RefreshMainButtons();
    } else if (HadTip(FeatureTip::DinosaurLv6)) {
        RefreshMainButtons();
        ActiveTipTask();
    } else if (HadTip(FeatureTip::DinosaurLv5) || HadTip(FeatureTip::DinosaurLv4)) {
        RefreshMainButtons();
    }
}

void TutorialSystem::RefreshMainButtons() {
    if (const SceneContext* scene = Scene(); scene && scene->RefreshMainButtons)
        scene->RefreshMainButtons();
}

// ---- the finger ----

void TutorialSystem::ShowTip(FeatureTip tip, std::optional<Vec3> pos, TipAction action,
                             bool /*isNormalScale*/) {
    if (HadTip(tip)) return;
    SetFinger(true, pos);
    // The action waits the same DELAY_SHOW as the finger, so the two come together. It is still
    // scheduled when no finger could be loaded.
    if (action)
        platform::Scheduler::Get().Timer(
            DELAY_SHOW, [action = std::move(action)] { action(); },
            finger_ ? &finger_->gameObject() : nullptr);
}

void TutorialSystem::SetFinger(bool show, std::optional<Vec3> pos) {
    CheckFinger();
    if (!show) {
        // A show still waiting out its delay would otherwise bring the finger back after it was
        // hidden.
        pendingShow_.Dispose();
        if (finger_) finger_->gameObject().SetActive(false);
        return;
    }
    if (finger_ == nullptr) return;
    // Without a position the finger taps at the world origin.
    const Vec3 at = pos.value_or(Vec3{});
    pendingShow_ = platform::Scheduler::Get().Timer(
        DELAY_SHOW,
        [this, at] {
            finger_->gameObject().SetActive(true);
            finger_->SetPosition(at);
            finger_->Play("Tap");
        },
        &finger_->gameObject());
}

void TutorialSystem::CheckFinger() {
    // Loaded on first use and then kept. After a failed load finger_ stays null, so the next call
    // tries again and callers must test it.
    if (finger_) return;
    const SceneContext* scene = Scene();
    if (scene == nullptr) return;  // no game scene to point in
    finger_ = scene->Resources->Load<FingerClick>(Bundle::Tutorial, "FingerClick",
                                                  FileExtension::Template, nullptr);
    if (finger_ == nullptr) {
        Log::Error("The tutorial finger \"FingerClick\" could not be loaded; no tip is pointed at");
        return;
    }
    finger_->SetPosition(ParkPosition);
}

void TutorialSystem::DisposeDragTip() {
    // The finger is hidden only if the idle hint was using it, so that a lesson's finger stays
    // visible. The countdown restarts in either case.
    if (wheelAnimation_.IsActive()) {
        wheelAnimation_.Dispose();
        SetFinger(false, std::nullopt);
    }
    cdIng = IDLE_CD;
}

void TutorialSystem::StopDragAnimations() {
    trackAnimation_.Dispose();
    mergeAnimation_.Dispose();
}

void TutorialSystem::FingerMove(FeatureTip tip) {
    // The merge and track drags move the same finger, so both are stopped before a new one starts;
    // two at once would pull it between different targets.
    StopDragAnimations();
    PlaceGroup* board = Board();
    if (board == nullptr || static_cast<int>(board->Places.size()) <= PLACE_1st_IDX) return;
    const Vec3 start = board->Places[PLACE_1st_IDX]->Finger_Position() + FingerOffset;
    const Vec3 end = board->Places[PLACE_2nd_IDX]->Finger_Position() + FingerOffset;
    mergeAnimation_ = StartFingerMoving(start, end, tip, SPEED_MERGE, "Tutorial.FingerMove");
}

void TutorialSystem::FingerMoveToTrack(FeatureTip tip) {
    StopDragAnimations();
    PlaceGroup* board = Board();
    if (board == nullptr) return;
    const Vec3 start = board->FingerPositionWithDinosaur() + FingerOffset;
    trackAnimation_ = StartFingerMoving(start, TrackFingerPos(Runners()), tip, SPEED_WHEEL,
                                        "Tutorial.FingerMoveToTrack");
}

void TutorialSystem::FingerMoveToWheel(FeatureTip tip, Vec3 from) {
    // CountDownIdle comes here again each time its countdown runs out with an idle dinosaur on the
    // board; without this test the drag would start over each time.
    if (wheelAnimation_.IsActive()) return;
    wheelAnimation_ = StartFingerMoving(from, TrackFingerPos(Runners()), tip, SPEED_WHEEL,
                                        "Tutorial.FingerMoveToWheel");
}

void TutorialSystem::StartSaleAnimation(Vec3 from) {
    SellGroup* sell = Sell();
    if (sell == nullptr) return;
    saleAnimation_ = StartFingerMoving(from, sell->SellPos(), FeatureTip::Sale, SPEED_SALE,
                                       "Tutorial.FingerSale");
}

platform::Disposable TutorialSystem::StartFingerMoving(Vec3 start, Vec3 end, FeatureTip tip,
                                                       float speed, const char* name) {
    CheckFinger();
    // FingerMoving dereferences finger_ without a test, so it has to be started through here. With
    // no finger the caller gets an empty handle.
    if (finger_ == nullptr) return {};
    return platform::Scheduler::Get().Start(FingerMoving(start, end, tip, speed), name,
                                            &finger_->gameObject());
}

platform::Routine TutorialSystem::FingerMoving(Vec3 start, Vec3 end, FeatureTip tip, float speed) {
    FingerClick& finger = *finger_;
    finger.SetPosition(start);
    // Shared by all drags: the jump back below reads this member and not start, so a later write
    // to it moves the point where the loop begins again.
    dragStartPos = start;
    co_await platform::WaitSeconds(DELAY_SHOW);
    finger.gameObject().SetActive(true);
    finger.Play("Drag");
    while (true) {
        // Tested on each pass, so a drag ends by itself once its tip is recorded, whichever path
        // recorded it.
        if (HadTip(tip)) {
            SetFinger(false, std::nullopt);
            co_return;
        }
        if (finger.position() == end) {
            // Rests at the target, jumps back to the start and pauses briefly before the next
            // pass. These waits use real seconds, unlike the delay before the first showing.
            co_await platform::WaitRealSeconds(0.5);
            finger.SetPosition(dragStartPos);
            finger.Play("Drag");
            co_await platform::WaitRealSeconds(0.1);
        } else {
            co_await platform::EndOfFrame();
        }
        finger.SetPosition(
            MoveTowards(finger.position(), end, speed * platform::Time::fixedDeltaTime()));
    }
}

// ---- the idle hint for two runners ----

void TutorialSystem::CheckCountDownIdleToTip() {
    PlaceGroup* board = Board();
    const SceneContext* scene = Scene();
    // A running countdown has already taken time off cdIng, so a value other than IDLE_CD means
    // one is under way and a second is not started.
    if (scene == nullptr || scene->Values->Level() <= 1 || cdIng != IDLE_CD) return;
    cdIng = IDLE_CD;
    idleCountdown_ = platform::Scheduler::Get().Start(CountDownIdle(), "Tutorial.IdleCountdown",
                                                      &board->gameObject());
}

platform::Routine TutorialSystem::CountDownIdle() {
    while (true) {
        co_await platform::NextFixedStep();
        if (HadTip(FeatureTip::RunCountGE2)) co_return;
        cdIng -= platform::Time::fixedDeltaTime();
        // The routine outlives each hint: when time runs out it points if a dinosaur stands idle,
        // refills cdIng and counts again, until RunCountGE2 is recorded.
        if (cdIng > 0) continue;
        PlaceGroup* board = Board();
        if (board && board->HasAnyIdleDinosaur())
            FingerMoveToWheel(FeatureTip::RunCountGE2,
                              board->MaxDinosaurFinger_Position() + FingerOffset);
        cdIng = IDLE_CD;
    }
}

// ---- the sale lesson ----

void TutorialSystem::CheckTipSale() {
    PlaceGroup* board = Board();
    if (board == nullptr) return;
    // After the lesson the player gets no finger, just the bin's animation when no two dinosaurs
    // on the board can be told alike by IsAllDifferent.
    if (HadTip(FeatureTip::Sale)) {
        if (board->IsAllDifferent())
            if (SellGroup* sell = Sell()) sell->SellAnimator(true);
        return;
    }
    if (!board->IsAllDifferent()) return;
    Place* place = board->GetPlaceWithMinimumDinosaur();
    if (place == nullptr) return;
    SellGroup* sell = Sell();
    // A lesson already running keeps the bin's attention animation, whatever the bin
    // was told to play since.
    if (IsTeachingSale()) {
        if (sell) sell->SellAnimator(true);
        return;
    }
    board->ChangeAllDinosaurState();
    StartSaleAnimation(place->Finger_Position());
    if (sell) sell->SellAnimator(true);
    dinosaurToSell_ = place->Dinosaur;
    // The finger points at the dinosaur's place on the board, so a lesson dinosaur still out on
    // the track is told to end its run.
    if (dinosaurToSell_ && dinosaurToSell_->InLesson() &&
        dinosaurToSell_->GetNowState() == DinosaurState::Running)
        dinosaurToSell_->SetState(DinosaurState::EndRun);
}

void TutorialSystem::ResetTutorialIdleDinosaur(Dinosaur& dinosaur) {
    PlaceGroup* board = Board();
    Place* place = board ? board->GetPlaceWithMinimumIdleDinosaur() : nullptr;
    if (place == nullptr) return;
    // The lesson already points at this dinosaur in this place, so the drag goes on undisturbed.
    // If either differs, the old drag is stopped and a new one starts from the new place.
    if (dinosaurToSell_ == &dinosaur && place == dinosaur.Place) return;
    dinosaurToSell_ = place->Dinosaur;
    dragStartPos = place->Finger_Position();
    saleAnimation_.Dispose();
    StartSaleAnimation(dragStartPos);
}

}  // namespace dino
