#pragma once
// The bonus runner: now and then it runs laps in front of the dinosaurs. A tap pays
// coins worth the best dinosaur's profit times a random multiplier, up to five taps
// an appearance; with a chance drawn once an appearance a tap offers the five-fold
// profit instead and the runner leaves. Untouched, it leaves after ten seconds.
#include <array>

#include "core/BigNumber.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "track/LapRunner.h"

namespace dino::platform {
class SpriteRenderer;
}

namespace dino {

class PlaceGroup;

class BonusObject : public LapRunner, public platform::IPointerHandler {
public:
    // Set by the cloner that shows it: while the board holds a dinosaur it ignores taps.
    const PlaceGroup* Board = nullptr;
    static constexpr platform::Vec3 StartPosition{TrackPlanner::MINOR_AXIS, 0, 0};
    static constexpr float DrawDepth = -1.0f;
    static constexpr float DisappearTime = 10.0f;
    static constexpr float OfferChance = 0.3f;
    static constexpr int MaxTouchTimes = 4;  // the fifth paying tap ends the appearance
    static constexpr int SpeedUpFactor = 2;
    static constexpr int ProfitMagnification = 8;

    // Set by the object template: the picture, kept upright while the root turns.
    platform::Transform* TransformFigure = nullptr;
    platform::SpriteRenderer* SpriteRendererFigure = nullptr;

    float BonusObjectSpeed = 1.0f;
    // Where the next appearance starts: the piece the last one left on.
    DinosaurRunState LastState = DinosaurRunState::StraightUp;
    platform::Disposable DisappearTimer;
    bool IsRandom = false;
    float RandomValue = 0;
    int TouchTimes = 0;
    static constexpr std::array<float, 6> randomAdd = {1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};

    void Awake() override;

    platform::Vec3 Translation() const override;
    float Angle() const override;
    void UpdateDo() override;

    // Onto the track from where it last left, for one appearance.
    void Show();
    void MoveOut() override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void RandomBonus();
    static float GetMultiple();
    // What one paying tap gives: the highest kind's profit, twice during the speed-up,
    // times ProfitMagnification and the tap's multiple, rounded.
    static BigNumber Pay(const BigNumber& highestProfit, bool speedUp, float multiple);

protected:
    // In front of the dinosaur runners.
    void AfterStep() override;

private:
    void KeepFigureUpright();
    void AddMoney();
    void ShowSmoke();
    void ShowBonusMoney();
    // Where the effects and the floating money go: beside the runner, not under it.
    platform::Transform* EffectParent() const;
};

}  // namespace dino
