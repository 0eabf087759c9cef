/*
 * Runs the game one frame at a time and owns the devices and systems a frame passes through. Frame
 * polls the platform once and gives the same batch of input first to Input, then to the event
 * system, with application events dispatched in between. The destroy listener set up by the
 * constructor detaches an object from the scheduler, the tweens and the pointer, while its memory
 * is left to the flush near the end of the frame. Get reads a static pointer, so one engine must
 * end before the next is built.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/NullAudio.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/TrailRenderer.h"

namespace dino::platform {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(std::unique_ptr<IRenderer> renderer, std::unique_ptr<IPlatform> platform, bool draw)
    : renderer_(std::move(renderer)),
      platform_(std::move(platform)),
      audio_(std::make_unique<NullAudio>()),
      draw_(draw) {
    assert(!g_engine && "one engine at a time");
    g_engine = this;
    Time::Reset();
    Input::Reset();
    ParticleSystem::RestartSeeds();
    Camera::SetScreenSize(renderer_->OutputSize());
    // Scales the drag threshold with the screen: 10 pixels at a height of 1920, 5 at 960.
    events_.SetDragThreshold(10.0f * renderer_->OutputSize().y / 1920.0f);
    world_.AddDestroyListener([this](GameObject& o) {
        scheduler_.DisposeOwnedBy(o);
        tweens_.Kill(o, false);
        events_.Forget(o);
    });
    input_.reserve(64);
    app_.reserve(8);
    appTargets_.reserve(256);
}

Engine::~Engine() {
    // The body runs before the members are destroyed, so code called during their teardown already
    // finds Exists false.
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine running");
    return *g_engine;
}

bool Engine::Exists() {
    return g_engine != nullptr;
}

Engine::Devices Engine::ReleaseDevices() {
    world_.DestroyAll();
    // This engine is left with null devices, so no further Frame may run on it.
    return {std::move(renderer_), std::move(platform_), std::move(audio_)};
}

void Engine::SetAudio(std::unique_ptr<IAudio> audio) {
    if (audio) audio_ = std::move(audio);
}

void Engine::DispatchApp(AppEvent e) {
    if (e == AppEvent::Pause) paused_ = true;
    if (e == AppEvent::Resume) paused_ = false;
    // Targets are gathered before the first call, because a handler may create objects or
    // components and so change the lists walked here.
    appTargets_.clear();
    for (const auto& o : world_.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled())
                appTargets_.push_back(b);
    }
    for (Behaviour* b : appTargets_) {
        switch (e) {
            case AppEvent::Pause:
                b->OnApplicationPause(true);
                break;
            case AppEvent::Resume:
                b->OnApplicationPause(false);
                break;
            case AppEvent::FocusGained:
                b->OnApplicationFocus(true);
                break;
            case AppEvent::FocusLost:
                b->OnApplicationFocus(false);
                break;
            case AppEvent::Quit:
                b->OnApplicationQuit();
                break;
        }
    }
    if (e == AppEvent::Quit) quit_ = true;
}

float Engine::CappedDelta(double elapsed) {
    // A stall of 0.5 s gives 0.1, and a clock that went back by 1 s gives 0.
    return static_cast<float>(std::clamp(elapsed, 0.0, MaxFrameDelta));
}

void Engine::Frame(float delta, double realSeconds) {
    Time::BeginFrame(delta, std::max(realSeconds, 0.0));
    hurried_ = false;
    const Vec2 screen = renderer_->OutputSize();
    Camera::SetScreenSize(screen);

    input_.clear();
    app_.clear();
    platform_->PollEvents(input_, app_);
    Input::BeginFrame();
    for (const InputEvent& e : input_) {
        Input::Apply(e);
        if (e.type == InputEvent::Type::PointerDown) pointerHeld_ = true;
        if (e.type == InputEvent::Type::PointerUp) pointerHeld_ = false;
    }
    // A finger held still sends no events, so the held flag keeps the frame counted as touched.
    touched_ = !input_.empty() || pointerHeld_;
    for (AppEvent e : app_) DispatchApp(e);
    events_.Process(input_, ui_, screen);

    world_.RunPendingStarts();

    fixedAccumulator_ += Time::deltaTime();
    // The remainder carries over: from zero, a delta of 0.05 runs two steps of 0.02 and leaves
    // 0.01. The small tolerance keeps rounding from putting off a step that is due.
    while (fixedAccumulator_ >= Time::FixedStep - 1e-6) {
        fixedAccumulator_ -= Time::FixedStep;
        physics_.Step();
        scheduler_.RunFixedStep();
    }

    scheduler_.RunUpdate();
    scheduler_.RunFrame();
    tweens_.Update(Time::deltaTime());
    for (size_t i = 0; i < Animator::All().size(); ++i) {
        Animator* a = Animator::All()[i];
        if (a->isActiveAndEnabled()) a->Advance(Time::deltaTime());
    }
    // By index: a stopped callback may make new objects.
    for (size_t i = 0; i < ParticleSystem::All().size(); ++i) {
        ParticleSystem* p = ParticleSystem::All()[i];
        if (p->isActiveAndEnabled()) p->Simulate(Time::deltaTime());
    }
    for (TrailRenderer* t : TrailRenderer::All())
        if (t->isActiveAndEnabled()) t->Sample(Time::deltaTime());

    // With drawing off, Render is not called at all and drawn_ becomes false.
    drawn_ = draw_ && render_.Render(*renderer_, ui_);

    scheduler_.RunEndOfFrame();
    world_.FlushDestroyed();
    scheduler_.Compact();
    tweens_.Compact();
    scenes_.Update();
}

}  // namespace dino::platform
