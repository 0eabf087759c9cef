/*
 * Runs the game scene from start-up to closing. Start launches a routine that waits for the
 * preloaded assets, then sets up layout, updates, ads, the board and the tutorial over several
 * frames, counting its progress in startupStep_. The Back key and the pause, focus and quit
 * handlers do nothing until that count reaches its end. After that, SaveData is the common path by
 * which leaving the game and the autosave store the board and the time stamps.
 */
#include "core/GameSystem.h"

#include <algorithm>

#include "actions/GameActions.h"
#include "assets/MusicSystem.h"
#include "assets/PreLoadSystem.h"
#include "assets/ResourceStation.h"
#include "board/BackgroundSystem.h"
#include "board/DinosaurCloner.h"
#include "board/PlaceGroup.h"
#include "core/Common.h"
#include "data/DinosaurTable.h"
#include "data/ExpTable.h"
#include "economy/ValueSystem.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "popups/PopupQuit.h"
#include "save/PlayerDataSystem.h"
#include "save/SavedGameCheck.h"
#include "services/AdsSystem.h"
#include "services/NotificationSystem.h"
#include "tutorial/TutorialSystem.h"
#include "ui/CanvasBottom.h"
#include "ui/CanvasMain.h"
#include "ui/DpiSystem.h"
#include "ui/UIStation.h"

namespace dino {

using platform::Log;

int GameSystem::NowStage() const {
    return platform::World::Get().activeScene();
}

// Registered well before StartRoutine reaches speedUpSystem.Init, so the music observer is in
// place when the boost is set up.
void GameSystem::Awake() {
    speedUpSystem.RegisterCD(this);
}

void GameSystem::Start() {
    startRoutine_ =
        platform::Scheduler::Get().Start(StartRoutine(), "GameSystem.Start", &gameObject());
}

// The routine is stopped first so that it cannot register this object again. The singletons are
// asked only if they still exist, since they may go before the scene does.
void GameSystem::OnDestroy() {
    startRoutine_.Dispose();
    DpiSystem::UnRegisterIfAlive(this);
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFromList(this);
}

platform::Routine GameSystem::StartRoutine() {
    while (!PreLoadSystem::Preloaded()) co_await platform::NextFrame();
    startupStep_ = 1;
    // Register already sends the layout to this object; Init then sends it to every observer, so
    // UpdateDPI runs twice here.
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
    TutorialSystem::Instance().ActiveTipTask();
    TutorialSystem::Instance().ActivePollingTask();
    co_await platform::NextFrame();
    // No co_await follows, so the routine runs from here to the start of the autosave without
    // giving up control.
    startupStep_ = StartupSteps;
    // Both callbacks are set before offlineSystem.Init, so a reward or box it grants has somewhere
    // to go.
    offlineSystem.Pay = [](const BigNumber& amount, int minutes) {
        GameActions::Instance().CollectReward(RewardKind::Offline, amount, minutes);
    };
    offlineSystem.DropBox = [](std::string_view id) {
        GameActions::Instance().DropBox(BoxType::Common, id, nullptr);
    };
    offlineSystem.Init();
    NotifyEnd();
    // From here on a hard kill loses at most the autosave's interval of play.
    autoSave_.Start(gameObject());
}

// The saved game is checked first so that the systems below do not start from values out of range.
// Scene members left null are skipped.
void GameSystem::Init() {
    CheckSavedGame();
    ValueSystem::Instance().Init();
    if (DinosaurCloner) DinosaurCloner->Init();
    if (Background) Background->Init();
    if (PlaceGroup) PlaceGroup->Init();
    speedUpSystem.Init();
    profit5XSystem.Init();
    if (auto* main = platform::World::Get().FindObjectOfType<CanvasMain>()) {
        main->Init();
        if (main->CanvasBottom) main->CanvasBottom->Init();
    }
}

// If either table is missing the check is skipped and start-up goes on with the data as loaded.
void GameSystem::CheckSavedGame() {
    ResourceStation& station = ResourceStation::Instance();
    const DinosaurTable* dinosaurs = station.LoadJson<DinosaurTable>();
    const ExpTable* exp = station.LoadJson<ExpTable>();
    if (dinosaurs == nullptr || exp == nullptr) return;  // preloading reported it
    SavedGameCheck::Apply(PlayerDataSystem::Instance().NowSceneData(), *dinosaurs, *exp,
                          PlaceGroup::MaxPlaceCount);
}

// The key goes down a chain, and the first owner that handles it ends the chain: start-up,
// advertisement, open popup, then the quit question.
void GameSystem::UpdateDo() {
    if (!platform::Input::GetKeyDown(platform::Key::Escape)) return;
    // Whatever covers the whole screen owns the key: the loading screen until the
    // start-up has ended, then an advertisement and its loading overlay.
    if (startupStep_ < StartupSteps) return;
    if (AdsSystem::Instance().EscapeDo()) return;
    UIStation& station = UIStation::Instance();
    // With no popup open, Back asks whether to leave (directly, not through the queue).
    if (!station.EscapeDo())
        if (auto* quit = station.Canvas<PopupQuit>()) quit->Show();
}

// The size is not kept here, so CameraMain must be set before this object registers; a camera set
// later waits for the next Notify.
void GameSystem::UpdateDPI(const DpiValue& dpiValue) {
    if (CameraMain) CameraMain->SetOrthographicSize(dpiValue.CameraSize);
}

void GameSystem::OnRunningChange(bool isRunning, CoolDownType type) {
    if (type != CoolDownType::SpeedUp) return;
    MusicSystem::Instance().PlayBGM(isRunning ? BGMName::SpeedUp : BGMName::Common, true);
}

// Unlike the layout observers, a new one is not called at once, and one added after NotifyEnd
// hears nothing. The list has no removal, so an observer must live until NotifyEnd has run.
void GameSystem::Register(IInitialObserver* observer) {
    if (!observer ||
        std::find(iniObservers.begin(), iniObservers.end(), observer) != iniObservers.end())
        return;
    iniObservers.push_back(observer);
}

// OnInitialEnd must not call Register: growing the vector would invalidate this loop's iterators.
void GameSystem::NotifyEnd() {
    for (IInitialObserver* o : iniObservers) o->OnInitialEnd();
}

// Takes the colour out of the pool, so two holders do not share an entry until PutTrailColor
// returns it. With all ten starting colours out, the next caller gets black.
std::string GameSystem::GetTrailColor() {
    if (ListTrailColor.empty()) return "000000";
    const int count = static_cast<int>(ListTrailColor.size());
    const int index =
        count == 1 ? 0 : Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
    // Copied before the erase, which destroys or overwrites the element.
    std::string color = ListTrailColor[static_cast<size_t>(index)];
    ListTrailColor.erase(ListTrailColor.begin() + index);
    return color;
}

void GameSystem::PutTrailColor(const std::string& color) {
    ListTrailColor.push_back(color);
}

// The places are written into the player data before Save, or the file would miss the latest
// board. One reading of the clock serves both stamps, so they agree.
void GameSystem::SaveData() {
    if (PlaceGroup) PlaceGroup->SetAllPlaces();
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
    // SaveData stamps the leave time, from which MathOffline can work out the time away on return.
    if (paused) {
        SaveData();
        NotificationSystem::DoPush();
        return;
    }
    offlineSystem.MathOffline();
    speedUpSystem.UpdateCD();
    profit5XSystem.UpdateCD();
}

// Losing focus saves but schedules no notifications, as the game may still be running in view.
// Regaining it refreshes both boosts and cancels pending notifications, but pays no offline
// earnings; that belongs to the return from a pause.
void GameSystem::OnApplicationFocus(bool focused) {
    if (startupStep_ < 6) return;
    if (!focused) {
        // A window in the background may be closed or killed without a pause.
        autoSave_.SaveNow();
        return;
    }
    speedUpSystem.UpdateCD();
    profit5XSystem.UpdateCD();
    NotificationSystem::CancelPush();
}

// Does the same as entering a pause, so closing the game directly also leaves a save and its
// notifications.
void GameSystem::OnApplicationQuit() {
    if (startupStep_ < 6) return;
    SaveData();
    NotificationSystem::DoPush();
}

}  // namespace dino
