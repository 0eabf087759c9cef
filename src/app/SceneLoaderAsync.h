#pragma once
// The loading screen: brings the game up step by step, as many steps a frame as fit in
// its slice of the frame (the preload shares the slice), loads the game scene while
// every asset bundle is preloaded, lights its progress images every frame, and hides
// when the game root says start-up has ended.
#include <vector>

#include "core/InitialObserver.h"
#include "platform/Component.h"
#include "platform/FrameBudget.h"
#include "platform/Routine.h"

namespace dino::platform {
class Canvas;
class CanvasScaler;
class Image;
}  // namespace dino::platform

namespace dino {

class GameTitle;
class PreLoadSystem;

class SceneLoaderAsync : public platform::Behaviour, public IInitialObserver {
public:
    // Set by the scene builder.
    platform::Canvas* LoadingCanvas = nullptr;
    platform::CanvasScaler* CanvasScaler = nullptr;
    std::vector<platform::Image*> ImagesDinosaurSteps;
    GameTitle* Title = nullptr;
    // Real time each frame gives the loading steps; infinite takes them all at once.
    double StepSeconds = platform::FrameBudget::DefaultSeconds;

    float TempPercentage = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnInitialEnd() override;

    void ShowProgress(float percentage);
    float progress() const { return progress_; }

private:
    platform::Routine StartRoutine();
    platform::Routine SceneLoadRoutine();

    PreLoadSystem* preLoadSystem_ = nullptr;
    platform::FrameBudget budget_;
    platform::Disposable start_, sceneLoad_;
    float progress_ = 0;
};

}  // namespace dino
