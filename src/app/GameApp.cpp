/*
 * Applies the start-up options to the game's shared settings, then creates the engine and asks for
 * the loading scene. The settings come first so that they are in place before the engine or a
 * scene can read them.
 */
#include "app/GameApp.h"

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
                 std::unique_ptr<platform::IPlatform> platform) {
    if (!options.dataDir.empty()) DataFolder::Set(options.dataDir);
    // A reported problem wins: assetsRoot is then ignored, even if it is set.
    if (!options.assetsProblem.empty())
        ResourceStation::SetAssetRootProblem(options.assetsProblem);
    else
        ResourceStation::SetAssetRootPath(options.assetsRoot.empty()
                                              ? std::string(DINO_SOURCE_ASSETS)
                                              : options.assetsRoot.string());
    if (options.seed) platform::Random::InitState(*options.seed);
    SLMaster::SetUseFileSaves(options.fileSaves);
    if (options.language) PreferenceSystem::SetDeviceLanguage(ParseLanguage(*options.language));
    engine_ = std::make_unique<platform::Engine>(std::move(renderer), std::move(platform));
    engine_->scenes().Register(0, BuildLoadingScene);
    engine_->scenes().Register(1, BuildGameScene);
    engine_->scenes().LoadScene(0);
}

GameApp::~GameApp() {
    // Members are destroyed after this body, so without the explicit reset the engine would
    // outlive the singletons.
    engine_.reset();
    SingletonRegistry::ResetAll();
}

}  // namespace dino
