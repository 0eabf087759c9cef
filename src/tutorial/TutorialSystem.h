#pragma once
// The tutorial: the feature tips a new player completes one by one, the action of the
// tip being taught, the pointing finger and its animations, and the answers the rest
// of the game asks (which tips are done). Eight tips form a fixed sequence; three are
// polled on their own; four only record the dinosaur levels reached.
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "save/IPlayerDataObserver.h"
#include "save/SaveEnums.h"

namespace dino {

class Dinosaur;
class DinosaurCloner;
class DinosaurRunGroup;
class FingerClick;
class PlaceGroup;
class PlayerDataSystem;
class SellGroup;
struct SceneContext;

class TutorialSystem : public Singleton<TutorialSystem>, public IPlayerDataObserver {
public:
    using TipAction = std::function<void()>;

    // The two board places of the merge lesson.
    static constexpr int PLACE_1st_IDX = 2;
    static constexpr int PLACE_2nd_IDX = 1;
    static constexpr float DELAY_SHOW = 0.5f;
    static constexpr float SPEED_MERGE = 4.0f;
    static constexpr float SPEED_WHEEL = 4.0f;
    static constexpr float SPEED_SALE = 9.6f;
    static constexpr float IDLE_CD = 8.0f;
    // From a place's finger position to where the finger starts over it.
    static constexpr platform::Vec3 FingerOffset{0.5f, 1, 0};

    TutorialSystem();

    // The game scene's board (and through it the sell area, the track and the cloner)
    // that the tips point at: set by the scene builder, cleared as the scene ends.
    // The finger, the tables, the level and the main screen's buttons come from the
    // board's context.
    void SetBoard(PlaceGroup* board) { board_ = board; }
    // Where the tips done are written: the saved game this system observes.
    void SetSavedGame(PlayerDataSystem* savedGame) { savedGame_ = savedGame; }

    // ---- the saved game ----
    void OnLoaded(const PlayerData& playerData) override { Initialize(playerData); }
    void OnChange() override {}
    void Initialize(const PlayerData& playerData);

    // ---- tips ----
    bool HadTip(FeatureTip tip) const;
    // The sequence tip being taught; None once the sequence is done.
    FeatureTip CurrentTip() const;
    void SetAction(FeatureTip tip, TipAction action);
    void SetPolling(FeatureTip tip, TipAction action);
    void ActiveTipTask();
    void ActivePollingTask();
    void TouchTip(FeatureTip tip);
    void TouchCurrTip(FeatureTip tip);
    void CheckNewDinosaurTip(std::string_view id);
    void CloseNewDinosaurCheck();
    void CheckTipReward();

    // ---- the finger ----
    void ShowTip(FeatureTip tip, std::optional<platform::Vec3> pos, TipAction action,
                 bool isNormalScale);
    void SetFinger(bool show, std::optional<platform::Vec3> pos);
    void CheckFinger();
    FingerClick* Finger() const { return finger_; }
    // A press on a dinosaur: the idle hint stops and its countdown starts over.
    void DisposeDragTip();

    // ---- the sale lesson ----
    void CheckTipSale();
    void ResetTutorialIdleDinosaur(Dinosaur& dinosaur);
    bool IsTeachingSale() const { return saleAnimation_.IsActive(); }
    Dinosaur* DinosaurToSell() const { return dinosaurToSell_; }

    // ---- queries ----
    bool CanDrag() const { return HadTip(FeatureTip::ClickBuy2nd); }
    bool CanBuyDinosaur() const;
    bool HasOffline() const { return HadTip(FeatureTip::DragToTrack2); }

private:
    PlaceGroup* Board() const { return board_; }
    SceneContext* Scene() const;
    SellGroup* Sell() const;
    DinosaurRunGroup* Runners() const;
    DinosaurCloner* Cloner() const;

    using TipMap = std::map<FeatureTip, std::vector<TipAction>>;

    void ResetTips();
    void RemoveHadTipAction();
    void CheckCountDownIdleToTip();
    platform::Routine CountDownIdle();

    void FingerMove(FeatureTip tip);
    void FingerMoveToTrack(FeatureTip tip);
    void FingerMoveToWheel(FeatureTip tip, platform::Vec3 from);
    void StartSaleAnimation(platform::Vec3 from);
    // Stops the running track and merge animations.
    void StopDragAnimations();
    platform::Disposable StartFingerMoving(platform::Vec3 start, platform::Vec3 end, FeatureTip tip,
                                           float speed, const char* name);
    platform::Routine FingerMoving(platform::Vec3 start, platform::Vec3 end, FeatureTip tip,
                                   float speed);
    void RefreshMainButtons();

    TutorialStep tiroStep = TutorialStep::None;
    FeatureTip featureTip = FeatureTip::None;
    TipMap tipSequence;
    TipMap pollingTips;

    FingerClick* finger_ = nullptr;
    PlaceGroup* board_ = nullptr;
    PlayerDataSystem* savedGame_ = nullptr;
    platform::Disposable pendingShow_;
    platform::Disposable trackAnimation_;
    platform::Disposable mergeAnimation_;
    platform::Disposable wheelAnimation_;
    platform::Disposable saleAnimation_;
    platform::Disposable idleCountdown_;

    float cdIng = IDLE_CD;
    platform::Vec3 dragStartPos{};
    Dinosaur* dinosaurToSell_ = nullptr;
};

}  // namespace dino
