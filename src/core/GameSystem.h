#pragma once
// The game scene's root: finishes the start-up once the assets are in memory,
// handles the Back key, hands out trail colours, and saves when the
// application is paused, loses focus or is closed, and while it is played.
#include <string>
#include <vector>

#include "core/AutoSave.h"
#include "core/InitialObserver.h"
#include "core/SceneSingleton.h"
#include "core/UpdateSystem.h"
#include "economy/CoolDownObservers.h"
#include "economy/OfflineSystem.h"
#include "economy/Profit5XSystem.h"
#include "economy/SpeedUpSystem.h"
#include "platform/Routine.h"
#include "ui/Dpi.h"

namespace dino::platform {
class Camera;
}

namespace dino {

class BackgroundSystem;
class DinosaurCloner;
class DinosaurRunGroup;
class PlaceGroup;
class SellGroup;

class GameSystem : public SceneSingleton<GameSystem>,
                   public IUpdate,
                   public IInitialSubject,
                   public IDpiObserver,
                   public ICoolDownObserver {
public:
    // The two boosts and the offline earnings, owned by the root for the run.
    static ::dino::SpeedUpSystem& SpeedUpSystem() { return Instance().speedUpSystem; }
    static ::dino::Profit5XSystem& Profit5XSystem() { return Instance().profit5XSystem; }
    static ::dino::OfflineSystem& OfflineSystem() { return Instance().offlineSystem; }

    // Set by the scene builder.
    platform::Camera* CameraMain = nullptr;
    ::dino::DinosaurRunGroup* DinosaurRunGroup = nullptr;
    ::dino::PlaceGroup* PlaceGroup = nullptr;
    ::dino::DinosaurCloner* DinosaurCloner = nullptr;
    ::dino::SellGroup* SellGroup = nullptr;
    BackgroundSystem* Background = nullptr;

    bool IsDragDinosaur = false;
    std::vector<std::string> ListTrailColor{"FF3232", "FFEA00", "FFF600", "2AFF00", "00FF9C",
                                            "5CFFF5", "259BFF", "4D5EFF", "CC00FF", "FE82FF"};

    int NowStage() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    bool IsEnable() const override { return enabled(); }
    bool IsActive() const override { return gameObject().activeInHierarchy(); }
    void UpdateDo() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    // The speed-up has its own music.
    void OnRunningChange(bool isRunning, CoolDownType type) override;

    void Register(IInitialObserver* observer) override;
    void NotifyEnd() override;

    std::string GetTrailColor();
    void PutTrailColor(const std::string& color);

    void Init();
    void SaveData();

    static constexpr int StartupSteps = 6;
    // How far the start-up has come (0 before step 1, StartupSteps once it has ended).
    int startupStep() const { return startupStep_; }
    const ::dino::AutoSave& autoSave() const { return autoSave_; }

private:
    // Holds the loaded saved game within what the tables can reach, before any of it
    // is played.
    static void CheckSavedGame();
    platform::Routine StartRoutine();

    ::dino::SpeedUpSystem speedUpSystem;
    ::dino::Profit5XSystem profit5XSystem;
    ::dino::OfflineSystem offlineSystem;
    ::dino::AutoSave autoSave_{[this] { SaveData(); }};
    std::vector<IInitialObserver*> iniObservers;
    platform::Disposable startRoutine_;
    int startupStep_ = 0;
};

}  // namespace dino
