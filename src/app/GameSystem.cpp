#include "app/GameSystem.h"

#include <algorithm>

#include "actions/GameActions.h"
#include "assets/MusicSystem.h"
#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/DinosaurCloner.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "core/DpiSystem.h"
#include "data/CloneTable.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "data/ShopTable.h"
#include "economy/Boosts.h"
#include "economy/ValueSystem.h"
#include "model/GameTables.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "popups/PopupQuit.h"
#include "save/PlayerDataSystem.h"
#include "services/AdsSystem.h"
#include "services/NotificationSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

void GameSystem::Start() {
    if (scene_.boosts) scene_.boosts->speedUp().RegisterCD(this);
    startRoutine_ =
        platform::Scheduler::Get().Start(StartRoutine(), "GameSystem.Start", &gameObject());
}

void GameSystem::OnDestroy() {
    startRoutine_.Dispose();
    DpiSystem::UnRegisterIfAlive(this);
    if (scene_.boosts) scene_.boosts->speedUp().UnRegisterCD(this);
    if (TutorialSystem::HasInstance()) TutorialSystem::Instance().SetBoard(nullptr);
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFromList(this);
}

platform::Routine GameSystem::StartRoutine() {
    while (!PreLoadSystem::Preloaded()) co_await platform::NextFrame();
    startupStep_ = 1;
    DpiSystem::Instance().Register(this);
    DpiSystem::Instance().Init();
    startupStep_ = 2;
    co_await platform::NextFrame();
    UpdateSystem::Instance().AddToList(this);
    startupStep_ = 3;
    co_await platform::NextFrame();
    Log::Info("AdsSystem.Instance.Initialize()");
    AdsSystem::Instance().Initialize();
    Init();
    startupStep_ = 4;
    co_await platform::NextFrame();
    startupStep_ = 5;
    GameActions::Instance().Present({.Type = GameEventType::GameStarted});
    co_await platform::NextFrame();
    startupStep_ = StartupSteps;
    OfflineSystem& offline = scene_.boosts->offline();
    offline.Pay = [](const BigNumber& amount, int minutes) {
        GameActions::Instance().CollectReward(RewardKind::Offline, amount, minutes);
    };
    offline.DropBox = [](std::string_view id) {
        GameActions::Instance().DropBox(BoxType::Common, id, nullptr);
    };
    // Time away is paid once the track has been taught.
    offline.Due = [] { return TutorialSystem::Instance().HasOffline(); };
    offline.Init();
    NotifyEnd();
    // From here on a hard kill loses at most the autosave's interval of play.
    autoSave_.Start(gameObject());
}

void GameSystem::Init() {
    CheckSavedGame();
    ResourceStation& station = ResourceStation::Instance();
    const GameTables tables{.Dinosaurs = station.LoadJson<DinosaurTable>(),
                            .Shop = station.LoadJson<ShopTable>(),
                            .Clones = station.LoadJson<CloneTable>(),
                            .Exp = station.LoadJson<ExpTable>(),
                            .Stage = Common::NowStage()};
    GameActions::Instance().SetTables(tables);
    ValueSystem::Instance().Init(PlayerDataSystem::Instance(), tables);
    if (scene_.cloner) scene_.cloner->Init();
    if (scene_.background) scene_.background->Init();
    if (scene_.board) scene_.board->Init();
    scene_.boosts->speedUp().Init();
    scene_.boosts->profit5X().Init();
    if (CanvasMain* main = scene_.canvasMain) {
        main->Init();
        if (main->CanvasBottom) main->CanvasBottom->Init();
    }
}

void GameSystem::CheckSavedGame() {
    ResourceStation& station = ResourceStation::Instance();
    const DinosaurTable* dinosaurs = station.LoadJson<DinosaurTable>();
    const ExpTable* exp = station.LoadJson<ExpTable>();
    if (dinosaurs == nullptr || exp == nullptr) return;  // preloading reported it
    PlayerDataSystem::Instance().CheckLoadedGame(*dinosaurs, *exp, station.LoadJson<ShopTable>());
}

void GameSystem::UpdateDo() {
    if (!platform::Input::GetKeyDown(platform::Key::Escape)) return;
    // Whatever covers the whole screen owns the key: the loading screen until the
    // start-up has ended, then an advertisement and its loading overlay.
    if (startupStep_ < StartupSteps) return;
    if (AdsSystem::Instance().EscapeDo()) return;
    UIStation& station = UIStation::Instance();
    // With no popup open, Back asks whether to leave (directly, not through the queue).
    if (!station.EscapeDo())
        if (auto* quit = station.Canvas<PopupQuit>()) {
            quit->SaveBeforeQuit = [this] { OnApplicationQuit(); };
            quit->Show();
        }
}

void GameSystem::UpdateDPI(const DpiValue& dpiValue) {
    if (scene_.camera) scene_.camera->SetOrthographicSize(dpiValue.CameraSize);
}

void GameSystem::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type != CoolDownType::SpeedUp) return;
    MusicSystem::Instance().PlayBGM(isRunning ? BGMName::SpeedUp : BGMName::Common, true);
}

void GameSystem::Register(IInitialObserver* observer) {
    if (!observer ||
        std::find(iniObservers.begin(), iniObservers.end(), observer) != iniObservers.end())
        return;
    iniObservers.push_back(observer);
}

void GameSystem::NotifyEnd() {
    for (IInitialObserver* o : iniObservers) o->OnInitialEnd();
}

void GameSystem::SaveData() {
    // The runners' poses are the one stored value their views own.
    GameActions::Instance().RecordRunPoses();
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const platform::DateTime now = Common::Now();
    data.SetCloseAppTime(now);
    data.SetLeaveStageTime(now);
    data.SetAppVersion(DINO_VERSION);
    data.Save();
}

void GameSystem::OnApplicationPause(bool paused) {
    // Before the start-up has ended the game has not run (an error screen may be up):
    // there is nothing to save, and stamping the leave time would throw away the
    // offline time still to be paid; its own last step pays it.
    if (startupStep_ < 6) return;
    if (paused) {
        SaveData();
        AutoSave::AwaitWrites();
        NotificationSystem::DoPush();
        return;
    }
    scene_.boosts->offline().MathOffline();
    scene_.boosts->speedUp().UpdateCD();
    scene_.boosts->profit5X().UpdateCD();
}

void GameSystem::OnApplicationFocus(bool focused) {
    if (startupStep_ < 6) return;
    if (!focused) {
        // A window in the background may be closed or killed without a pause.
        autoSave_.SaveNow();
        return;
    }
    scene_.boosts->speedUp().UpdateCD();
    scene_.boosts->profit5X().UpdateCD();
    NotificationSystem::CancelPush();
}

void GameSystem::OnApplicationQuit() {
    if (startupStep_ < 6) return;
    SaveData();
    AutoSave::AwaitWrites();
    NotificationSystem::DoPush();
}

}  // namespace dino
