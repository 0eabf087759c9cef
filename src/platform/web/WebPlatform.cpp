#include "platform/web/WebPlatform.h"

#include <emscripten.h>

#include <algorithm>

namespace dino::platform::web {

namespace {

struct Queues {
    std::vector<InputEvent> input;
    std::vector<AppEvent> app;
};

Queues& Waiting() {
    static Queues queues;
    return queues;
}

}  // namespace

// The bodies are JavaScript, whose operators clang-format would split.
// clang-format off
// One finger (the first pointer down) is the game's pointer; others are ignored, as a
// phone game takes one touch. Positions are mapped from the canvas's place on the page
// to its pixels.
EM_JS(void, dino_web_listen, (), {
    const canvas = Module.canvas;
    let finger = null;
    const at = (e) => {
        const r = canvas.getBoundingClientRect();
        return [
            (e.clientX - r.left) * canvas.width / r.width,
            (e.clientY - r.top) * canvas.height / r.height
        ];
    };
    const pointer = (type) => (e) => {
        if (type == 0) {
            if (finger !== null) return;
            finger = e.pointerId;
            try {
                canvas.setPointerCapture(e.pointerId);
            } catch (err) {
            }
        } else if (e.pointerId !== finger) {
            return;
        }
        if (type == 2) finger = null;
        e.preventDefault();
        const p = at(e);
        Module._dino_web_pointer(type, p[0], p[1]);
    };
    canvas.addEventListener('pointerdown', pointer(0));
    canvas.addEventListener('pointermove', pointer(1));
    canvas.addEventListener('pointerup', pointer(2));
    canvas.addEventListener('pointercancel', pointer(2));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // While the page covers the game (a phone on its side), keys do not reach it.
    const held = () => !!Module.dinoInputHeld;
    const keys = {'Escape' : 1, 'GoBack' : 1, ' ' : 2};
    window.addEventListener(
        'keydown', (e) => {
            if (keys[e.key] && !e.repeat && !held()) {
                Module._dino_web_key(0, keys[e.key]);
                e.preventDefault();
            }
        });
    window.addEventListener(
        'keyup', (e) => {
            if (keys[e.key] && !held()) Module._dino_web_key(1, keys[e.key]);
        });
    // Two history entries of the page: the one it was opened on, and the game's own on
    // top of it. Going back from the top is the Back key, and the top is put back; a
    // reload finds itself on the top already. Chrome's back button skips entries that a
    // page added before the player touched it, so the top also comes with the first
    // touch or key. Whether a page came before (a new page's entry is its history's
    // last) is kept in both, for Quit.
    const dino = () => (history.state && history.state.dinolaps) || "";
    const previous = dino() ? !!history.state.previous : history.length > 1;
    Module.dinoHasPrevious = previous;
    Module.dinoOnTop = () => dino() === 'top';
    const pushTop = () => {
        if (!Module.dinoOnTop()) history.pushState({dinolaps : 'top', previous : previous}, "");
    };
    if (!Module.dinoOnTop()) history.replaceState({dinolaps : 'base', previous : previous}, "");
    pushTop();
    window.addEventListener('pointerdown', pushTop, true);
    window.addEventListener('keydown', pushTop, true);
    window.addEventListener(
        'pageshow', (e) => {
            if (e.persisted) pushTop();
        });
    window.addEventListener(
        'popstate', () => {
            if (dino() !== 'base') return;
            pushTop();
            if (held()) return;
            Module._dino_web_key(0, 1);
            Module._dino_web_key(1, 1);
        });
    document.addEventListener(
        'visibilitychange',
        () => { Module._dino_web_app(document.visibilityState === 'hidden' ? 0 : 1); });
    window.addEventListener('pagehide', () => Module._dino_web_app(0));
});

// The page's safe area (web/screen.js measures it in CSS pixels) in the canvas's pixels;
// left, top, right, bottom.
EM_JS(void, dino_web_insets, (float* out), {
    const s = Module.dinoSafeArea;
    const k = s && s.height > 0 ? Module.canvas.height / s.height : 0;
    for (let i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = (k && s.insets[i] * k) || 0;
});

EM_JS(int, dino_web_has_previous, (), { return Module.dinoHasPrevious ? 1 : 0; });

// Back past the game's entries, to the page the player came from.
EM_JS(void, dino_web_go_back, (), { history.go(Module.dinoOnTop() ? -2 : -1); });

// A page sleeping until its next frame is woken by input.
EM_JS(void, dino_web_wake, (), {
    if (Module.dinoWake) Module.dinoWake();
});

EM_JS(void, dino_web_open, (const char* url),
      { window.open(UTF8ToString(url), '_blank', 'noopener'); });

EM_JS(int, dino_web_copy, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
    return 1;
});

// A file of the page's file system offered to the player as a download.
EM_JS(int, dino_web_download, (const char* path, const char* name), {
    try {
        const bytes = FS.readFile(UTF8ToString(path));
        const url = URL.createObjectURL(new Blob([bytes], {
            type:
                'image/png'
        }));
        const a = document.createElement('a');
        a.href = url;
        a.download = UTF8ToString(name);
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(() => URL.revokeObjectURL(url), 10000);
        return 1;
    } catch (err) {
        console.error('dinolaps: cannot offer the picture for download: ' + err);
        return 0;
    }
});
// clang-format on

WebPlatform::WebPlatform() {
    dino_web_listen();
}

WebPlatform::~WebPlatform() = default;

void WebPlatform::PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
    Queues& q = Waiting();
    input.insert(input.end(), q.input.begin(), q.input.end());
    app.insert(app.end(), q.app.begin(), q.app.end());
    q.input.clear();
    q.app.clear();
}

double WebPlatform::MonotonicSeconds() {
    return emscripten_get_now() / 1000.0;
}

Rect WebPlatform::SafeArea(Vec2 screen) {
    float in[4] = {0, 0, 0, 0};
    dino_web_insets(in);
    const float left = std::clamp(in[0], 0.0f, screen.x), top = std::clamp(in[1], 0.0f, screen.y);
    const float right = std::clamp(in[2], 0.0f, screen.x - left);
    const float bottom = std::clamp(in[3], 0.0f, screen.y - top);
    return {left, top, screen.x - left - right, screen.y - top - bottom};
}

bool WebPlatform::CanLeave() {
    return dino_web_has_previous() != 0;
}

bool WebPlatform::Leave() {
    if (!CanLeave()) return false;
    dino_web_go_back();
    return true;
}

bool WebPlatform::OpenURL(const std::string& url) {
    dino_web_open(url.c_str());
    return true;
}

bool WebPlatform::SetClipboardText(const std::string& text) {
    return dino_web_copy(text.c_str()) != 0;
}

bool WebPlatform::ShareFile(const std::string& path, const std::string& title) {
    return dino_web_download(path.c_str(), title.c_str()) != 0;
}

void WebPlatform::Push(InputEvent event) {
    Waiting().input.push_back(event);
    dino_web_wake();
}

void WebPlatform::Push(AppEvent event) {
    Waiting().app.push_back(event);
    dino_web_wake();
}

bool WebPlatform::InputWaiting() {
    return !Waiting().input.empty() || !Waiting().app.empty();
}

}  // namespace dino::platform::web

using dino::platform::AppEvent;
using dino::platform::InputEvent;
using dino::platform::Key;
using dino::platform::web::WebPlatform;

extern "C" {

EMSCRIPTEN_KEEPALIVE void dino_web_pointer(int type, float x, float y) {
    static constexpr InputEvent::Type Types[] = {
        InputEvent::Type::PointerDown, InputEvent::Type::PointerMove, InputEvent::Type::PointerUp};
    if (type < 0 || type > 2) return;
    WebPlatform::Push(InputEvent{Types[type], {x, y}});
}

EMSCRIPTEN_KEEPALIVE void dino_web_key(int up, int key) {
    const Key k = key == 1 ? Key::Escape : key == 2 ? Key::Space : Key::Unknown;
    WebPlatform::Push(InputEvent{up ? InputEvent::Type::KeyUp : InputEvent::Type::KeyDown, {}, k});
}

}  // extern "C"
