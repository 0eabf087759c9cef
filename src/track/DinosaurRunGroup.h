#pragma once
// The runners on the track: how many track places the level allows, the markers that
// show them, the full-track bonus, and the money per second of all runners.
#include <array>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "economy/CoolDownObservers.h"
#include "economy/ObserverList.h"
#include "economy/ValueObservers.h"
#include "platform/Component.h"
#include "platform/Sprite.h"
#include "save/PlayerData.h"
#include "track/IHaveDinosaurRunObserver.h"
#include "track/TrailColors.h"

namespace dino::platform {
class BoxCollider2D;
class ParticleSystem;
class SpriteRenderer;
class WorldText;
}  // namespace dino::platform

namespace dino {

class BackgroundSystem;
class DinosaurRun;
struct SceneContext;

class DinosaurRunGroup : public platform::Behaviour,
                         public ILevelObserver,
                         public ICoolDownObserver,
                         public IHaveDinosaurRunSubject {
public:
    static constexpr int MaxRunPlaceLevel = 10;
    static constexpr float DECO_MAGNIFICATION = 0.1f;
    static constexpr float CountFontSize = 5.5f;
    static constexpr float BonusFontSize = 4.5f;

    // Set by the scene.
    platform::BoxCollider2D* BoxCollider2DCheckRange = nullptr;
    std::array<platform::SpriteRenderer*, MaxRunPlaceLevel> SpriteRenderersRunPlace{};
    std::array<const platform::Sprite*, 2> SpritesRunPlace1{};  // [0] occupied, [1] free
    std::array<const platform::Sprite*, 2> SpritesRunPlace2{};  // the same on the track land
    platform::ParticleSystem* ParticleFull = nullptr;
    platform::WorldText* TextRunCount = nullptr;
    BackgroundSystem* Background = nullptr;
    // What the group and its runners work with (SetContext).
    SceneContext* Context = nullptr;

    std::vector<DinosaurRun*> DinosaurRuns;
    // Handed to the runners as they join and taken back as they leave.
    ::dino::TrailColors TrailColors;

    // How far apart two runners of one lane enter the track at the start.
    static constexpr float StartGap = 1.4f;
    // The lane (of TrackPlanner::Lanes) for a runner joining now: the one with the fewest
    // runners of another speed (runners of one speed keep their distance on a lane), then
    // the fewest runners.
    float LaneFor(const DinosaurRun& runner) const;
    // No other runner of the runner's lane is within StartGap of where it enters the track.
    bool StartIsClear(const DinosaurRun& runner) const;

    // Handed once by the scene builder, right after the group is made: it follows the
    // boosts and the level from then on and makes the lap effects ahead.
    void SetContext(SceneContext& context);
    void OnDestroy() override;

    void OnLevelChange(int level) override;
    // Either boost changes the money per second.
    void OnRunningChange(bool isRunning, CoolDownType type) override;
    int CanRunPlaceCount() const { return canRunPlaceCount; }
    void SetCanRunPlaceCount(int count);
    int NowRunPlaceCount() const { return nowRunPlaceCount; }
    void SetNowRunPlaceCount(int count);

    // A runner for the dinosaur id, walking onto the track from spawnPos.
    DinosaurRun* MoveInDinosaur(const std::string& id, platform::Vec3 spawnPos);
    // A runner restored on its saved piece and pose.
    DinosaurRun* MoveInDinosaur(const std::string& id, const DinosaurRunSaveState& saveState);
    void MoveOutDinosaur(DinosaurRun* runner);

    bool IsFull() const { return nowRunPlaceCount >= canRunPlaceCount; }
    bool IsRunCountGE2() const { return DinosaurRuns.size() > 1; }
    int DinosaurRunTotalCount() const { return static_cast<int>(DinosaurRuns.size()); }
    bool IsBonusProfit() const {
        return nowRunPlaceCount >= canRunPlaceCount && canRunPlaceCount > 1;
    }
    // The drop area and the collider overlap; touching edges count.
    bool IsOnPlace(const platform::BoxCollider2D& collider) const;
    platform::Vec2 FingerPos() const;

    // The profit factor of the owned decorations: 1, 1.1, ... 1.8.
    float Deco_Magnification() const;
    // The goal of the background, where a lap's money and coins appear.
    platform::Vec3 GoalPos() const;
    // The floating money and the coins of a lap paid by a runner at x.
    void ShowLapMoney(float runnerX, const BigNumber& amount);

    void ChangeSpritesStateByNewDeco() { ChangeSpritesState(); }
    void UpdateMoneyPer();

    void RegisterHaveDinosaurRun(IHaveDinosaurRunObserver* observer) override {
        haveDinosaurRunObservers.Add(observer);
    }
    void NotifyHaveDinosaurRun() override;

private:
    DinosaurRun* TakeRunner(platform::Vec3 position, float angleZ);
    void Joined(DinosaurRun& runner);
    void ChangeSpritesState();
    void ChangeStartState();

    int canRunPlaceCount = 1;
    int nowRunPlaceCount = 0;
    ObserverList<IHaveDinosaurRunObserver> haveDinosaurRunObservers;
};

}  // namespace dino
