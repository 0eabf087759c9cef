#pragma once
// A dinosaur's running body on the track: runs the oval at its kind's speed, pays its
// lap profit each time it passes the goal, runs twice as fast for a second after a
// tap and draws a trail in its own colour while it runs fast.
#include <string>
#include <string_view>

#include "economy/CoolDownObservers.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "save/SaveEnums.h"
#include "track/LapRunner.h"

namespace dino::platform {
class Animator;
class SpriteRenderer;
class TrailRenderer;
}  // namespace dino::platform

namespace dino {

class DinosaurRunGroup;

class DinosaurRun : public LapRunner, public platform::IPointerHandler, public ICoolDownObserver {
public:
    static constexpr std::string_view GoalName = "SpriteGoal";
    static constexpr float DECO_MAGNIFICATION = 0.1f;
    static constexpr float GoalDelay = 0.1f;
    // After a lap is paid, the tutorial checks its current tip.
    static constexpr float TipCheckDelay = 1.0f;
    static constexpr float ClickSpeedUpTime = 1.0f;

    void OnDestroy() override;

    // Set by the object template.
    platform::Transform* TransformAnimateDinosaurRun = nullptr;
    platform::TrailRenderer* TrailRendererSpeed = nullptr;
    // The running figure shown, taken from the pool; null until SetSprite has run.
    platform::GameObject* AnimatorDinosaurRun = nullptr;

    float RealSpeed = 0.0f;
    float SpeedUpPower = 1.0f;
    float ClickSpeedUp = 1.0f;
    std::string ID;
    std::string NowTrailColor;
    float MoveStartSpeed = 1.0f;
    float StartLimitSpeed = 1.0f;

    platform::Vec3 Translation() const override;
    float Angle() const override;
    void UpdateDo() override;
    // The walk of Ready, straight towards the top of the right straight.
    void RunToStart() override;
    // Not while a runner of its lane is close to the start.
    bool MayEnterTrack() const override;

    // Readies a runner taken from the pool for the kind id, starting in state.
    void SetData(const std::string& id, DinosaurRunState state);
    void SetSprite(const std::string& id);

    // The speed-up boost: double speed and the trail while it runs.
    void OnRunningChange(bool isRunning, CoolDownType type) override;
    void SetSpeedUp(bool isRunning);

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnTriggerEnter2D(platform::BoxCollider2D& other) override;
    void MoveOut() override;

    // Pays one lap: the profit with its factors, the money effect over the goal.
    void GetProfit();

    DinosaurRunGroup* group() const { return group_; }
    // The group that took it from the pool, and with it the group's context.
    void SetGroup(DinosaurRunGroup* group);

private:
    // The figure stands upright and faces the way it runs, whatever the root's turn.
    void KeepFigureUpright();
    void StartClickBurst();
    void EndClickBurst();
    void ShowTrail(bool show);
    bool IsSpeedUp() const;

    DinosaurRunGroup* group_ = nullptr;
    platform::SpriteRenderer* figureRenderer_ = nullptr;
    platform::Animator* figureAnimator_ = nullptr;
    platform::Disposable clickBurst_;
};

}  // namespace dino
