#include "save/AutoSave.h"

#include "platform/Time.h"
#include "save/PlayerDataSystem.h"

namespace dino {

using platform::Time;

void AutoSave::Start(platform::GameObject& owner) {
    unsavedSince_.reset();
    routine_ = platform::Scheduler::Get().Start(Run(), "AutoSave", &owner);
}

platform::Routine AutoSave::Run() {
    for (;;) {
        co_await platform::EndOfFrame();
        EndOfFrame();
    }
}

void AutoSave::EndOfFrame() {
    PlayerDataSystem& data = PlayerDataSystem::Instance();
    if (!data.CanSave()) return;
    if (!data.HasUnsavedChanges()) {
        unsavedSince_.reset();
        return;
    }
    const double now = Time::realtimeSinceStartup();
    // The change was made after the previous frame ended, at the earliest.
    if (!unsavedSince_) unsavedSince_ = now - Time::unscaledDeltaTime();
    if (data.SaveSoonRequested() || now - *unsavedSince_ >= SaveInterval) Attempt(now);
}

void AutoSave::SaveNow() {
    if (running() && PlayerDataSystem::Instance().CanSave()) Attempt(Time::realtimeSinceStartup());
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
