#pragma once
// The loading screen: brings the game up one step per frame, loads the game
// scene while every asset bundle is preloaded, lights its progress images, and
// hides when the game root says start-up has ended.
#include <vector>

#include "core/InitialObserver.h"
#include "platform/Component.h"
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
    platform::Disposable start_, sceneLoad_;
    float progress_ = 0;
};

}  // namespace dino
