#pragma once
// The frame loop and the systems it drives. One engine at a time.
//
// Frame(): input and application events -> pending Starts -> fixed steps
// (0.02 s, trigger contacts) -> every-frame subscriptions -> routines and
// timers waiting on the frame -> tweens -> animators, particles, trails -> render
// -> end-of-frame routines -> destroyed objects freed, scene loads finished.
#include <memory>
#include <vector>

#include "platform/BoxCollider2D.h"
#include "platform/EventSystem.h"
#include "platform/IAudio.h"
#include "platform/IPlatform.h"
#include "platform/IRenderer.h"
#include "platform/RenderSystem.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/Tween.h"
#include "platform/UiLayout.h"
#include "platform/World.h"

namespace dino::platform {

class Engine {
public:
    Engine(std::unique_ptr<IRenderer> renderer, std::unique_ptr<IPlatform> platform,
           bool draw = true);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    static Engine& Get();
    static bool Exists();

    // delta: the frame's time; realSeconds: the platform's clock since the last frame.
    void Frame(float delta, double realSeconds);
    // A frame whose time is all real (headless runs and tests).
    void Frame(float delta) { Frame(delta, delta); }
    // A frame's time from the clock since the last one: a long stall (a dragged window,
    // a slow machine) counts as one slow frame, not a jump; a clock that went back as none.
    static float CappedDelta(double elapsed);
    static constexpr double MaxFrameDelta = 0.1;

    IRenderer& renderer() { return *renderer_; }
    IPlatform& platform() { return *platform_; }
    // Silent (the null device) unless a real one is given before the first frame.
    IAudio& audio() { return *audio_; }
    void SetAudio(std::unique_ptr<IAudio> audio);
    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenSystem& tweens() { return tweens_; }
    EventSystem& events() { return events_; }
    SceneManager& scenes() { return scenes_; }
    UiLayout& ui() { return ui_; }
    Physics2D& physics() { return physics_; }

    // The devices, handed from an engine that ends to the next one (a restart of the
    // game in the same window): every object is destroyed first, while they still work.
    struct Devices {
        std::unique_ptr<IRenderer> renderer;
        std::unique_ptr<IPlatform> platform;
        std::unique_ptr<IAudio> audio;
    };
    Devices ReleaseDevices();
    // Asks the owner to start the game again after this frame.
    void RequestRestart() { restart_ = true; }
    bool restartRequested() const { return restart_; }

    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    // Ends the program as closing the window does (every behaviour hears that the
    // application quits, so the game saves); nothing more once a quit has happened.
    void Quit() {
        if (!quit_) DispatchApp(AppEvent::Quit);
    }
    bool paused() const { return paused_; }
    // Whether frames are drawn (off for fast simulation).
    void SetDrawing(bool draw) { draw_ = draw; }
    // Whether the last frame changed the picture on the screen.
    bool drawn() const { return drawn_; }
    // Work cut into frames is waiting: the next frame starts at once, without pacing.
    void Hurry() { hurried_ = true; }
    bool hurried() const { return hurried_; }
    // Whether the player touched the game in the last frame or holds the pointer down.
    bool touched() const { return touched_; }

private:
    void DispatchApp(AppEvent e);

    std::unique_ptr<IRenderer> renderer_;
    std::unique_ptr<IPlatform> platform_;
    std::unique_ptr<IAudio> audio_;
    Scheduler scheduler_;
    TweenSystem tweens_;
    Physics2D physics_;
    EventSystem events_;
    UiLayout ui_;
    RenderSystem render_;
    SceneManager scenes_;
    World world_;  // last: destroyed first, while the systems above still exist
    std::vector<InputEvent> input_;
    std::vector<AppEvent> app_;
    std::vector<Behaviour*> appTargets_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    bool restart_ = false;
    bool paused_ = false;
    bool draw_ = true;
    bool drawn_ = false;
    bool touched_ = false;
    bool hurried_ = false;
    bool pointerHeld_ = false;
};

}  // namespace dino::platform
