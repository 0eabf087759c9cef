#include "app/SceneLoaderAsync.h"

#include "app/ErrorScreen.h"
#include "app/GameSystem.h"
#include "app/SceneBuilders.h"
#include "app/ServicesBuilder.h"
#include "assets/GameTables.h"
#include "assets/InstallCheck.h"
#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "data/DinosaurTable.h"
#include "data/LocalizationTable.h"
#include "data/ShopTable.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "services/NotificationSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/DpiSystem.h"
#include "ui/GameSettings.h"
#include "ui/GameTitle.h"

namespace dino {

using platform::Log;

void SceneLoaderAsync::Awake() {
    preLoadSystem_ = gameObject().GetComponent<PreLoadSystem>();
    platform::GameObject::DontDestroyOnLoad(gameObject());
}

void SceneLoaderAsync::Start() {
    budget_.SetSeconds(StepSeconds);
    start_ =
        platform::Scheduler::Get().Start(StartRoutine(), "SceneLoaderAsync.Start", &gameObject());
}

void SceneLoaderAsync::OnDestroy() {
    start_.Dispose();
    sceneLoad_.Dispose();
}

platform::Routine SceneLoaderAsync::StartRoutine() {
    platform::Time::SetTargetFrameRate(60);
    // The first frame shows the loading screen before any step runs.
    co_await platform::NextFrame();
    DpiSystem::Instance().SetDPI();
    if (CanvasScaler)
        CanvasScaler->SetReferenceResolution(DpiSystem::Instance().GetDpiValue().Resolutions);
    co_await budget_.NextStep();
    if (!ResourceStation::AssetRootProblem().empty()) {
        // Without the game's own data nothing below can run, and nothing is saved.
        ErrorScreen::ShowBrokenFiles(ResourceStation::AssetRootProblem());
        co_return;
    }
    // The desktop has no social SDK to start; its platform services hook in here.
    InstallServices();
    Log::Info("PlayerDataSystem.Instance.Init()");
    PlayerDataSystem::Instance().Register(&TutorialSystem::Instance());
    PlayerDataSystem::Instance().Init();
    // The language the stored one is about to become: the error screens speak it
    // without storing it.
    LocalizationTable::language = PreferenceSystem::StartLanguage();
    if (Title) Title->Refresh();  // in the player's language now
    if (PlayerDataSystem::Instance().IsUnreadable()) {
        // Never start a new game over the player's data: stop here and say so.
        ErrorScreen::ShowUnreadableSave(PlayerDataSystem::Instance().DataLocations());
        co_return;
    }
    co_await budget_.NextStep();
    ResourceStation::Instance().Initialize();
    // Before anything is written: a broken install stops here with the data folder
    // as it was.
    if (const std::string broken = FindBrokenFiles(ResourceStation::Instance()); !broken.empty()) {
        ErrorScreen::ShowBrokenFiles(broken);
        co_return;
    }
    PreferenceSystem::SwitchLanguage();
    GameSettings::Apply();
    co_await budget_.NextStep();
    RegisterGameTemplates();
    co_await budget_.NextStep();
    NotificationSystem::Init();
    co_await budget_.NextStep();
    sceneLoad_ = platform::Scheduler::Get().Start(SceneLoadRoutine(), "SceneLoaderAsync.SceneLoad",
                                                  &gameObject());
    if (preLoadSystem_) preLoadSystem_->Preload(budget_);
}

platform::Routine SceneLoaderAsync::SceneLoadRoutine() {
    auto op = platform::Engine::Get().scenes().LoadSceneAsync(1);
    progress_ = 0.05f;
    ShowProgress(progress_);
    while (!op->isDone) {
        co_await platform::NextFrame();
        if (op->isDone) break;
        progress_ += 0.1f;
        ShowProgress(progress_);
    }
    GameSystem::Instance().Register(this);
    // From the frame the scene is there: the bar moves in every frame it is shown.
    while (!PreLoadSystem::Preloaded()) {
        if (!PreLoadSystem::Failure().empty()) {
            // A broken table: never run the game with half of its data.
            ErrorScreen::ShowBrokenFiles(PreLoadSystem::Failure());
            co_return;
        }
        progress_ += 0.01f;
        ShowProgress(progress_);
        co_await platform::NextFrame();
    }
}

void SceneLoaderAsync::ShowProgress(float percentage) {
    const size_t n = ImagesDinosaurSteps.size();
    for (size_t i = 1; i <= n; ++i) {
        TempPercentage = static_cast<float>(i) / static_cast<float>(n);
        if (TempPercentage <= percentage && ImagesDinosaurSteps[i - 1])
            ImagesDinosaurSteps[i - 1]->SetColor(platform::Color::White());
    }
}

void SceneLoaderAsync::OnInitialEnd() {
    if (LoadingCanvas) LoadingCanvas->SetEnabled(false);
    gameObject().SetActive(false);
}

}  // namespace dino
