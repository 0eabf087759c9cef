#include "save/AutoSave.h"

#include <utility>

#include "platform/Log.h"
#include "platform/Time.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"

namespace dino {

using platform::Time;

void AutoSave::Start(platform::GameObject& owner) {
    unsavedSince_.reset();
    lastCheck_ = Time::realtimeSinceStartup();
    routine_ = platform::Scheduler::Get().Start(Run(), "AutoSave", &owner);
}

platform::Routine AutoSave::Run() {
    for (;;) {
        co_await platform::EndOfFrame();
        EndOfFrame();
    }
}

void AutoSave::EndOfFrame() {
    const double now = Time::realtimeSinceStartup();
    const double previous = std::exchange(lastCheck_, now);
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    if (!data.CanSave()) return;
    if (!data.HasUnsavedChanges()) {
        unsavedSince_.reset();
        return;
    }
    // The change was made after the previous frame ended, at the earliest.
    if (!unsavedSince_) unsavedSince_ = previous;
    if (data.SaveSoonRequested() || now - *unsavedSince_ >= SaveInterval - WriteAllowance)
        Attempt(now);
}

void AutoSave::SaveNow() {
    if (running() && PlayerDataSystem::Instance().CanSave()) Attempt(Time::realtimeSinceStartup());
}

void AutoSave::AwaitWrites() {
    // A refusal stays queued and shows the could-not-save notice; the store tries again.
    if (!PreferenceSystem::Store().Flush())
        platform::Log::Error(
            "The saved game could not be written yet; the last saved game stays as it was");
}

void AutoSave::Attempt(double now) {
    save_();
    // A write that failed (a full disk) is tried again after another interval.
    if (PlayerDataSystem::Instance().HasUnsavedChanges())
        unsavedSince_ = now;
    else
        unsavedSince_.reset();
}

}  // namespace dino
