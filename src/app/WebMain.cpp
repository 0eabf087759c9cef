// The game in a web page: the page (web/boot.js) has chosen the canvas's size and
// loaded the game's files into the page's file system; each frame is an animation
// frame while the game moves, or the end of a timer while the frame pacer waits.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameApp.h"
#include "assets/AssetFolder.h"
#include "assets/ResourceStation.h"
#include "data/LocalizationTable.h"
#include "platform/FramePacer.h"
#include "platform/Log.h"
#include "platform/UiTargets.h"
#include "platform/web/BrowserBlob.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebPlatform.h"
#include "platform/web/WebRenderer.h"
#include "save/PlayerDataSystem.h"
#include "save/PreferenceSystem.h"
#include "save/RootMaster.h"

namespace {

using namespace dino;

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
EM_JS(int, dino_page_field, (int* out), {
    const f = Module.dinoField;
    if (!f) return 0;
    HEAP32[out >> 2] = f.width;
    HEAP32[(out >> 2) + 1] = f.height;
    return 1;
});

EM_JS(char*, dino_page_language, (), {
    const text = (navigator.languages && navigator.languages[0]) || navigator.language || 'en';
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// The page learns when the game can be played (the start-up's measure) and when it ended.
EM_JS(void, dino_page_state, (int state), {
    if (state == 1) {
        Module.dinoInteractiveAt = performance.now();
        console.log('dinolaps: interactive after ' + (performance.now() / 1000).toFixed(3) + ' s');
    }
    if (state == 1 && Module.dinoOnInteractive) Module.dinoOnInteractive();
    if (state == 2 && Module.dinoClosed) Module.dinoClosed();
});

// The next frame in `seconds`: an animation frame when that is about one display frame
// away, else a timer, so that a waiting page asks the browser for no frames (one asked
// for and skipped still costs the browser a frame). A hidden page gets no animation
// frames, and no frames from the timer either. Input wakes the page at once
// (Module.dinoWake, called by the platform's listeners).
EM_JS(void, dino_page_wait, (double seconds), {
    const loop = Module.dinoLoop || (Module.dinoLoop = {timer : 0, frame : 0});
    const tick = () => {
        loop.frame = 0;
        Module._dino_web_tick();
    };
    const frame = () => {
        clearTimeout(loop.timer);
        loop.timer = 0;
        if (!loop.frame) loop.frame = requestAnimationFrame(tick);
    };
    const timed = () => {
        loop.timer = 0;
        if (document.visibilityState === 'hidden') frame();
        else tick();
    };
    Module.dinoWake = frame;
    if (loop.frame || loop.timer) return;
    if (seconds < 0.018) frame();
    else loop.timer = setTimeout(timed, seconds * 1000);
});
// clang-format on

struct WebGame {
    std::unique_ptr<GameApp> app;
    platform::web::WebAudio* audio = nullptr;
    platform::FramePacer pacer;
    double last = 0, nextAt = 0;
    bool interactive = false;
    bool stopped = false;  // no more frames: the game ended, or another tab plays it now
};

WebGame& Game() {
    static WebGame game;
    return game;
}

// The pacer decides when frames draw. A frame within a few milliseconds of its time runs,
// so that 60 a second on a 60 Hz display is every animation frame.
void Frame(bool force) {
    WebGame& g = Game();
    if (!g.app || g.stopped) return;
    platform::IPlatform& os = g.app->engine().platform();
    const double now = os.MonotonicSeconds();
    if (!force && now + 0.004 < g.nextAt && !platform::web::WebPlatform::InputWaiting()) return;
    const double elapsed = now - g.last;
    g.last = now;
    g.app->Frame(platform::Engine::CappedDelta(elapsed), elapsed);
    if (!g.interactive && g.app->interactive()) {
        g.interactive = true;
        dino_page_state(1);
    }
    if (g.app->quitRequested()) {
        g.app->engine().Quit();
        g.stopped = true;
        dino_page_state(2);
        return;
    }
    const platform::Engine& engine = g.app->engine();
    g.nextAt = now + g.pacer.Next(now, os.MonotonicSeconds(),
                                  {engine.touched(), engine.drawn(), engine.hurried()});
}

}  // namespace

extern "C" {

// One frame (or none, when it is not yet time), then the wait for the next.
EMSCRIPTEN_KEEPALIVE void dino_web_tick() {
    Frame(false);
    WebGame& g = Game();
    if (g.stopped) return;
    const double now = g.app->engine().platform().MonotonicSeconds();
    dino_page_wait(platform::web::WebPlatform::InputWaiting() ? 0 : g.nextAt - 0.002 - now);
}

// The page was hidden (0: the game pauses and saves at once, as the browser may not
// give it another frame) or shown again (1: offline earnings follow).
EMSCRIPTEN_KEEPALIVE void dino_web_app(int shown) {
    WebGame& g = Game();
    if (g.stopped) return;
    platform::web::WebPlatform::Push(shown ? platform::AppEvent::Resume
                                           : platform::AppEvent::Pause);
    if (g.audio) shown ? g.audio->Resume() : g.audio->Suspend();
    if (shown) return;
    Frame(true);
    // The save's transaction is made before the handler returns.
    platform::web::BrowserBlob::Flush();
}

// Another tab takes the game over: save as a hidden page does, then no more frames.
// The page waits for the save to land before it lets the other tab load.
EMSCRIPTEN_KEEPALIVE void dino_web_stop() {
    WebGame& g = Game();
    if (g.stopped) return;
    dino_web_app(0);
    g.stopped = true;
}

// The saved game the next start will read, as stored (for the page's test and for a
// player who wants to look): the slot the flag points at.
EMSCRIPTEN_KEEPALIVE const char* dino_web_saved_game() {
    static std::string text;
    text = PreferenceSystem::Store().ReadString(RootMaster::UseKey()).text;
    return text.c_str();
}

// A text of the game's table in the player's language, for the page's own notices
// (the phone turned on its side); empty before the tables can be read.
EMSCRIPTEN_KEEPALIVE const char* dino_web_text(const char* id) {
    static std::string text;
    const auto* table = ResourceStation::HasInstance()
                            ? ResourceStation::Instance().LoadJson<LocalizationTable>()
                            : nullptr;
    text = table && id ? table->LocalizationText(id) : std::string();
    return text.c_str();
}

// What can be pressed and read on the screen now, measured in canvas pixels
// (platform/UiTargets.h), for the page's test of touch-target and text sizes.
EMSCRIPTEN_KEEPALIVE const char* dino_web_ui() {
    static std::string json;
    WebGame& g = Game();
    json = g.app ? platform::UiReportJson(g.app->engine()) : std::string("{}");
    return json.c_str();
}

// The money the game holds now, saved or not (the page's kill test compares it with
// what the next start loads).
EMSCRIPTEN_KEEPALIVE const char* dino_web_money() {
    static std::string text;
    text = PlayerDataSystem::Instance().GetMoney().ToString();
    return text.c_str();
}

}  // extern "C"

int main() {
    // Another tab took the game over while this one was still loading.
    if (Game().stopped) return 0;
    int field[2] = {540, 960};
    if (!dino_page_field(field)) platform::Log::Warning("The page gave no canvas size; 540x960");
    char* language = dino_page_language();
    setenv("LANG", language, 1);
    std::free(language);

    // The page's own memory: analytics lines and shared pictures; the saved game is in
    // the browser's storage.
    const std::filesystem::path data = "/data";
    std::error_code ec;
    std::filesystem::create_directories(data, ec);

    GameOptions options;
    const AssetFolder assets = AssetFolder::Choose({"/assets"}, DINO_VERSION);
    options.assetsRoot = assets.root;
    options.assetsProblem = assets.problem;
    options.dataDir = data;
    // The page has one thread: loading takes most of each frame (the loading screen still
    // moves at about 30 a second), and no time is lost to frames' ends.
    options.loadingStepSeconds = 0.028;

    const int width = std::max(field[0], 1), height = std::max(field[1], 1);
    WebGame& g = Game();
    g.app = std::make_unique<GameApp>(options,
                                      std::make_unique<platform::web::WebRenderer>(
                                          width, height, "/rasters/" + std::to_string(height)),
                                      std::make_unique<platform::web::WebPlatform>());
    auto audio = std::make_unique<platform::web::WebAudio>();
    g.audio = audio.get();
    g.app->engine().SetAudio(std::move(audio));
    g.last = g.app->engine().platform().MonotonicSeconds();
    dino_page_wait(0);
    return 0;
}
