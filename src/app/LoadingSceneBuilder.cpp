/*
 * Builds the loading screen in code and hands its parts to SceneLoaderAsync, which sits on the
 * same root as the PreLoadSystem component. The pictures are queued for prefetching before any
 * object asks for one. The canvas, scaler, logo and five step images are then passed to the loader
 * through its public fields. A missing sky or bar picture is tolerated.
 */
#include "app/SceneBuilders.h"
#include "app/SceneLoaderAsync.h"
#include "app/UiBuilder.h"
#include "assets/PreLoadSystem.h"
#include "assets/SpriteHolder.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace dino {

using namespace platform;

namespace {

// The RectTransform is added here because callers fetch it with GetComponent and use the result
// unchecked.
GameObject& UiObject(const char* name, Transform& parent) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<RectTransform>();
    return o;
}

}  // namespace

// The loading screen: a sky, the logo, and five dinosaurs in silhouette that
// light up in colour as the game comes up.
void BuildLoadingScene(double stepSeconds) {
    constexpr const char* SkyFile = "sprites/background/Background.svg";
    constexpr const char* LogoFile = "sprites/ui/Logo.svg";
    constexpr const char* BarFile = "sprites/ui/LoadingBar.svg";
    constexpr int Steps = 5;
    // Counts files from 1: i = 0 gives Dino01.svg and i = 4 gives Dino05.svg. The fixed 0 in the
    // name holds up to i = 8.
    auto stepFile = [](int i) {
        return "atlases/DinosaurSpriteAtlas/Dino0" + std::to_string(i + 1) + ".svg";
    };
    // The workers draw this screen's pictures side by side before anything else.
    std::vector<std::string> first = {SkyFile, LogoFile, BarFile};
    for (int i = 0; i < Steps; ++i) first.push_back(stepFile(i));
    PreLoadSystem::StartPrefetch(first);

    GameObject& root = GameObject::Create("SceneLoaderAsync");
    auto& sprites = root.AddComponent<SpriteHolder>();
    root.AddComponent<PreLoadSystem>();
    auto& loader = root.AddComponent<SceneLoaderAsync>();
    loader.StepSeconds = stepSeconds;

    GameObject& canvasObject = UiObject("LoadingCanvas", root.transform());
    auto& canvas = canvasObject.AddComponent<Canvas>();
    canvas.SetSortingOrder(1000);
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0);
    loader.LoadingCanvas = &canvas;
    loader.CanvasScaler = &scaler;

    GameObject& sky = UiObject("Background", canvasObject.transform());
    sky.GetComponent<RectTransform>()->Stretch();
    auto& skyImage = sky.AddComponent<Image>();
    skyImage.SetSprite(sprites.Load(SkyFile));
    // Without the picture, a plain sky colour fills the screen.
    if (!skyImage.sprite()) skyImage.SetColor(Color::Bytes(126, 206, 222));

    loader.Title =
        &ui::Logo(canvasObject.transform(), sprites.Load(LogoFile), {0.5f, 0.66f}, {0, 0}, 800);

    GameObject& bar = UiObject("LoadingBar", canvasObject.transform());
    bar.GetComponent<RectTransform>()->Place({0.5f, 0.3f}, {0, 70}, {1000, 240});
    auto& barImage = bar.AddComponent<Image>();
    barImage.SetSprite(sprites.Load(BarFile));
    // An image without a sprite would show as a bare block, so the bar is hidden instead.
    if (!barImage.sprite()) bar.SetActive(false);

    for (int i = 0; i < Steps; ++i) {
        GameObject& step = UiObject("DinosaurStep", canvasObject.transform());
        // Centres the row: i = 0 stands at x -360, i = 2 at 0 and i = 4 at 360, with 10 units
        // between pictures 170 wide.
        step.GetComponent<RectTransform>()->Place({0.5f, 0.3f}, {(i - 2) * 180.0f, 0}, {170, 170});
        auto& img = step.AddComponent<Image>();
        img.SetSprite(sprites.Load(stepFile(i), {0.5f, 0}));
        img.SetPreserveAspect(true);
        img.SetColor(Color::Bytes(40, 52, 60, 150));  // a silhouette until its step is reached
        // Pushed from left to right, so the index in the list is the step's number.
        loader.ImagesDinosaurSteps.push_back(&img);
    }
}

}  // namespace dino
