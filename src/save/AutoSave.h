#pragma once
// Keeps the save slots close behind play, so that a hard kill (power loss, a crash,
// the system ending the app) loses little: progress that changed reaches the slots
// within SaveInterval seconds of real time (a slow machine's frames count whole), a
// player's action at the end of its frame, and leaving the window at once. It is off until the game
// is up and whenever the saved game may not be written.
#include <optional>

#include "platform/Action.h"
#include "platform/Routine.h"

namespace dino::platform {
class GameObject;
}

namespace dino {

class AutoSave {
public:
    static constexpr double SaveInterval = 10.0;
    // The store commits behind the frame that saves (a busy disk takes its time): an
    // interval's save starts this much early, so that it is on the disk within it.
    static constexpr double WriteAllowance = 0.5;

    explicit AutoSave(platform::Action<void()> save) : save_(std::move(save)) {}

    // Checks at the end of every frame from now on; the owner's destruction ends it.
    void Start(platform::GameObject& owner);
    bool running() const { return routine_.IsActive(); }
    // Saves at once unless the autosave is off.
    void SaveNow();
    // Waits until the store's writes have reached the disk: the system may end a
    // paused or quitting game at once. Frames never wait for the disk.
    static void AwaitWrites();

private:
    platform::Routine Run();
    void EndOfFrame();
    void Attempt(double now);

    platform::Action<void()> save_;
    platform::Disposable routine_;
    // Real time by which the oldest unsaved change had been made.
    std::optional<double> unsavedSince_;
    // Real time of the last end-of-frame check.
    double lastCheck_ = 0;
};

}  // namespace dino
