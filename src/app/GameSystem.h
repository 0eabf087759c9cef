#pragma once
// The game scene's root: finishes the start-up once the assets are in memory,
// handles the Back key, and saves when the application is paused, loses focus or
// is closed, and while it is played.
#include <vector>

#include "core/Dpi.h"
#include "core/InitialObserver.h"
#include "core/SceneSingleton.h"
#include "core/UpdateSystem.h"
#include "dinosaur/SceneContext.h"
#include "economy/CoolDownObservers.h"
#include "platform/Routine.h"
#include "save/AutoSave.h"

namespace dino::platform {
class Camera;
}

namespace dino {

class BackgroundSystem;
class Boosts;
class CanvasMain;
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
    // What the start-up sets going and the saves write back; the scene builder hands
    // them over once, before the first frame.
    struct Scene {
        platform::Camera* camera = nullptr;
        ::dino::Boosts* boosts = nullptr;
        ::dino::DinosaurRunGroup* runners = nullptr;
        ::dino::PlaceGroup* board = nullptr;
        ::dino::DinosaurCloner* cloner = nullptr;
        ::dino::SellGroup* sell = nullptr;
        BackgroundSystem* background = nullptr;
        ::dino::CanvasMain* canvasMain = nullptr;
    };
    void SetScene(const Scene& scene) { scene_ = scene; }
    const Scene& scene() const { return scene_; }
    // What the scene builder hands the board, the track and the tutorial; it lives as
    // long as the scene.
    SceneContext& context() { return context_; }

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

    void Init();
    void SaveData();

    static constexpr int StartupSteps = 6;
    // How far the start-up has come (0 before step 1, StartupSteps once it has ended).
    int startupStep() const { return startupStep_; }

private:
    // Holds the loaded saved game within what the tables can reach, before any of it
    // is played.
    static void CheckSavedGame();
    platform::Routine StartRoutine();

    Scene scene_;
    SceneContext context_;
    ::dino::AutoSave autoSave_{[this] { SaveData(); }};
    std::vector<IInitialObserver*> iniObservers;
    platform::Disposable startRoutine_;
    int startupStep_ = 0;
};

}  // namespace dino
