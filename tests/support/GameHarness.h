#pragma once
// Boots the real game without a window: a temporary data folder, seeded
// randomness, a frozen wall clock, fixed 1/60 s frames, scripted input and a
// log capture. Tests play through it as a person would: tap, drag, wait.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "platform/IPlatform.h"
#include "platform/Math.h"
#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"

namespace dino {
class ScriptedAdNetwork;
}

namespace dino::test {

struct HarnessOptions {
    // The SDL software renderer (for screenshots); otherwise the null renderer.
    bool software = false;
    platform::Vec2 screen{1080, 1920};
    uint64_t seed = 1;
    platform::DateTime start = platform::DateTime::FromCivil(2026, 12, 23, 9, 0, 0, 60);
    std::filesystem::path assetsRoot;  // empty: the project's assets
    std::string assetsProblem;         // no data folder could be used, and why
    std::string language = "EN";
    // The desktop's simulated ad network instead of the scripted one.
    bool desktopAds = false;
    // A data folder that outlives the harness; empty: a new temporary one, removed at
    // the end.
    std::filesystem::path dataDir;
    // Runs before every boot with the data folder (write a saved game there).
    std::function<void(const std::filesystem::path& dataDir)> beforeBoot;
    // The desktop of every boot; null: a scripted one whose
    // clock stands still, so that every loading step fits in a frame.
    std::function<std::unique_ptr<platform::ScriptedPlatform>()> platform;
    // The preference store of every boot instead of the game's own (a store that
    // cannot be written, say); null: the game opens the database of its data folder.
    std::function<std::unique_ptr<platform::IPreferenceStore>(const std::filesystem::path& dataDir)>
        store;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions options = {});
    ~GameHarness();

    void Frames(int n);
    // Frames that take realSeconds each, as on a slow machine: the frame time is capped
    // as the window's loop caps it, the real time counts whole.
    void FramesTaking(int n, double realSeconds);
    void Seconds(double seconds);
    // Steps frames until the condition holds; false when it did not within maxFrames.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // Boots until the game scene has finished its start-up.
    bool BootToGame(int maxFrames = 600);

    void TapScreen(platform::Vec2 screen);
    void DragScreen(platform::Vec2 from, platform::Vec2 to, int steps = 10);
    void Tap(platform::Vec3 world);
    void Drag(platform::Vec3 from, platform::Vec3 to, int steps = 10);
    // Taps the middle of a UI element.
    void Press(const platform::GameObject& uiObject);
    void Key(platform::Key key);

    void Pause();
    void Resume();
    void Focus(bool focused);
    void Quit();
    // A fresh game on the same data folder, as after closing the app.
    void Restart();
    // The program ends as main() ends it: the quit event unless one was handled
    // already, then everything is freed. The data folder stays for inspection.
    void Close();

    bool Screenshot(const std::string& path);
    platform::GameObject* Find(std::string_view name);
    platform::Engine& engine() { return app_->engine(); }
    // The desktop as the game sees it: opened links, the clipboard.
    platform::ScriptedPlatform& os() { return *input_; }
    // The scripted ad network of this boot (null with desktopAds); script it before
    // the game asks for a video.
    ScriptedAdNetwork* ads() const { return ads_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    platform::Vec2 WorldToScreen(platform::Vec3 world) const;

private:
    void Boot();
    void InstallAds();
    HarnessOptions options_;
    std::filesystem::path dataDir_;
    std::unique_ptr<GameApp> app_;
    platform::ScriptedPlatform* input_ = nullptr;
    platform::IRenderer* renderer_ = nullptr;
    ScriptedAdNetwork* ads_ = nullptr;
};

}  // namespace dino::test
