#include "core/GameSystem.h"

#include <algorithm>

#include "assets/PreLoadSystem.h"
#include "core/Common.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Log;

int GameSystem::NowStage() const { return platform::World::Get().activeScene(); }

void GameSystem::Awake() {}

void GameSystem::Start() {
    startRoutine_ = platform::Scheduler::Get().Start(StartRoutine(), "GameSystem.Start", &gameObject());
}

void GameSystem::OnDestroy() {
    startRoutine_.Dispose();
    if (UpdateSystem::HasInstance()) UpdateSystem::Instance().RemoveFormList(this);
}

platform::Routine GameSystem::StartRoutine() {
    while (!PreLoadSystem::Preloaded()) co_await platform::NextFrame();
    startupStep_ = 1;
    // Screen adaption notifies its observers here once it exists.
    startupStep_ = 2;
    co_await platform::NextFrame();
    UpdateSystem::Instance().AddToList(this);
    startupStep_ = 3;
    co_await platform::NextFrame();
    Log::Info("AdsSystem.Instance.Initialize()");
    Init();
    startupStep_ = 4;
    co_await platform::NextFrame();
    startupStep_ = 5;
    co_await platform::NextFrame();
    startupStep_ = 6;
    NotifyEnd();
}

void GameSystem::Init() {}

void GameSystem::UpdateDo() {}

void GameSystem::Register(IInitialObserver* observer) {
    if (!observer || std::find(iniObservers.begin(), iniObservers.end(), observer) != iniObservers.end()) return;
    iniObservers.push_back(observer);
}

void GameSystem::NotifyEnd() {
    for (IInitialObserver* o : iniObservers) o->OnInitialEnd();
}

std::string GameSystem::GetTrailColor() {
    if (ListTrailColor.empty()) return "000000";
    const int count = static_cast<int>(ListTrailColor.size());
    const int index = count == 1 ? 0 : Common::CheckValid_Int(platform::Random::Range(0, count), 0, count - 1);
    std::string color = ListTrailColor[static_cast<size_t>(index)];
    ListTrailColor.erase(ListTrailColor.begin() + index);
    return color;
}

void GameSystem::PutTrailColor(const std::string& color) { ListTrailColor.push_back(color); }

void GameSystem::SaveData() {
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    const platform::DateTime now = Common::Now();
    data.SetCloseAppTime(now);
    data.SetLeaveStageTime(now);
    data.SetAppVersion(DINO_VERSION);
    data.Save();
}

void GameSystem::OnApplicationPause(bool paused) {
    if (paused) SaveData();
}

void GameSystem::OnApplicationFocus(bool) {}

void GameSystem::OnApplicationQuit() { SaveData(); }

}  // namespace dino
