// The window's events as the engine's application events: minimising pauses once,
// coming back resumes once, focus is passed on, F11 reaches the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "platform/Component.h"
#include "platform/FramePacer.h"
#include "platform/GameObject.h"
#include "platform/NullRenderer.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/EngineFixture.h"

namespace dino::platform::sdl {
namespace {

// SDL_PushEvent returns 1 only when the event was queued. A failed assertion here leaves this
// helper alone, not the test that called it.
void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Window events pushed in order, and the exact sequence of application events a single poll must
// make of them.
struct Case {
    const char* name;
    std::vector<Uint8> window;
    std::vector<AppEvent> app;
};

TEST(SdlPlatform, WindowEventsBecomeApplicationEvents) {
    // Pause and resume come in pairs, whatever window events cause them. Hidden followed by
    // minimised gives one pause, focus gained while paused gives the resume before the focus
    // event, and a restore with no pause before it gives nothing.
    const std::vector<Case> cases = {
        {"minimise and restore",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {AppEvent::Pause, AppEvent::Resume}},
        {"hidden, then minimised too",
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN},
         {AppEvent::Pause, AppEvent::Resume}},
        {"restored as maximised",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED},
         {AppEvent::Pause, AppEvent::Resume}},
        {"back by focus alone",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {AppEvent::Pause, AppEvent::Resume, AppEvent::FocusGained}},
        {"focus away and back",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
         {AppEvent::FocusLost, AppEvent::FocusGained}},
        {"restore without minimise",
         {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MAXIMIZED},
         {}},
    };
    for (const Case& c : cases) {
        // A new platform for each case, so a pause left open by one cannot affect the next.
        SdlPlatform platform;
        // Flushed after the platform is made, so events already in the queue, such as those from
        // opening a window, do not mix with the ones pushed below.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (Uint8 w : c.window) PushWindow(w);
        std::vector<InputEvent> input;
        std::vector<AppEvent> app;
        platform.PollEvents(input, app);
        EXPECT_EQ(app, c.app) << c.name;
    }
}

TEST(SdlPlatform, F11IsAKeyOfTheGame) {
    SdlPlatform platform;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    std::vector<InputEvent> input;
    std::vector<AppEvent> app;
    platform.PollEvents(input, app);
    // An assertion rather than an expectation, because the next line reads the first element.
    ASSERT_EQ(input.size(), 1u);
    EXPECT_EQ(input[0].key, Key::F11);
}

// Writes both kinds of callback into one list, so a test can check their order relative to each
// other as well as their number.
class Listener : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    std::vector<std::string> calls;
};

TEST(SdlPlatform, TheEngineOnTheWindowBackendPausesAndResumesTheGame) {
    // The singletons are shared by all tests in the program; resetting them before and after keeps
    // state from passing between tests.
    SingletonRegistry::ResetAll();
    Engine engine(std::make_unique<NullRenderer>(Vec2{540, 960}), std::make_unique<SdlPlatform>());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto& listener = GameObject::Create("listener").AddComponent<Listener>();
    engine.Frame(1.0f / 60);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // Both window events are waiting when this frame starts, so one frame must deliver the blur
    // and then the pause.
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(engine.paused());
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    SingletonRegistry::ResetAll();
}

// Minimised, the window's loop runs no frame until the window comes back: the pacer
// asks to wait for input, and the wait ends with the window's event.
TEST(SdlPlatform, AMinimisedGameWaitsForTheWindowToComeBack) {
    SingletonRegistry::ResetAll();
    Engine engine(std::make_unique<NullRenderer>(Vec2{540, 960}), std::make_unique<SdlPlatform>());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    FramePacer pacer;
    // One turn of the window's loop: runs a frame, then returns how long the pacer wants to wait,
    // given the frame's start and end times and the engine's state.
    const auto frame = [&] {
        const double start = engine.platform().MonotonicSeconds();
        engine.Frame(1.0f / 60);
        return pacer.Next(start, engine.platform().MonotonicSeconds(),
                          {engine.touched(), engine.drawn(), engine.hurried(), engine.paused()});
    };
    EXPECT_TRUE(std::isfinite(frame()));
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    const double wait = frame();
    // Must stay ahead of the thread below: a failed assertion returns from the test, and
    // destroying a std::thread that was not joined ends the program.
    ASSERT_EQ(wait, FramePacer::UntilInput);
    std::thread restore([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        PushWindow(SDL_WINDOWEVENT_RESTORED);
    });
    const auto from = std::chrono::steady_clock::now();
    // Blocks this thread, so the restore event has to come from the other one, about 200 ms later.
    engine.platform().WaitSeconds(wait);
    const double waited =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    restore.join();
    // The lower bound shows that the wait really blocked until the event, with some slack for
    // timing; the upper one that the event ended it.
    EXPECT_GT(waited, 0.15);
    EXPECT_LT(waited, 30.0);
    // This frame also takes in the restore event, so the wait drops back to at most one active
    // frame and the engine is no longer paused.
    EXPECT_LE(frame(), 1.0 / FramePacer::ActiveRate) << "back: the grid starts again";
    EXPECT_FALSE(engine.paused());
    SingletonRegistry::ResetAll();
}

}  // namespace
}  // namespace dino::platform::sdl
