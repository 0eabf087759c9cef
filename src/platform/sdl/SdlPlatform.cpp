/*
 * Turns SDL's event queue into input and application events, and offers the clock, waiting, links
 * and the clipboard beside it. Polling drains the queue into two lists of the caller's, with
 * pointer positions converted through SdlWindow on the way. A wait leaves the event that ended it
 * in the queue, so a poll has to follow to see it. One flag, kept between polls, stops a hidden
 * window from pausing or resuming twice.
 */
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/Log.h"
#include "platform/sdl/SdlWindow.h"

namespace dino::platform::sdl {
namespace {

// Android's back button arrives as SDLK_AC_BACK and acts as Escape. Keys without a case still
// produce events, carrying Key::Unknown.
Key MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F12:
            return Key::F12;
        default:
            return Key::Unknown;
    }
}

}  // namespace

// SDL's video subsystem brings events up with it, so nothing is started here when that came first.
// A failure is only logged; the object is still built.
SdlPlatform::SdlPlatform() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0 &&
        SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        Log::Error("SDL events: {}", SDL_GetError());
}

// Appends to both lists and clears neither. Order is kept within each list but not between the
// two.
void SdlPlatform::PollEvents(std::vector<InputEvent>& input, std::vector<AppEvent>& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                app.push_back(AppEvent::Quit);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                app.push_back(AppEvent::Pause);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                app.push_back(AppEvent::Resume);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Going out of sight may report both minimised and hidden; the flag lets
                        // only the first add a Pause.
                        if (!minimised_) app.push_back(AppEvent::Pause);
                        minimised_ = true;
                        break;
                    // Window managers bring a window back with any of these.
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (minimised_) app.push_back(AppEvent::Resume);
                        minimised_ = false;
                        break;
                    // Focus can come back before any of the events above, so it also ends a pause,
                    // with Resume placed ahead of FocusGained.
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (minimised_) app.push_back(AppEvent::Resume);
                        minimised_ = false;
                        app.push_back(AppEvent::FocusGained);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        app.push_back(AppEvent::FocusLost);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.push_back(
                        {InputEvent::Type::PointerDown,
                         SdlWindow::PointerToField(e.button.windowID, e.button.x, e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.push_back(
                        {InputEvent::Type::PointerUp,
                         SdlWindow::PointerToField(e.button.windowID, e.button.x, e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                input.push_back(
                    {InputEvent::Type::PointerMove,
                     SdlWindow::PointerToField(e.motion.windowID, e.motion.x, e.motion.y)});
                break;
            case SDL_KEYDOWN:
                // A held key makes SDL repeat the key-down; only the first press passes.
                if (!e.key.repeat)
                    input.push_back({InputEvent::Type::KeyDown, {}, MapKey(e.key.keysym.sym)});
                break;
            case SDL_KEYUP:
                input.push_back({InputEvent::Type::KeyUp, {}, MapKey(e.key.keysym.sym)});
                break;
            default:
                break;
        }
    }
}

// The starting point is arbitrary, so only differences mean anything. Both counts become double
// before the division, which keeps the fraction: 2,500,000 ticks at 1,000,000 a second give 2.5.
double SdlPlatform::MonotonicSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SdlPlatform::WaitSeconds(double seconds) {
    // One wait to the nearest of SDL's whole milliseconds: the frame starts within half a
    // millisecond of its deadline (the pacer's grid does not drift by it), and the thread
    // wakes once a frame instead of twice.
    if (std::isinf(seconds)) {
        // No deadline: sleep until an event comes. The null pointer leaves it queued for
        // PollEvents.
        SDL_WaitEvent(nullptr);
        return;
    }
    const int milliseconds = static_cast<int>(std::lround(seconds * 1000));
    // 0.0167 s rounds to 17 ms, and 0.0004 s to 0, which returns at once. The test also matters
    // for a deadline just missed: -0.001 s gives -1, which SDL takes as a wait without end.
    if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool SdlPlatform::OpenURL(const std::string& url) {
    // Only fixed https templates reach here; anything else is refused.
    if (url.rfind("https://", 0) != 0) {
        Log::Warning("Refused to open a link that is not https: {}", url);
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

bool SdlPlatform::SetClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning("The clipboard refused the text: {}", SDL_GetError());
    return false;
}

std::optional<std::string> SdlPlatform::GetClipboardText() {
    if (!SDL_HasClipboardText()) return std::nullopt;
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    // The text is SDL's allocation: it is copied first, then given back through SDL_free rather
    // than free or delete.
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace dino::platform::sdl
