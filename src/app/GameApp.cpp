/*
 * Assembles the game from its options and devices, runs it frame by frame, and can tear it down
 * and build it again within the same process. The constructor and Restart share Build, which
 * applies the process-wide settings before it creates the engine and loads scene 0. On teardown
 * the engine goes first and the singletons after it.
 */
#include "app/GameApp.h"

#include "app/GameSystem.h"
#include "app/SceneBuilders.h"
#include "assets/ResourceStation.h"
#include "core/Singleton.h"
#include "data/Language.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "save/DataFolder.h"
#include "save/PreferenceSystem.h"
#include "save/SLMaster.h"

namespace dino {

GameApp::GameApp(const GameOptions& options, std::unique_ptr<platform::IRenderer> renderer,
                 std::unique_ptr<platform::IPlatform> platform)
    : options_(options) {
    Build(std::move(renderer), std::move(platform));
}

void GameApp::Frame(float delta, double realSeconds) {
    engine_->Frame(delta, realSeconds);
    // Checked only once the engine's frame has returned, because Restart destroys that engine.
    if (engine_->restartRequested()) Restart();
}

bool GameApp::interactive() const {
    return GameSystem::HasInstance() &&
           GameSystem::Instance().startupStep() >= GameSystem::StartupSteps;
}

void GameApp::Restart() {
    platform::Log::Info("Restart the game");
    // The devices are taken out first, since they must outlive the engine that owned them. Between
    // the reset and Build engine_ is null, so beforeRestart must not call engine().
    platform::Engine::Devices devices = engine_->ReleaseDevices();
    engine_.reset();
    SingletonRegistry::ResetAll();
    if (beforeRestart) beforeRestart();
    Build(std::move(devices.renderer), std::move(devices.platform));
    engine_->SetAudio(std::move(devices.audio));
    if (afterRestart) afterRestart();
}

void GameApp::Build(std::unique_ptr<platform::IRenderer> renderer,
                    std::unique_ptr<platform::IPlatform> platform) {
    const GameOptions& options = options_;
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    if (!options.assetsProblem.empty())
        ResourceStation::SetAssetRootProblem(options.assetsProblem);
    else
        ResourceStation::SetAssetRootPath(options.assetsRoot.empty()
                                              ? std::string(DINO_SOURCE_ASSETS)
                                              : options.assetsRoot.string());
    // A restart comes through here too, so a given seed starts the same random sequence again.
    if (options.seed) platform::Random::InitState(*options.seed);
    SLMaster::SetUseFileSaves(options.fileSaves);
    if (options.language) PreferenceSystem::SetDeviceLanguage(ParseLanguage(*options.language));
    engine_ = std::make_unique<platform::Engine>(std::move(renderer), std::move(platform));
    engine_->scenes().Register(
        0, [stepSeconds = options.loadingStepSeconds] { BuildLoadingScene(stepSeconds); });
    engine_->scenes().Register(1, BuildGameScene);
    engine_->scenes().LoadScene(0);
}

GameApp::~GameApp() {
    engine_.reset();
    SingletonRegistry::ResetAll();
}

}  // namespace dino
