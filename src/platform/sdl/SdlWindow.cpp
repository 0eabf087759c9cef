/*
 * Owns the desktop window and converts between its pixels and the fixed play field. The letterbox
 * rectangle is the shared ground: it places the picture and, run backwards, turns mouse positions
 * into field positions. An event watch and fullscreen switches mark the picture as lost, and
 * asking about it clears the mark. The windowed size is remembered apart from the current one, so
 * that it survives fullscreen.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/sdl/SdlMedia.h"

namespace dino::platform::sdl {
namespace {

constexpr int MinWindowSide = 200;
// Open stores the SdlWindow under this key, and PointerToField finds it again from an event's
// window id.
constexpr const char* DataKey = "dino.window";

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int w, int h, const char* title) {
    InitSdlMedia();
    std::unique_ptr<SdlWindow> win(new SdlWindow());
    win->fieldWidth_ = w;
    win->fieldHeight_ = h;
    win->window_ =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (!win->window_) {
        Log::Error("Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win->window_, MinWindowSide, MinWindowSide);
    SDL_SetWindowData(win->window_, DataKey, win.get());
    // SDL keeps the object's bare address here and in the window data. It stays right while the
    // unique_ptr changes hands, as the object itself does not move. The watch comes after window_
    // is set, because Watch reads it.
    SDL_AddEventWatch(&SdlWindow::Watch, win.get());
    return win;
}

SdlWindow::~SdlWindow() {
    // The watch goes first, so that events raised by closing the window no longer reach this
    // object. SDL matches it by function and pointer together.
    SDL_DelEventWatch(&SdlWindow::Watch, this);
    if (window_) SDL_DestroyWindow(window_);
}

// Runs as SDL queues an event, before PollEvents takes it out. SDL ignores a watch's result, so 0
// drops nothing.
int SdlWindow::Watch(void* self, SDL_Event* e) {
    auto* win = static_cast<SdlWindow*>(self);
    if (e->type != SDL_WINDOWEVENT || e->window.windowID != SDL_GetWindowID(win->window_)) return 0;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            win->pictureLost_ = true;
            break;
        default:
            break;
    }
    return 0;
}

bool SdlWindow::TakePictureLost() {
    const bool lost = pictureLost_;
    pictureLost_ = false;
    return lost;
}

// The smaller ratio wins, so the whole field fits. A 360x640 field in a 1280x720 window has ratios
// 3.56 and 1.125: it becomes 405x720 at x = 437.5, y = 0, with bars left and right.
Rect SdlWindow::Letterbox(int w, int h, int fieldWidth, int fieldHeight) {
    if (w <= 0 || h <= 0 || fieldWidth <= 0 || fieldHeight <= 0) return {};
    const float scale = std::min(static_cast<float>(w) / static_cast<float>(fieldWidth),
                                 static_cast<float>(h) / static_cast<float>(fieldHeight));
    const float fw = static_cast<float>(fieldWidth) * scale;
    const float fh = static_cast<float>(fieldHeight) * scale;
    return {(static_cast<float>(w) - fw) / 2, (static_cast<float>(h) - fh) / 2, fw, fh};
}

Rect SdlWindow::FieldInWindow() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return Letterbox(w, h, fieldWidth_, fieldHeight_);
}

// Takes the same field and window, at 640x360 points for its 1280x720 pixels: density is 2, so a
// click at (320, 180) is pixel (640, 360), and (640 - 437.5) / 1.125 = 180, 360 / 1.125 = 320, the
// field's centre. Clicks on the bars give values below 0 or beyond the field.
Vec2 SdlWindow::PointerToField(uint32_t windowId, int x, int y) {
    const Vec2 raw{static_cast<float>(x), static_cast<float>(y)};
    SDL_Window* handle = SDL_GetWindowFromID(windowId);
    const auto* win =
        handle ? static_cast<const SdlWindow*>(SDL_GetWindowData(handle, DataKey)) : nullptr;
    if (!win || !win->mapsPointer_) return raw;
    // Events come in window points; the picture is laid out in pixels (high density screens).
    int points = 0, pixels = 0, unused = 0;
    SDL_GetWindowSize(handle, &points, &unused);
    SDL_GetWindowSizeInPixels(handle, &pixels, &unused);
    const float density =
        points > 0 && pixels > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
    const Rect field = win->FieldInWindow();
    if (field.w <= 0 || field.h <= 0) return raw;
    const float scale = field.w / static_cast<float>(win->fieldWidth_);
    return {(raw.x * density - field.x) / scale, (raw.y * density - field.y) / scale};
}

WindowPlacement SdlWindow::Placement() const {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    WindowPlacement p{windowedWidth_, windowedHeight_, fullscreen};
    // In fullscreen SDL would report the screen's size, so the remembered one stands.
    if (!fullscreen) SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

void SdlWindow::Place(const WindowPlacement& p) {
    int width = p.width, height = p.height;
    // A window remembered on a larger screen still fits on this one.
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable) == 0 &&
        usable.w > 0 && usable.h > 0) {
        // Each side is limited by itself: 1200x2000 on a usable 1920x1040 becomes 1200x1040. The
        // changed shape only alters the bars.
        width = std::min(width, usable.w);
        height = std::min(height, usable.h);
    }
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    windowedWidth_ = width;
    windowedHeight_ = height;
    // This switches rather than sets, so Place expects a window that is not fullscreen yet.
    if (p.fullscreen) ToggleFullscreen();
}

void SdlWindow::ToggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Read before the switch, while SDL still reports the windowed size.
    if (!fullscreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("Cannot switch fullscreen: {}", SDL_GetError());
        return;
    }
    // Leaving fullscreen, the window kept the screen's size wherever no window manager
    // gives the old one back, and the picture stayed at the fullscreen scale: the window
    // takes its own size again, and the next frame draws the whole field at its scale.
    if (fullscreen && windowedWidth_ > 0 && windowedHeight_ > 0) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    pictureLost_ = true;
}

// No parent window is passed, so it can be shown before the game's own window exists.
bool ShowMessageWindow(const char* title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title, text.c_str(), nullptr) == 0;
}

}  // namespace dino::platform::sdl
